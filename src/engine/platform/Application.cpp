/*
 * Runs a frame of the current scene with hooks for input and drawing, passes pauses on to sound
 * and scene, and decides when a quit takes effect.
 */
#include "engine/platform/Application.h"

#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Input.h"

namespace cobalt
{
void Application::RunFrame(float seconds, Canvas* canvas)
{
    Scene::FrameHooks hooks;
    hooks.input = [this] {
        if (platform.http)
            platform.http->Poll();
        Input::Current().Dispatch();
    };
    if (canvas)
    {
        hooks.draw = [canvas] {
            canvas->BeginFrame(Time::UnscaledNow());
            Camera::DrawAll(*canvas);
        };
    }
    Scene::Current().Step(seconds, hooks);
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(m_IsPaused, paused) == paused)
        return;
    if (AudioDevice* audio = AudioDevice::Current())
        audio->SetPaused(paused);
    Scene::Current().NotifyPause(paused);
}

void Application::Quit()
{
    // Later calls keep the first time, so asking again does not prolong the wait.
    if (!m_QuitAt)
        m_QuitAt = Time::UnscaledNow();
}

bool Application::HasEnded() const
{
    // With a limit of 3 seconds, a busy application ends 3 seconds after the quit, an idle one at
    // once.
    return m_QuitAt && (!IsBusy() || Time::UnscaledNow() - *m_QuitAt >= m_MostQuitDelay);
}

void Application::DelayQuitWhile(std::function<bool()> isBusy, float mostSeconds)
{
    m_IsBusy = std::move(isBusy);
    m_MostQuitDelay = mostSeconds;
}
} // namespace cobalt
