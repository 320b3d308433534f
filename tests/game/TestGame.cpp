/*
 * Plays the whole game on a test's behalf: it logs in by taps, records the requests and sounds
 * that follow, and reads the screen back for checks. OnLaunch clears those records and attaches
 * the observers that fill them, so the counts run from the latest launch. A test begins at the
 * title or, by way of the private constructor, after a login. Questions about the screen go
 * through ScreenReader, while the Expect methods report straight to GoogleTest and return nothing.
 * The language check rests on ForeignWords, which needs no running game.
 */
#include "game/TestGame.h"

#include "battle/field/Mine.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/LobbyManager.h"
#include "core/Msg.h"
#include "economy/rewards/ReInWindow.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Utf8.h"
#include "engine/render/Fonts.h"
#include "engine/widgets/Input.h"
#include "scene/SceneParts.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Toasts.h"

#include <ranges>

namespace cobalt
{
namespace
{
constexpr float kLongestWaitForControl = 3;

// Compares whole strings, so a control counts only under its full name, as
// "LoginWindow.ClickGuestLogin".
bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::count(names, name) > 0;
}

// The quote after the command is part of the match, so "endpvp" does not also count a longer
// command that begins with it. The select key must open the request, with no space before its
// value.
bool IsCommand(const std::string& request, const std::string& command)
{
    return request.starts_with("{\"select\":\"" + command + "\"");
}
} // namespace

TestGame::TestGame(Options options) : Playtest(std::move(options))
{
    // Virtual calls made while Playtest is under construction cannot reach this class, so the
    // first launch is prepared here, once the members that it fills exist.
    TestGame::OnLaunch();
}

TestGame::TestGame(const Setup& setup, bool fights)
    : TestGame(Options{.seed = setup.seed, .language = setup.language, .settings = setup.settings})
{
    // What follows overrides the state that the login brings, so the login has to come first.
    LogIn();
    if (!fights)
    {
        // LogIn leaves the floor in PLAYING, so the battle can be stopped only now.
        Main::m_StageManager->SetState(STAGESTATE::NONE);
    }
    // Its trickle of jewels would blur every sum that a test checks.
    for (Mine* mine : Main::m_StageManager->m_StageMine)
        mine->m_Enable = false;
    // Set after the login, so that a test starts from exactly this sum.
    User().m_Jewel->SetValue(setup.jewels);
}

void TestGame::OnLaunch()
{
    m_Requests.clear();
    m_Sounds.clear();
    m_StoryFloors.clear();
    // std::exchange keeps the old floor and leaves -1 in the table. One entry is pushed for each
    // row, in table order, and PlayWithStories counts on both.
    for (StoryTable& story : Tables().m_STT)
        m_StoryFloors.push_back(std::exchange(story.m_ShowStageIndex, -1));
    // Requests are watched only when the server runs in this process; otherwise m_Requests stays
    // empty and Requests returns 0.
    if (HasInProcessServer())
        Network().onRequest = [this](const std::string& request) { m_Requests.push_back(request); };
    Audio::Observe([this](const Playback& playback) {
        EXPECT_TRUE(Audio::ClipExists(playback.clip)) << "no clip is named " << playback.clip;
        m_Sounds.push_back(playback.clip);
    });
}

void TestGame::PlayWithStories()
{
    // Undoes what OnLaunch did to the table, row by row in the same order, so rows must not be
    // added or reordered in between.
    auto floor = m_StoryFloors.begin();
    for (StoryTable& story : Tables().m_STT)
        story.m_ShowStageIndex = *floor++;
}

void TestGame::LogIn()
{
    Tap("LoginWindow.ClickGuestLogin");
    // ASSERT_TRUE leaves only this method: after a timeout the remaining steps are skipped, but
    // the caller carries on with the failure recorded.
    ASSERT_TRUE(WaitUntil([] { return Main::m_LobbyManager->GetState() == GAMEROOMSTATE::STAGE; }, 5));
    Main::m_ReInWindow->CloseWindow();
    WaiveTheDayReward();
    ASSERT_TRUE(WaitUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::PLAYING; }, 20));
    Settle();
}

