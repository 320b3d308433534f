/*
 * Plays a five-second panel in place of an advertisement. Load keeps a listener for its kind, Show
 * takes it out and suspends the game's time, and End resumes time and tells the listener how it
 * went.
 */
#include "scene/platform/TestAdvertising.h"

#include "engine/scene/Time.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kTestAdvertisement{20042};
constexpr Caption kWatchToTheEnd{20043};
} // namespace

void TestAdvertising::BuildLayout()
{
    WindowFrame frame(*this, kTestAdvertisement, BIND(*this, TestAdvertising::ClickClose), 620, 560);
    m_MainPanel = frame.panel;
    m_Progress = frame.body.CutBottom(28).AddBar(theme::Gold);
    frame.body.CutBottom(100).AddLabel(theme::Body, kWatchToTheEnd);
    const Box picture = frame.body.AddSurface(Surface::Well, 24);
    picture.AddSprite("ui_glow", theme::Cobalt);
    picture.AddSprite("title_emblem");
}

void TestAdvertising::Initialize(const Configuration&, std::function<void()> onReady)
{
    Tween::DelayedCall(GetNode(), 0, std::move(onReady)).Unscaled();
}

void TestAdvertising::Load(Kind kind, const std::string&, Listener listener)
{
    m_Loaded[size_t(kind)] = std::move(listener);
}

void TestAdvertising::Show(Kind kind)
{
    if (m_isVisible || !IsLoaded(kind))
        return;
    // The slot is emptied here, so the same kind needs another Load before it can show again.
    m_Showing = *std::exchange(m_Loaded[size_t(kind)], std::nullopt);
    m_isVisible = true;
    m_MainPanel->SetActive(true);
    Time::Suspend(true);

    const auto advance = [this](float share) { m_Progress->SetValue(share); };
    // Unscaled, because the time was suspended just above.
    Tween::Value(*m_MainPanel, 0, 1, kSeconds, advance).Unscaled().OnComplete([this, kind] {
        End(kind == Kind::Rewarded);
    });
}

void TestAdvertising::End(bool isRewarded)
{
    // On an early close this stops the tween, whose completion would otherwise call End again and
    // could grant the reward.
    Tween::Cancel(*m_MainPanel);
    m_isVisible = false;
    m_MainPanel->SetActive(false);
    Time::Suspend(false);

    // Moved to a local first, so a callback may load and show another advertisement without
    // overwriting the listener in use.
    const Listener listener = std::move(m_Showing);
    if (isRewarded && listener.onRewarded)
        listener.onRewarded();
    if (listener.onClosed)
        listener.onClosed();
}
} // namespace cobalt
