/*
 * Turns a 64-bit counter into integers, floats and points in a circle. The free functions share
 * one global stream, so each draw changes what later callers get.
 */
#include "engine/scene/Random.h"

namespace cobalt
{
uint64_t RandomStream::Next()
{
    // SplitMix64.
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int low, int high)
{
    if (high <= low)
        return low;
    // Widened to 64 bits first, as the span from INT_MIN to INT_MAX overflows an int.
    const auto width = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % width));
}

float RandomStream::Range(float low, float high)
{
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

Vec2 RandomStream::InsideUnitCircle()
{
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Range(0.f, 1.f));
    return Direction(Range(0.f, 360.f)) * radius;
}

namespace Random
{
namespace
{
RandomStream g_Stream;
}

void Seed(uint64_t seed)
{
    g_Stream = RandomStream(seed);
}

int Range(int low, int high)
{
    return g_Stream.Range(low, high);
}

float Range(float low, float high)
{
    return g_Stream.Range(low, high);
}

Vec2 InsideUnitCircle()
{
    return g_Stream.InsideUnitCircle();
}

int Index(size_t size)
{
    return Range(0, static_cast<int>(size));
}
} // namespace Random
} // namespace cobalt
