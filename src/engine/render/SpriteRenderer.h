/*
 * Pairs a sprite with the paint to draw it in and passes both to the canvas. An empty or unknown
 * name leaves the sprite null, and then nothing is drawn.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace cobalt
{
/// Draws a sprite at its natural size, with its pivot on the node.
class SpriteRenderer final : public Renderer
{
public:
    explicit SpriteRenderer(std::string_view sprite = {}, int order = 0) : m_Sprite(Sprites::Find(sprite))
    {
        SetOrder(order);
    }

    const SpriteInfo* GetSprite() const { return m_Sprite; }
    void SetSprite(const SpriteInfo* sprite) { m_Sprite = sprite; }
    void SetSprite(std::string_view name) { m_Sprite = Sprites::Find(name); }

    Color GetColor() const { return m_Paint.color; }
    void SetColor(Color color) { m_Paint.color = color; }
    Material GetMaterial() const { return m_Paint.material; }
    void SetMaterial(Material material) { m_Paint.material = material; }
    void SetAdditive(bool additive) { m_Paint.additive = additive; }

    // The fades multiply into a copy of the colour: alpha 200 under a panel at 0.5 with opacity
    // 0.5 is drawn at 50.
    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override
    {
        if (m_Sprite && Opacity() > 0)
            canvas.DrawSprite(*m_Sprite, toScreen,
                              {m_Paint.color.Faded(alpha * Opacity()), m_Paint.material, m_Paint.additive});
    }

private:
    // Not owned, so it must outlive this renderer; catalogue entries do.
    const SpriteInfo* m_Sprite;
    Paint m_Paint;
};
} // namespace cobalt
