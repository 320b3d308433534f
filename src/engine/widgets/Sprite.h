#pragma once

#include "engine/widgets/Widget.h"

namespace cobalt
{
/// A sprite by name. A nine-slice sprite fills the box; any other keeps its shape inside it, unless told to stretch.
class Sprite final : public Widget
{
public:
    Sprite(Vec2 size, std::string_view name) : Widget(size) { SetSprite(name); }

    const std::string& SpriteName() const { return m_Name; }

    /// An empty name shows nothing.
    void SetSprite(std::string_view name);
    void UseNaturalSize();
    void SetStretched(bool stretched) { m_IsStretched = stretched; }
    void SetMaterial(Material material) { m_Material = material; }

    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override;

private:
    std::string m_Name;
    const SpriteInfo* m_Sprite = nullptr;
    Material m_Material = Material::Default;
    bool m_IsStretched = false;
};

/// A rectangle of one colour.
class Fill final : public Widget
{
public:
    Fill(Vec2 size, Color color) : Widget(size) { SetColor(color); }

    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override;
};

/// A picture made while the game runs, such as a capture of the screen. It keeps its shape inside the box.
class Picture final : public Widget
{
public:
    using Widget::Widget;

    const std::shared_ptr<const Image>& GetImage() const { return m_Image; }
    void SetImage(std::shared_ptr<const Image> image) { m_Image = std::move(image); }

    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override;

private:
    std::shared_ptr<const Image> m_Image;
};
} // namespace cobalt
