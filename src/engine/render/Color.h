#pragma once

#include <algorithm>
#include <cstdint>

namespace cobalt
{
/// Red, green, blue and straight alpha, 0 to 255. It is white unless told otherwise.
struct Color
{
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }

    static constexpr Color Mix(Color from, Color to, float share)
    {
        const auto mix = [t = std::clamp(share, 0.f, 1.f)](int x, int y) { return uint8_t(x + (y - x) * t + 0.5f); };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
    }

    /// This colour with its alpha multiplied by a factor of 0 to 1.
    constexpr Color Faded(float factor) const { return {r, g, b, uint8_t(a * std::clamp(factor, 0.f, 1.f) + 0.5f)}; }

    constexpr Color operator*(Color tint) const
    {
        return {uint8_t(r * tint.r / 255), uint8_t(g * tint.g / 255), uint8_t(b * tint.b / 255),
                uint8_t(a * tint.a / 255)};
    }

    constexpr bool operator==(const Color&) const = default;
};
} // namespace cobalt