void TestGame::Tap(const std::string& name, int index)
{
    // Index 1 needs two controls of that name, hence the count must exceed the index. The result
    // is not looked at, so after a timeout the tap is still passed on to Playtest::Tap.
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
    // The label has to be the whole message, where Shows is content with a part of a label.
    return Contains(ScreenReader::VisibleLabels().texts, ErrorList::GetErrorText(message));
}

std::optional<std::string> TestGame::MessageBox() const
{
    const MessageBoxManager& box = *Main::m_MessageBoxManager;
    // While no box is up the answer is nullopt, whatever m_CurWindowInfo holds. That is unequal to
    // any string, so a check of the text also checks that a box is there.
    return box.isShow ? std::optional(box.m_CurWindowInfo.exp) : std::nullopt;
}

void TestGame::ExpectLabelsFit() const
{
    // One reading serves the three checks, and their failures are not fatal, so a single run tells
    // of all of them.
    const ScreenReader::Labels labels = ScreenReader::VisibleLabels();
    for (const std::string& text : labels.overflowing)
        ADD_FAILURE() << "in language " << CurrentLanguage() << " this overflows: " << text;
    for (const auto& [one, other] : labels.overlapping)
        ADD_FAILURE() << "in language " << CurrentLanguage() << " these overlap: " << one << " | " << other;
    for (const std::string& text : labels.texts)
    {
        // Characters below 0x7F pass unasked, line breaks among them; the others are looked up in
        // the font.
        for (const char32_t character : Utf8::Decode(text))
            EXPECT_TRUE(character < 0x7F || Fonts::HasGlyph(character)) << "a glyph is missing from: " << text;
    }
}

void TestGame::ExpectToastClearOf(const std::vector<std::string>& windows)
{
    Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(Msg::NotEnoughJewels));
    Wait(0.3f);
    std::vector<Rect> toasts;
    for (const RewardText* line : Main::m_MessageTextManager->m_MessageTextList)
    {
        // A line in the list need not be on screen; m_Enable tells which are.
        if (line->m_Enable)
            toasts.push_back(Rect::Around(line->GetNode().WorldPosition(), {600, 42}));
    }
    // With no toast on screen the loop below would compare nothing and pass.
    ASSERT_FALSE(toasts.empty());
    for (const ControlInSight& sighted : Input::ControlsInSight())
    {
        const WindowTag* window = sighted.control->GetNode().GetInParents<WindowTag>();
        // A page that is tapped anywhere stays tappable beside a toast.
        const Vec2 size = sighted.seen.max - sighted.seen.min;
        // Judged by area: what is seen over more than half of the screen counts as a page.
        const bool isPage = size.x * size.y > kScreenSize.x * kScreenSize.y / 2;
        // The null check on the window must stay ahead of the use of its name, as || stops at the
        // first true condition.
        if (sighted.control->Name().empty() || sighted.seen.IsEmpty() || isPage || !window ||
            !Contains(windows, window->GetNode().Name()))
            continue;
        for (const Rect& toast : toasts)
            EXPECT_TRUE(toast.Intersection(sighted.seen).IsEmpty())
                << "a toast covers " << sighted.control->Name() << " of " << window->GetNode().Name();
    }
    // Gone, so as to be no part of what is looked at next.
    for (RewardText* line : Main::m_MessageTextManager->m_MessageTextList)
        line->Disable();
}

