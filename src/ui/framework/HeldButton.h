#pragma once

#include "engine/scene/Time.h"

namespace cobalt
{
/// The repeat of a button that is held down: first after half a second, then faster and faster.
class HeldButton
{
public:
    void Press()
    {
        m_IsHeld = true;
        m_Interval = m_Left = kFirstInterval;
    }

    /// For the release, and for an action that was refused.
    void Release() { m_IsHeld = false; }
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
    float m_Interval = kFirstInterval;
    float m_Left = kFirstInterval;
};
} // namespace cobalt
