/*
 * Draws the filled share of the box, with the sprite if there is one and as a plain rectangle
 * otherwise.
 */
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
void ProgressBar::Draw(Canvas& canvas, const Transform& toScreen, float alpha) const
{
    if (m_Value == 0)
        return;

    Rect filled = Bounds();
    // At a value of 0.25, a box 200 wide loses 150 on the right.
    const Vec2 empty = Size() * (1 - m_Value);
    if (m_Direction == Direction::Rightward)
        filled.max.x -= empty.x;
    else if (m_Direction == Direction::Upward)
        filled.max.y -= empty.y;
    else
        filled.min.y += empty.y;

    if (m_Sprite)
        canvas.DrawStretched(*m_Sprite, filled, toScreen, {GetColor().Faded(alpha)});
    else
        canvas.Fill(filled, toScreen, GetColor().Faded(alpha));
}
} // namespace cobalt
