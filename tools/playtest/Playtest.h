#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "playtest/InProcessTransport.h"

namespace cobalt
{
/// Plays the real game with no window: frames of exactly 1/30 s, as fast as they run, drawn only for a screenshot.
/// The tests, the benchmarks and cobalt-playtest all drive the game through it. There is one at a time.
class Playtest
{
public:
    static constexpr float kFrameSeconds = 1 / 30.f;

    /// Noon in UTC on Monday 5 January 2026.
    static constexpr double kUsualStartTime = 1767614400;

    struct Options
    {
        uint64_t seed = 1;
        SystemLanguage language = SystemLanguage::English;
        /// A throw-away folder unless set.
        std::filesystem::path dataFolder;
        /// The game tables' folder; the built resources' unless set.
        std::filesystem::path tableFolder;
        /// With an address, the game speaks HTTP to it; otherwise the real backend runs in this process.
        std::string serverUrl;
        std::string serverKey;
        /// Stops the game's clock while an HTTP transfer is under way, so that a run does not depend on the network.
        bool waitsForTransfers = true;
        /// The wall clock at the start. It runs on with the frames.
        double startTime = kUsualStartTime;
        /// All but the servers' addresses and keys.
        Settings settings;
    };

    explicit Playtest(Options options);
    virtual ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    // Time, unscaled. An application that has ended runs no more frames.

    void Frames(int count);
    void Wait(float seconds);

    /// Runs frames until the condition holds, for at most that long. Returns whether it does.
    bool WaitUntil(const std::function<bool()>& condition, float mostSeconds);

    /// Moves the wall clock, the in-process server's too, without running a frame.
    void SkipWallClock(double seconds) { m_WallClock += seconds; }

    // Input. A tap throws when its control is hidden or covered.

    void Tap(const std::string& name, int index = 0) { Hold(name, 0, index); }
    void Hold(const std::string& name, float seconds, int index = 0);
    void Type(const std::string& text);
    void Back();

    void Shot(const std::filesystem::path& file) const;

    /// Counts today's reward as claimed and closes its window: an unclaimed one holds up every load.
    static void WaiveTheDayReward();

    // The application's life

    /// Minimises the game for that long, and brings it back.
    void Minimise(double seconds);

    /// Closes the game as closing its window would.
    void Close();
    bool HasEnded() const { return Application::Current().HasEnded(); }

    /// Closes the game and starts it again, at the title, on the same device.
    void Restart();

    /// Ends the game at once, as a crash or the system would: nothing is saved, and what was posted but not yet
    /// delivered is lost. Then starts it again at the title, on the same device.
    void KillAndRestart();

    /// The same on another device, by name, that shares the server. The first device's name is empty.
    void RestartOnDevice(const std::string& name);

    /// The link to the in-process server. Throws when the game speaks HTTP.
    InProcessTransport& Network() const;
    bool HasInProcessServer() const { return m_Server != nullptr; }
    const std::filesystem::path& DataFolder() const { return Application::Current().platform.dataFolder; }

    /// The addresses and files that the game has handed to the desktop.
    const std::vector<std::string>& Opened() const { return m_Opened; }

protected:
    /// After each restart.
    virtual void OnLaunch() {}

private:
    void Launch();
    void Connect(Platform& platform);

    Options m_Options;
    Files::TemporaryFolder m_Scratch;
    double m_WallClock;
    std::string m_Device;
    std::map<std::string, std::shared_ptr<ProtectedStore>> m_Keyrings;
    std::vector<std::string> m_Opened;
    std::shared_ptr<backend::GameServer> m_Server;
    std::shared_ptr<InProcessTransport> m_Network;
    std::unique_ptr<Scene> m_Scene;
};
} // namespace cobalt
