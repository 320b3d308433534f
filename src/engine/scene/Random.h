#pragma once

#include "engine/scene/Math.h"

#include <cstdint>

namespace cobalt
{
/// A sequence of random numbers that is the same for one seed on every machine.
class RandomStream
{
public:
    explicit RandomStream(uint64_t seed = 0) : m_State(seed) {}

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t m_State;
};

/// The stream that the game's rules draw from. The scene seeds it.
namespace Random
{
void Seed(uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
Vec2 InsideUnitCircle();

/// A position in a list of that size.
int Index(size_t size);
} // namespace Random
} // namespace cobalt
