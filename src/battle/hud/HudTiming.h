#pragma once

#include "engine/scene/Time.h"

namespace cobalt
{
/// Runs a refresh timer for this frame, in scaled time. At 0 or below it is due, and starts again from `interval`.
inline bool RefreshIsDue(float& secondsLeft, float interval)
{
    secondsLeft -= Time::Delta();
    if (secondsLeft > 0)
        return false;
    secondsLeft = interval;
    return true;
}

/// One frame's step of a bar that eases toward its target.
inline float EasedToward(float value, float target)
{
    constexpr float kShareAFrame = 0.1f;
    return value + (target - value) * kShareAFrame;
}
} // namespace cobalt
