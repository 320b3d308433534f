#pragma once

#include "engine/scene/Time.h"

#include <utility>

namespace cobalt
{
/// The repeat of a button that is held down: first after half a second, then faster and faster. The click that ends a
/// press acts once more, unless the hold was stopped by a refusal: that refusal has been shown, and the lift is no
/// second try.
class HeldButton
{
public:
    void Press()
    {
        m_IsHeld = true;
        m_WasRefused = m_SkipsClick = false;
        m_Interval = m_Left = kFirstInterval;
    }

    /// For an action that was refused, and for a window that closes: the repeat stops though the finger is down.
    void Release()
    {
        m_WasRefused = m_WasRefused || m_IsHeld;
        m_IsHeld = false;
    }
    /// For the finger's lift, which the button's click follows.
    void Lift()
    {
        m_IsHeld = false;
        m_SkipsClick = m_WasRefused;
    }
    /// Call first in the click handler. Whether the click is a tap of its own rather than the end of a refused hold.
    bool TakesClick() { return !std::exchange(m_SkipsClick, false); }
    bool IsHeld() const { return m_IsHeld; }

    /// Call once a frame. Returns whether the action is to be repeated now.
    bool Repeats()
    {
        if (!m_IsHeld)
            return false;
        m_Left -= Time::Delta();
        if (m_Left > 0)
            return false;
        // The wait that starts now is the interval as it was; the one after it is shorter.
        m_Left = m_Interval;
        if (m_Interval > kShortestInterval)
            m_Interval -= 2 * Time::Delta();
        return true;
    }

private:
    static constexpr float kFirstInterval = 0.5f;
    static constexpr float kShortestInterval = 0.05f;

    bool m_IsHeld = false;
    bool m_WasRefused = false;
    bool m_SkipsClick = false;
    float m_Interval = kFirstInterval;
    float m_Left = kFirstInterval;
};
} // namespace cobalt
