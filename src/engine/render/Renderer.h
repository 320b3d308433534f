#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace cobalt
{
/// From back to front.
enum class SortingLayer
{
    Default,
    Char,
    UI
};

/// A component with a place in the drawing order: by layer, then by order, then by depth, then by the hierarchy.
class Sortable : public Component
{
public:
    SortingLayer Layer() const { return m_Layer; }
    void SetLayer(SortingLayer layer) { m_Layer = layer; }
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }

private:
    SortingLayer m_Layer = SortingLayer::Default;
    int m_Order = 0;
};

/// A component that draws something at its node.
class Renderer : public Sortable
{
public:
    Renderer() : Renderer(Role::Renderer) {}

    /// `toScreen` maps the node's own units to the screen; `alpha` is that of the panels above it.
    virtual void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const = 0;

    /// How far an animation has faded a sprite or its particles, apart from the colour that the game gives them.
    float Opacity() const { return m_Opacity; }
    void SetOpacity(float opacity) { m_Opacity = opacity; }

protected:
    explicit Renderer(Role role) { SetRole(role); }

private:
    float m_Opacity = 1;
};
} // namespace cobalt
