#pragma once

#include <array>
#include <optional>

namespace cobalt
{
/// A skill's levels are 1 to 5; a stored or odd value outside them takes each value's own rule for other levels.
constexpr int kSkillLevels = 5;

constexpr bool IsRegularLevel(int level)
{
    return level >= 1 && level <= kSkillLevels;
}

/// A skill's value by its level: one for each of the levels 1 to 5, and another for any other level.
struct ByLevel
{
    std::array<float, kSkillLevels> levels{};
    float otherwise = 1;

    constexpr float At(int level) const
    {
        return IsRegularLevel(level) ? levels[static_cast<size_t>(level - 1)] : otherwise;
    }
};

/// The same for a step that any other level skips.
struct OnlyAtLevels
{
    std::array<float, kSkillLevels> levels{};

    constexpr std::optional<float> At(int level) const
    {
        if (!IsRegularLevel(level))
            return std::nullopt;
        return levels[static_cast<size_t>(level - 1)];
    }
};

/// A value that is the same at every level.
constexpr ByLevel Always(float value)
{
    return {.levels = {value, value, value, value, value}, .otherwise = value};
}
} // namespace cobalt
