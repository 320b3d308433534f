#pragma once

#include "engine/widgets/Widget.h"

namespace cobalt
{
/// The filled part of a bar. Its track is a sprite of its own.
class ProgressBar final : public Widget
{
public:
    enum class Direction
    {
        Rightward,
        Upward,
        Downward
    };

    ProgressBar(Vec2 size, std::string_view sprite, Direction direction = Direction::Rightward)
        : Widget(size), m_Sprite(Sprites::Find(sprite)), m_Direction(direction)
    {
    }

    float Value() const { return m_Value; }

    /// Kept within 0 and 1. Zero divided by zero reads as empty.
    void SetValue(double value) { m_Value = value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0; }

    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override;

private:
    const SpriteInfo* m_Sprite;
    Direction m_Direction;
    float m_Value = 1;
};
} // namespace cobalt