// Cuts the text into runs of Latin letters, runs of Hangul and single other characters, and judges
// each run by itself. "Max 레벨 Boost" in Japanese gives "레벨" and "Boost", as MAX is shared; in
// English it gives "레벨" alone. The words come in the order of the text, repeats included.
std::vector<std::string> ForeignWords(std::string_view text, int language)
{
    // Also "VS", which stands between two sides as a sign more than a word, and "ID", which the other languages write
    // so too. In any case: "Max" is "MAX".
    static constexpr std::array<std::u32string_view, 9> kShared{U"PVP", U"MP",  U"HP", U"ATK", U"DPS",
                                                                U"LV",  U"MAX", U"VS", U"ID"};
    const auto isLatin = [](char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isHangul = [](char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x318E); };
    const auto upper = [](std::u32string_view word) {
        std::u32string up(word);
        for (char32_t& c : up)
            c = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
        return up;
    };
    // Shared words run together, as the quoted "PvPHP".
    const auto isShared = [](std::u32string_view word) {
        // reachable[i] tells whether the first i letters can be cut into shared words without a
        // rest. For "PVPHP" entries 0, 3 and 5 are set, and 5 is the end, so it is shared; "MPX"
        // stops at 2 and is not. starts_with keeps the index within the vector.
        std::vector<char> reachable(word.size() + 1, 0);
        reachable[0] = 1;
        for (size_t at = 0; at < word.size(); ++at)
        {
            for (const std::u32string_view shared : kShared)
            {
                if (reachable[at] && word.substr(at).starts_with(shared))
                    reachable[at + shared.size()] = 1;
            }
        }
        return reachable.back() != 0;
    };
    // The grades' letters, as "SS", and the numbers of a series, as "IV".
    const auto isMark = [](std::u32string_view word) {
        // Tested on the word as written, so only capitals count, and the two sets do not mix: "SV"
        // is no mark.
        return word.find_first_not_of(U"S") == word.npos || word.find_first_not_of(U"IVX") == word.npos;
    };
    const std::u32string characters = Utf8::Decode(text);
    std::vector<std::string> found;
    for (size_t begin = 0; begin < characters.size();)
    {
        size_t end = begin + 1;
        if (isLatin(characters[begin]))
        {
            while (end < characters.size() && isLatin(characters[end]))
                ++end;
            const std::u32string_view word = std::u32string_view(characters).substr(begin, end - begin);
            // A currency's sign, as "NT$", and a product's id, as "ky_1000", are what the store wrote.
            const bool given = (end < characters.size() && (characters[end] == '$' || characters[end] == '_')) ||
                               (begin > 0 && characters[begin - 1] == '_');
            const bool english = word.size() >= 2 && !isShared(upper(word)) && !isMark(word) && !given;
            if (english && language != Language::English && language != Language::Spanish)
                found.push_back(Utf8::Encode(word));
        }
        else if (isHangul(characters[begin]))
        {
            while (end < characters.size() && isHangul(characters[end]))
                ++end;
            if (language != Language::Korean)
                found.push_back(Utf8::Encode(std::u32string_view(characters).substr(begin, end - begin)));
        }
        begin = end;
    }
    return found;
}

void TestGame::ExpectLabelsInTheLanguage() const
{
    // Names that the player or the server chose, the hero's name as the Korean titles write it, and the names of the
    // languages in their own words.
    const UserData& user = User();
    std::vector<std::string> asWritten{user.m_NickName, user.m_ID, Application::Current().platform.deviceId, "vev"};
    // Without these, "Español" in Japanese would yield "Espa" and "ol", since the ñ ends a run of
    // Latin letters.
    for (const char* name : {"한국어", "English", "Español"})
        asWritten.emplace_back(name);
    for (std::string text : ScreenReader::VisibleLabels().texts)
    {
        // Kept for the failure message, as the names are cut out of text itself.
        const std::string shown = text;
        for (const std::string& name : asWritten)
        {
            // The search resumes where the name was cut out, as the rest has moved up to there. An
            // empty name is skipped: it would be found at once, erase nothing and keep the loop
            // going forever.
            for (size_t at = name.empty() ? text.npos : text.find(name); at != text.npos; at = text.find(name, at))
                text.erase(at, name.size());
        }
        EXPECT_THAT(ForeignWords(text, CurrentLanguage()), testing::IsEmpty())
            << "in language " << CurrentLanguage() << ": " << shown;
    }
}

int TestGame::Requests(const std::string& command) const
{
    return int(
        std::ranges::count_if(m_Requests, [&](const std::string& request) { return IsCommand(request, command); }));
}

std::string TestGame::LastSent(const std::string& command, const std::string& key) const
{
    // Only values in quotes are found: for the key isWin, the request
    // {"select":"endpvp","isWin":"1"} gives 1, the text up to the next quote.
    const std::string opening = '"' + key + "\":\"";
    // Newest first. A request of that command without the key is passed over for an older one, and
    // if none has it the call throws.
    for (const std::string& request : m_Requests | std::views::reverse)
    {
        const size_t at = request.find(opening);
        if (IsCommand(request, command) && at != std::string::npos)
            return request.substr(at + opening.size(), request.find('"', at + opening.size()) - at - opening.size());
    }
    throw std::runtime_error("no " + command + " request has carried " + key);
}
} // namespace cobalt
