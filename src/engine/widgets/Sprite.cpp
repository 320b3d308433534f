/*
 * Draws widgets centred on their node's origin, either over the whole box or fitted inside it with
 * the shape kept. A sprite is looked up when its name changes, and drawing uses the pointer kept
 * from then.
 */
#include "engine/widgets/Sprite.h"

namespace cobalt
{
namespace
{
Rect Fitted(Vec2 shape, Vec2 box)
{
    // The smaller ratio wins: a 200 by 100 shape in a 100 by 100 box comes out 100 by 50.
    return Rect::Around({0, 0}, shape * std::min(box.x / shape.x, box.y / shape.y));
}
} // namespace

void Sprite::SetSprite(std::string_view name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    m_Sprite = Sprites::Find(name);
}

void Sprite::UseNaturalSize()
{
    if (m_Sprite)
        SetSize(m_Sprite->Size());
}

void Sprite::Draw(Canvas& canvas, const Transform& toScreen, float alpha) const
{
    if (!m_Sprite)
        return;
    const Rect rect = m_IsStretched || m_Sprite->IsSliced() ? Bounds() : Fitted(m_Sprite->Size(), Size());
    canvas.DrawStretched(*m_Sprite, rect, toScreen, {GetColor().Faded(alpha), m_Material});
}

void Fill::Draw(Canvas& canvas, const Transform& toScreen, float alpha) const
{
    canvas.Fill(Bounds(), toScreen, GetColor().Faded(alpha));
}

void Picture::Draw(Canvas& canvas, const Transform& toScreen, float alpha) const
{
    if (m_Image)
        canvas.DrawImage(m_Image, Fitted(Vec2(m_Image->width, m_Image->height), Size()), toScreen,
                         GetColor().Faded(alpha));
}
} // namespace cobalt
