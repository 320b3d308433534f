#pragma once

#include <array>
#include <optional>

namespace cobalt
{
/// A skill's value by its level: one for each of the levels 1 to 5, and another for any other level.
struct ByLevel
{
    std::array<float, 5> levels{};
    float otherwise = 1;

    constexpr float At(int level) const
    {
        return level >= 1 && level <= 5 ? levels[static_cast<size_t>(level - 1)] : otherwise;
    }
};

/// The same for a step that any other level skips.
struct OnlyAtLevels
{
    std::array<float, 5> levels{};

    constexpr std::optional<float> At(int level) const
    {
        if (level < 1 || level > 5)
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
