#include "game/TestGame.h"

#include "battle/field/Mine.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/LobbyManager.h"
#include "economy/rewards/ReInWindow.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Utf8.h"
#include "engine/render/Fonts.h"
#include "ui/messages/MessageBoxManager.h"

#include <ranges>

namespace cobalt
{
namespace
{
constexpr float kLongestWaitForControl = 3;

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::count(names, name) > 0;
}

bool IsCommand(const std::string& request, const std::string& command)
{
    return request.starts_with("{\"select\":\"" + command + "\"");
}
} // namespace

TestGame::TestGame(Options options) : Playtest(std::move(options))
{
    TestGame::OnLaunch();
}

TestGame::TestGame(const Setup& setup, bool fights)
    : TestGame(Options{.seed = setup.seed, .language = setup.language, .settings = setup.settings})
{
    LogIn();
    if (!fights)
    {
        Main::m_StageManager->SetState(STAGESTATE::NONE);
    }
    // Its trickle of jewels would blur every sum that a test checks.
    for (Mine* mine : Main::m_StageManager->m_StageMine)
        mine->m_Enable = false;
    User().m_Jewel->SetValue(setup.jewels);
}

void TestGame::OnLaunch()
{
    m_Requests.clear();
    m_Sounds.clear();
    m_StoryFloors.clear();
    for (StoryTable& story : Tables().m_STT)
        m_StoryFloors.push_back(std::exchange(story.m_ShowStageIndex, -1));
    if (HasInProcessServer())
        Network().onRequest = [this](const std::string& request) { m_Requests.push_back(request); };
    Audio::Observe([this](const Playback& playback) {
        EXPECT_TRUE(Audio::ClipExists(playback.clip)) << "no clip is named " << playback.clip;
        m_Sounds.push_back(playback.clip);
    });
}

void TestGame::PlayWithStories()
{
    auto floor = m_StoryFloors.begin();
    for (StoryTable& story : Tables().m_STT)
        story.m_ShowStageIndex = *floor++;
}

void TestGame::LogIn()
{
    Tap("LoginWindow.ClickGuestLogin");
    ASSERT_TRUE(WaitUntil([] { return Main::m_LobbyManager->GetState() == GAMEROOMSTATE::STAGE; }, 5));
    Main::m_ReInWindow->CloseWindow();
    WaiveTheDayReward();
    ASSERT_TRUE(WaitUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::PLAYING; }, 20));
    Settle();
}

void TestGame::Tap(const std::string& name, int index)
{
    WaitUntil([&] { return std::ranges::count(ScreenReader::Controls(), name) > index; }, kLongestWaitForControl);
    Playtest::Tap(name, index);
}

bool TestGame::IsOpen(const std::string& windowClass) const
{
    return Contains(ScreenReader::Windows(), windowClass);
}

bool TestGame::CanTap(const std::string& name) const
{
    return Contains(ScreenReader::Controls(), name);
}

bool TestGame::Shows(std::string_view text) const
{
    const auto holds = [text](const std::string& label) { return label.find(text) != std::string::npos; };
    return std::ranges::any_of(ScreenReader::VisibleLabels().texts, holds);
}

bool TestGame::ShowsMessage(int message) const
{
    return Contains(ScreenReader::VisibleLabels().texts, ErrorList::GetErrorText(message));
}

std::optional<std::string> TestGame::MessageBox() const
{
    const MessageBoxManager& box = *Main::m_MessageBoxManager;
    return box.isShow ? std::optional(box.m_CurWindowInfo.exp) : std::nullopt;
}

void TestGame::ExpectLabelsFit() const
{
    const ScreenReader::Labels labels = ScreenReader::VisibleLabels();
    for (const std::string& text : labels.overflowing)
        ADD_FAILURE() << "in language " << CurrentLanguage() << " this overflows: " << text;
    for (const auto& [one, other] : labels.overlapping)
        ADD_FAILURE() << "in language " << CurrentLanguage() << " these overlap: " << one << " | " << other;
    for (const std::string& text : labels.texts)
    {
        for (const char32_t character : Utf8::Decode(text))
            EXPECT_TRUE(character < 0x7F || Fonts::HasGlyph(character)) << "a glyph is missing from: " << text;
    }
}

int TestGame::Requests(const std::string& command) const
{
    return int(
        std::ranges::count_if(m_Requests, [&](const std::string& request) { return IsCommand(request, command); }));
}

std::string TestGame::LastSent(const std::string& command, const std::string& key) const
{
    const std::string opening = '"' + key + "\":\"";
    for (const std::string& request : m_Requests | std::views::reverse)
    {
        const size_t at = request.find(opening);
        if (IsCommand(request, command) && at != std::string::npos)
            return request.substr(at + opening.size(), request.find('"', at + opening.size()) - at - opening.size());
    }
    throw std::runtime_error("no " + command + " request has carried " + key);
}
} // namespace cobalt
