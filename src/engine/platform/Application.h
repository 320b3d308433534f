#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storefront.h"
#include "engine/scene/Scene.h"

namespace cobalt
{
class Canvas;

/// All that a game takes from the world outside it. The desktop supplies one, and a test another.
struct Platform
{
    std::filesystem::path dataFolder;
    /// The folder of the game tables; the built resources' when empty.
    std::filesystem::path tableFolder;
    std::string deviceId;
    SystemLanguage language = SystemLanguage::English;
    /// With the addresses and keys of the server that is in use, also when that is the local one.
    Settings settings;
    std::shared_ptr<HttpTransport> http;
    std::shared_ptr<ProtectedStore> protectedStore;
    /// Hands an address or a file to the desktop.
    std::function<void(const std::string&)> open;

    /// Set by whoever builds the scene, as they show themselves in it.
    Store* store = nullptr;
    Advertising* advertising = nullptr;
    ShareSheet* shareSheet = nullptr;
};

/// The running application: its platform, its frame, and how it pauses and ends.
class Application final : public SceneService
{
public:
    static Application& Current() { return Scene::Current().Service<Application>(); }

    /// Runs one frame of that many real seconds. Without a canvas nothing is drawn.
    void RunFrame(float seconds, Canvas* canvas = nullptr);

    void SetPaused(bool paused);
    bool IsPaused() const { return m_IsPaused; }

    /// Whether frames are wanted now: a paused application still finishes its work.
    bool WantsFrames() const { return !m_IsPaused || runsInBackground || IsBusy(); }

    /// Asks the application to end. It does so as soon as it is not busy.
    void Quit();
    bool IsQuitting() const { return m_QuitAt.has_value(); }
    bool HasEnded() const;

    /// While `isBusy` holds, but for no more than that many real seconds, a quit waits.
    void DelayQuitWhile(std::function<bool()> isBusy, float mostSeconds);

    Platform platform;
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    bool runsInBackground = true;

private:
    bool IsBusy() const { return m_IsBusy && m_IsBusy(); }

    std::function<bool()> m_IsBusy;
    float m_MostQuitDelay = 0;
    std::optional<double> m_QuitAt;
    bool m_IsPaused = false;
};
} // namespace cobalt
