#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>

namespace cobalt
{
/// Marks the close button of a window. The back key presses the topmost one on screen, and a window that opens by
/// itself waits while one is on screen, for then the player is busy in a window of their own choosing.
class WindowCloser final : public Component
{
public:
    /// `isOpen` tells whether the window is open, rather than sliding away.
    WindowCloser(Binding close, std::function<bool()> isOpen) : m_Close(std::move(close)), m_IsOpen(std::move(isOpen))
    {
    }

    bool IsOpen() const { return m_IsOpen(); }
    void Close() const { m_Close(); }

    /// The closer of the frontmost open window on screen, or null.
    static const WindowCloser* Topmost();

private:
    Binding m_Close;
    std::function<bool()> m_IsOpen;
};

/// Whether the player is in the middle of something that a window opening by itself would get in the way of: a
/// message box, a text input that has the focus, a window with a close button, or a card pick.
bool PlayerIsBusy();
} // namespace cobalt

namespace cobalt
{
/// Keeps the taps off a window for a moment after it has opened by itself, so that a tap aimed at what lay beneath
/// it is never taken for an answer. The shield is a control in front of the window's own.
class TapGuard final : public Component
{
public:
    /// Unscaled seconds: about the time it takes to see that something new has come up.
    static constexpr float kSeconds = 0.5f;

    void Arm();
    bool IsArmed() const { return m_Shield->IsActive(); }

    Ref<Node> m_Shield;

private:
    /// It sits on the window's panel, so it runs only while the window is shown.
    void Update() override;

    double m_LowersAt = 0;
};
} // namespace cobalt
