#pragma once

#include "engine/scene/Time.h"

// The timers of buffs and statuses: seconds of scaled time, which are 0 while they are off.

namespace cobalt
{
/// Runs a timer for this frame, and tells whether it has just run out.
inline bool RunsOut(float& seconds)
{
    if (seconds == 0)
        return false;
    seconds -= Time::Delta();
    if (seconds > 0)
        return false;
    seconds = 0;
    return true;
}

/// Runs a repeating timer for this frame, and tells whether it is due. It then starts again from `interval`.
inline bool IsDue(float& secondsLeft, float interval, float rate = 1)
{
    secondsLeft -= Time::Delta() * rate;
    if (secondsLeft >= 0)
        return false;
    secondsLeft = interval;
    return true;
}
} // namespace cobalt
