#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace cobalt
{
/// Fades, and may clip, everything on its node and beneath it.
///
/// On the battlefield its layer and order are those of its widgets. In the interface, which is drawn in hierarchy
/// order, its order ranks its node among its siblings.
class Panel final : public Sortable
{
public:
    Panel()
    {
        SetRole(Role::Panel);
        SetLayer(SortingLayer::UI);
    }

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = std::clamp(alpha, 0.f, 1.f); }

    /// The size of the rectangle around the node outside which nothing is seen or tapped.
    const std::optional<Vec2>& Clip() const { return m_Clip; }
    void SetClip(Vec2 size) { m_Clip = size; }

    /// Tweens the alpha. The panel's node owns the tween.
    Tween& Fade(float from, float to, float seconds)
    {
        return Tween::Value(GetNode(), from, to, seconds, [this](float alpha) { SetAlpha(alpha); });
    }

private:
    float m_Alpha = 1;
    std::optional<Vec2> m_Clip;
};
} // namespace cobalt
