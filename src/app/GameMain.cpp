/*
 * Starts the desktop game and runs it until the window's loop returns. Play opens the log, gathers
 * the platform's services and settings, and fills in a server of its own when the settings name
 * none, all before the platform is moved into the application and the scene is built. Its locals
 * are destroyed in reverse order, so the log outlasts the window, scene and server made after it.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/LocalServer.h"
#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"
#include "scene/GameScene.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace
{
using namespace cobalt;

/// Points the settings at a server of the game's own.
void UseLocalServer(Settings& settings, const LocalServer& server)
{
    settings.server = server.Address();
    // An alternate server already in the settings is kept, while the backup server and both keys
    // are replaced regardless.
    if (settings.alternateServer.empty())
        settings.alternateServer = server.Address();
    settings.backupServer = server.BackupAddress();
    settings.key = settings.backupKey = server.Key();
}

/// The platform's log goes to a file in the data folder, started afresh at each start; the terminal is for the player.
class LogFile
{
public:
    explicit LogFile(std::filesystem::path path) : m_Path(std::move(path)), m_File(m_Path, std::ios::trunc)
    {
        if (m_File)
            Log::Redirect([this](std::string_view line, bool isError) {
                m_File << (isError ? "error: " : "") << line << std::endl;
            });
    }
    ~LogFile()
    {
        // The redirection holds this object's address and writes to m_File, so it has to end
        // before the members are destroyed.
        Log::Redirect({});
        if (Log::ErrorCount() > 0)
            std::fprintf(stderr, "Errors were logged (%d of them): see %s\n", Log::ErrorCount(), m_Path.c_str());
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::filesystem::path m_Path;
    std::ofstream m_File;
};

void Play()
{
    const std::filesystem::path dataFolder = Device::DataFolder();
    const LogFile log(dataFolder / "game.log");
    Platform platform{.dataFolder = dataFolder,
                      .deviceId = Device::Id(dataFolder),
                      .language = Device::Language(),
                      .settings = Settings::Load(dataFolder),
                      .http = std::make_shared<CurlTransport>(),
                      .protectedStore = std::make_shared<KeyringStore>(),
                      .open = Device::Open};
    Fonts::Require();

    // Declared outside the condition so that a server started here lives until Play returns, after
    // window.Run.
    std::optional<LocalServer> localServer;
    if (platform.settings.server.empty())
        UseLocalServer(platform.settings, localServer.emplace(dataFolder / "server"));

    DesktopWindow window(std::string(Device::kProductName), "app_icon");
    AudioDevice audio;
    Scene scene(std::random_device{}());
    Application::Current().platform = std::move(platform);
    BuildGameScene();
    window.Run();
}
} // namespace

int main()
{
    try
    {
        Play();
        return 0;
    }
    catch (const std::exception& error)
    {
        // Play has unwound by now and its LogFile is gone, so this line does not reach game.log.
        Log::Error(error.what());
        return 1;
    }
}
