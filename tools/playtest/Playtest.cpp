/*
 * Drives one game scene after another on the same platform object, and keeps between them what
 * outlives a run: the server, the data folder, the key stores and the wall clock. Launch drops the
 * old scene, sets the platform up, builds the new one and runs it to the title. Waits and input
 * end in Frames, the one place here that runs the application, which also moves the clock that
 * both the game and the in-process server read.
 */
#include "playtest/Playtest.h"

#include "backend/GameServer.h"
#include "core/Main.h"
#include "economy/rewards/DayRewardWindow.h"
#include "engine/platform/Crypto.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Input.h"
#include "playtest/ScreenReader.h"
#include "scene/GameScene.h"

#include <thread>

namespace cobalt
{
namespace
{
/// The title is up after this many frames.
constexpr int kFramesToTitle = 3;
constexpr float kLongestClosing = 15;

/// The real network, with every transfer finished by the frame after its start.
class PatientTransport final : public HttpTransport
{
    std::shared_ptr<HttpTransfer> Post(const std::string& url, const HttpForm& form) override
    {
        return m_UnderWay.emplace_back(m_Network.Post(url, form));
    }

    void Poll() override
    {
        for (const auto& transfer : std::exchange(m_UnderWay, {}))
        {
            // No frame runs while this waits, so the game's clock stands still however slow the
            // network is.
            for (m_Network.Poll(); !transfer->IsDone(); m_Network.Poll())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    CurlTransport m_Network;
    std::vector<std::shared_ptr<HttpTransfer>> m_UnderWay;
};
} // namespace

Playtest::Playtest(Options options) : m_Options(std::move(options)), m_WallClock(m_Options.startTime)
{
    // Read before the folder is filled in, after which a throw-away folder could not be told from
    // a chosen one.
    const bool isThrowAway = m_Options.dataFolder.empty();
    if (isThrowAway)
        m_Options.dataFolder = m_Scratch.Path();
    if (m_Options.serverUrl.empty())
    {
        std::filesystem::create_directories(m_Options.dataFolder);
        const backend::ServerOptions serverOptions{
            .acceptTestPurchases = true, .durable = !isThrowAway, .clock = [this] { return int64_t(m_WallClock); }};
        m_Server = std::make_shared<backend::GameServer>(m_Options.dataFolder / "server", serverOptions);
    }
    Launch();
}

Playtest::~Playtest()
{
    // The scene goes while its clock still works; the clock then goes because it reads this
    // object.
    m_Scene.reset();
    Time::SetWallClock({});
}

void Playtest::Launch()
{
    m_Scene.reset();
    m_Scene = std::make_unique<Scene>(m_Options.seed);
    Time::SetWallClock([this] { return m_WallClock; });

    Platform& platform = Application::Current().platform;
    platform.dataFolder = m_Device.empty() ? m_Options.dataFolder : m_Options.dataFolder / m_Device;
    std::filesystem::create_directories(platform.dataFolder);
    // A guest's name is made from the device's id, so a run that shares nothing with the world gets a fixed one.
    const bool isSealedOff = m_Server && m_Options.dataFolder == m_Scratch.Path();
    platform.deviceId = isSealedOff ? Crypto::Sha256(m_Device) : Device::Id(platform.dataFolder);
    platform.language = m_Options.language;
    platform.tableFolder = m_Options.tableFolder;
    // A device met before gets its old store back, so what it kept there survives restarts and a
    // spell on another device.
    platform.protectedStore = m_Keyrings.try_emplace(m_Device, std::make_shared<MemoryStore>()).first->second;
    platform.open = [this](const std::string& address) { m_Opened.push_back(address); };
    Connect(platform);

    BuildGameScene();
    Frames(kFramesToTitle);
}

void Playtest::Connect(Platform& platform)
{
    Settings& settings = platform.settings = m_Options.settings;
    if (m_Server)
    {
        // Each launch has a new link: requests still waiting in the old one are lost, and hooks or
        // a condition set through Network must be set again, as in OnLaunch.
        platform.http = m_Network = std::make_shared<InProcessTransport>(m_Server);
        settings.server = InProcessTransport::kAddress;
        settings.backupServer = InProcessTransport::kBackupAddress;
        settings.key = m_Server->Key();
    }
    else
    {
        if (m_Options.waitsForTransfers)
            platform.http = std::make_shared<PatientTransport>();
        else
            platform.http = std::make_shared<CurlTransport>();
        settings.server = m_Options.serverUrl;
        settings.backupServer = m_Options.serverUrl + "backup";
        settings.key = m_Options.serverKey;
    }
    settings.alternateServer = settings.server;
    settings.backupKey = settings.key;
}

void Playtest::Frames(int count)
{
    for (int frame = 0; frame < count && !HasEnded(); ++frame)
    {
        m_WallClock += 1.0 / 30;
        Application::Current().RunFrame(kFrameSeconds);
    }
}

void Playtest::Wait(float seconds)
{
    // Rounded to whole frames: 0.5 s runs 15, and 0.01 s runs none.
    Frames(int(std::lround(seconds / kFrameSeconds)));
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float mostSeconds)
{
    for (long left = std::lround(mostSeconds / kFrameSeconds); left > 0 && !condition(); --left)
        Frames(1);
    // Asked again, so that a condition met by the very last frame counts.
    return condition();
}

void Playtest::Hold(const std::string& name, float seconds, int index)
{
    const Vec2 point = ScreenReader::Aim(name, index);
    Input::Current().Push({InputEvent::Kind::PointerDown, point});
    // For a tap this runs no frame, so press and release reach the game in the same one.
    Wait(seconds);
    Input::Current().Push({InputEvent::Kind::PointerUp, point});
    Frames(1);
}

void Playtest::Type(const std::string& text)
{
    if (!Input::Current().Focus())
        throw std::runtime_error("no text input has the focus");
    Input::Current().Push({.kind = InputEvent::Kind::Text, .text = text});
    Frames(1);
}

void Playtest::Back()
{
    Input::Current().Push({InputEvent::Kind::Back});
    Frames(1);
}

void Playtest::Shot(const std::filesystem::path& file) const
{
    Canvas::Render(Camera::DrawAll).SavePng(file);
}

void Playtest::Minimise(double seconds)
{
    Application& application = Application::Current();
    const double returnsAt = m_WallClock + seconds;
    application.SetPaused(true);
    WaitUntil([&] { return !application.WantsFrames(); }, kLongestClosing);
    // The frames spent closing have moved the clock already: of 60 s with 2 s of closing, 58 are
    // skipped. If closing took longer than asked, the clock is not turned back.
    m_WallClock = std::max(m_WallClock, returnsAt);
    application.SetPaused(false);
    Frames(1);
}

void Playtest::Close()
{
    if (HasEnded())
        return;
    Application::Current().SetPaused(true);
    Application::Current().Quit();
    Wait(kLongestClosing);
}

void Playtest::WaiveTheDayReward()
{
    Main::m_DayRewardWindow->m_LastDayRewardGetDay = Main::m_DayRewardWindow->m_CurDay;
    Main::m_DayRewardWindow->CloseWindow();
}

void Playtest::Restart()
{
    Close();
    Launch();
    // Not called from Launch, which the constructor also uses: there a derived class's override
    // would not yet be reached.
    OnLaunch();
}

void Playtest::KillAndRestart()
{
    Launch();
    OnLaunch();
}

void Playtest::RestartOnDevice(const std::string& name)
{
    // The game being closed still has its own folder and store, as the platform changes only in
    // Launch.
    m_Device = name;
    Restart();
}

InProcessTransport& Playtest::Network() const
{
    if (!m_Network)
        throw std::logic_error("this game speaks HTTP");
    return *m_Network;
}
} // namespace cobalt
