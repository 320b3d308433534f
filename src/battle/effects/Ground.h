#pragma once

#include "engine/scene/Math.h"

namespace cobalt
{
/// The band of the battlefield that can be walked on.
constexpr float kLowestGround = -1500;
constexpr float kHighestGround = 400;

inline Vec2 OnGround(Vec2 position)
{
    return {position.x, std::clamp(position.y, kLowestGround, kHighestGround)};
}
} // namespace cobalt
