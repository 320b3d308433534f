#pragma once

#include "engine/scene/Node.h"

namespace cobalt
{
/// A follower with nothing to do, which now and then breaks into its second idle for a few seconds.
struct Idling
{
    static constexpr float kSeconds = 3;

    /// Call it in each frame of standing still. Tells whether the second idle starts now.
    bool Step(Node& owner);

    /// Starts the second idle one time in ten, and tells whether it did. The owner's delayed call ends it.
    bool Roll(Node& owner);
    void End() { *this = {}; }

    float m_IdleTime = 0;
    bool m_isShowIdle2 = false;
};
} // namespace cobalt
