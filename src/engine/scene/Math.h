#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cobalt
{
/// A point or a size, in units, with y up.
using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = kPi / 180;

/// The screen, in units. Its origin is in the middle.
constexpr Vec2 kScreenSize{640, 1316};

inline float Length(Vec2 vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

inline float Distance(Vec2 a, Vec2 b)
{
    return Length({a.x - b.x, a.y - b.y});
}

/// The vector at length 1, or zero when it is too short to have a direction.
inline Vec2 Normalized(Vec2 vector)
{
    const float length = Length(vector);
    return length > 0.00001f ? vector / length : Vec2(0);
}

/// The unit vector that points that many degrees anticlockwise from the x axis.
inline Vec2 Direction(float degrees)
{
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// The rotation, in degrees, that turns an object's up axis along a direction.
inline float RotationFacing(Vec2 up)
{
    return std::atan2(-up.x, up.y) / kRadiansPerDegree;
}

/// Turns a share (0 to 1) of the short way from one rotation to another.
inline float BlendRotation(float from, float to, float share)
{
    return from + std::remainder(to - from, 360.f) * std::clamp(share, 0.f, 1.f);
}

struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Maps points of one space into another: where the axes point, and where the origin lies.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Transform From(Vec2 position, float degrees, Vec2 scale)
    {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// The upright rectangle that holds the mapped one.
    Rect Apply(const Rect& rect) const
    {
        const Vec2 size = rect.Size();
        return Rect::Around(Apply(rect.Centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    /// A transform that flattens space has no inverse; it gives one that maps everything to the origin.
    Transform Inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (determinant == 0)
            return {Vec2(0), Vec2(0), Vec2(0)};
        Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }
};
} // namespace cobalt
