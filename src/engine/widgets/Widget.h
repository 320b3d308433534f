#pragma once

#include "engine/render/Renderer.h"

namespace cobalt
{
/// A renderer that fills a box centred on its node.
class Widget : public Renderer
{
public:
    explicit Widget(Vec2 size) : Renderer(Role::Widget), m_Size(size) {}

    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }
    Rect Bounds() const { return Rect::Around({0, 0}, m_Size); }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

private:
    Vec2 m_Size;
    Color m_Color;
};
} // namespace cobalt
