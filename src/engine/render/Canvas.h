#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprites.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct SDL_Renderer;

namespace cobalt
{
struct TextLayout;

enum class Material
{
    Default,
    Ice,
    Grey,
    Count
};

struct Paint
{
    Color color;
    Material material = Material::Default;
    bool additive = false;
};

struct TextPaint
{
    Color color;
    /// With a gradient, `color` is that of a glyph's top. Marked-up parts stay flat.
    std::optional<Color> gradientBottom;
    Color outlineColor;
    /// A share of the font size; 0 for none.
    float outline = 0;
    float alpha = 1;
};

/// What a canvas keeps of what it has drawn.
struct TextureUsage
{
    size_t glyphs = 0;
    size_t textures = 0;
    /// Of the textures' texels, glyphs included.
    size_t bytes = 0;
};

/// Draws pictures and text in screen units, letterboxed into whatever it draws on, and keeps their textures.
/// Every `toScreen` maps the units of what is drawn to those of the screen.
class Canvas
{
public:
    /// What one frame drew, for benchmarks.
    struct Statistics
    {
        int quads = 0;
        double pixels = 0;
    };

    /// Draws with a window's renderer, which must outlive it.
    explicit Canvas(SDL_Renderer& renderer);

    /// Draws into memory, with no display.
    Canvas(int width, int height);
    ~Canvas();

    /// Draws one smooth picture at a pixel to the unit, with no display.
    static Image Render(const std::function<void(Canvas&)>& draw);

    /// `now` is the caller's clock in seconds: a texture that has not been drawn for two minutes of it is let go.
    void BeginFrame(double now = 0);
    void Flush();
    Image ReadPixels();

    /// Limits drawing to a rectangle of the screen.
    void SetClip(const Rect& clip);

    /// Whether any of the rectangle would be seen.
    bool Shows(const Rect& rect, const Transform& toScreen) const;

    /// The sprite at its natural size, with its pivot at the origin.
    void DrawSprite(const SpriteInfo& sprite, const Transform& toScreen, const Paint& paint);

    /// The sprite filling a rectangle. The borders of a nine-slice sprite keep their size.
    void DrawStretched(const SpriteInfo& sprite, const Rect& rect, const Transform& toScreen, const Paint& paint);

    void DrawText(const TextLayout& text, const Transform& toScreen, const TextPaint& paint);
    void DrawImage(const std::shared_ptr<const Image>& image, const Rect& rect, const Transform& toScreen, Color tint);
    void Fill(const Rect& rect, const Transform& toScreen, Color color);

    /// From a pixel of the output, counted from its top left, to screen units.
    Vec2 ToUnits(Vec2 pixel) const;
    Vec2 ToPixels(Vec2 point) const;

    const Statistics& FrameStatistics() const;
    TextureUsage CachedTextures() const;

private:
    class State;
    std::unique_ptr<State> m_State;
};
} // namespace cobalt
