/*
 * Draws sprites, stretched sprites, text, images and plain rectangles through an SDL renderer,
 * either the caller's or one that draws in memory. Callers give places in units with a transform
 * to the screen's units; toPixels takes them on to pixels. The drawing methods fetch a texture
 * from the cache where they need one and end in State::Quad, which sends two triangles to SDL and
 * adds to the frame's statistics. BeginFrame has to run first, since it sets the scale, the clip
 * and the counters; both constructors call it.
 */
#include "engine/render/Canvas.h"

#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

namespace cobalt
{
namespace
{
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr Color kLetterbox = Color::Hex(0x0B1020);

/// Glyphs are rasterised at these sizes alone, so that text that grows and shrinks does not fill the cache.
constexpr std::array kGlyphSizes{16, 23, 32, 45, 64, 90, 128, 181};

/// In pixels. The software renderer's sums overflow in a turned triangle that is much larger, and garble it.
constexpr float kLongestSoftwareEdge = 384;

SDL_Color ToSdl(Color color)
{
    return {color.r, color.g, color.b, color.a};
}
} // namespace

class Canvas::State
{
public:
    explicit State(SDL_Renderer& target) : renderer(target), textures(target) {}

    State(Sdl::Owned<SDL_Surface> memory, Sdl::Owned<SDL_Renderer> software)
        : surface(std::move(memory)), ownRenderer(std::move(software)), renderer(*ownRenderer), textures(renderer)
    {
    }

    // Takes the longer axis, so a sprite stretched in one direction asks for a texture fine enough
    // for it.
    float PixelsPerUnit(const Transform& toScreen) const
    {
        return std::max(Length(toScreen.xAxis), Length(toScreen.yAxis)) * toPixels.xAxis.x;
    }

    SDL_Texture* Prepare(const SpriteInfo& sprite, float pixelsPerUnit, const Paint& paint)
    {
        SDL_Texture* texture = textures.SpriteTexture(sprite, pixelsPerUnit, paint.material);
        // SDL keeps the blend mode on the texture, so it is set at each use.
        if (texture)
            SDL_SetTextureBlendMode(texture, paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        return texture;
    }

    bool Shows(const Rect& rect, const Transform& toScreen) const
    {
        return !toScreen.Apply(rect).Intersection(clip).IsEmpty();
    }

    /// `part` is the part of the texture, from 0 to 1 with y up.
    void Quad(SDL_Texture* texture, const Rect& rect, const Rect& part, const Transform& toScreen, Color top,
              Color bottom)
    {
        const Transform transform = toPixels * toScreen;
        // The software renderer cuts a rectangle's place and size to whole pixels separately, which opens seams.
        const bool snaps = isSoftware && transform.xAxis.y == 0 && transform.yAxis.x == 0;
        // The edges' lengths in pixels, which decide whether a turned quad is split. One of 1000
        // by 200 is cut to 500 and again to 250, which makes four pieces.
        const Vec2 extent = rect.Size() * Vec2(Length(transform.xAxis), Length(transform.yAxis));
        if (isSoftware && !snaps && std::max(extent.x, extent.y) > kLongestSoftwareEdge)
            return Halves(texture, rect, part, toScreen, top, bottom, extent.x > extent.y ? 0 : 1);

        // `part` has y up but SDL's v runs down, hence 1 - v.
        const auto corner = [&](float x, float y, float u, float v, Color color) {
            const Vec2 pixel = transform.Apply(Vec2(x, y));
            const SDL_FPoint place{snaps ? std::round(pixel.x) : pixel.x, snaps ? std::round(pixel.y) : pixel.y};
            return SDL_Vertex{place, ToSdl(color), {u, 1 - v}};
        };
        const SDL_Vertex corners[] = {corner(rect.min.x, rect.max.y, part.min.x, part.max.y, top),
                                      corner(rect.max.x, rect.max.y, part.max.x, part.max.y, top),
                                      corner(rect.max.x, rect.min.y, part.max.x, part.min.y, bottom),
                                      corner(rect.min.x, rect.min.y, part.min.x, part.min.y, bottom)};
        constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(&renderer, texture, corners, 4, kTriangles, 6);

        // Counts the bounding box within the clip, so a turned quad counts for more than it
        // covers. With no overlap the size is held at 0.
        const Vec2 shown = glm::max(toScreen.Apply(rect).Intersection(clip).Size(), 0.f) * toPixels.xAxis.x;
        ++statistics.quads;
        statistics.pixels += shown.x * shown.y;
    }

    /// Draws a quad as two, cut across that axis.
    void Halves(SDL_Texture* texture, const Rect& rect, const Rect& part, const Transform& toScreen, Color top,
                Color bottom, int axis)
    {
        // Rectangle and texture part are cut at the same middle, so the picture runs on across the
        // cut. The colours change from bottom to top, so a cut across axis 1 needs the mixed
        // colour at the seam, while one across axis 0 keeps both.
        Rect low = rect, high = rect, lowPart = part, highPart = part;
        low.max[axis] = high.min[axis] = rect.Centre()[axis];
        lowPart.max[axis] = highPart.min[axis] = part.Centre()[axis];
        const Color middle = Color::Mix(top, bottom, 0.5f);
        if (Shows(low, toScreen))
            Quad(texture, low, lowPart, toScreen, axis == 1 ? middle : top, bottom);
        if (Shows(high, toScreen))
            Quad(texture, high, highPart, toScreen, top, axis == 1 ? middle : bottom);
    }

    void Glyph(const TextLayout& text, const TextLayout::Glyph& glyph, int pixelSize, int outline,
               const Transform& toScreen, Color top, Color bottom)
    {
        const TextureCache::Glyph& cached = textures.GlyphTexture(glyph.character, pixelSize, outline);
        const Rect rect{glyph.pen + cached.bounds.min * text.size, glyph.pen + cached.bounds.max * text.size};
        if (cached.texture)
            Quad(cached.texture.get(), rect, kWholeTexture, toScreen, top, bottom);
    }

    // The order of these members matters: the renderer draws into the surface and the textures
    // belong to the renderer, so they are made in this order and destroyed in reverse. ownRenderer
    // is empty when the caller's renderer is used.
    Sdl::Owned<SDL_Surface> surface;
    Sdl::Owned<SDL_Renderer> ownRenderer;
    SDL_Renderer& renderer;
    TextureCache textures;
    bool isSoftware = false;
    Transform toPixels;
    Rect clip;
    Statistics statistics;
};

Canvas::Canvas(SDL_Renderer& renderer) : m_State(std::make_unique<State>(renderer))
{
    BeginFrame();
}

Canvas::Canvas(int width, int height)
{
    auto surface = Sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "draw");
    auto renderer = Sdl::Own(SDL_CreateSoftwareRenderer(surface.get()), "draw");
    m_State = std::make_unique<State>(std::move(surface), std::move(renderer));
    BeginFrame();
}

Canvas::~Canvas() = default;

Image Canvas::Render(const std::function<void(Canvas&)>& draw)
{
    Canvas canvas(2 * int(kScreenSize.x), 2 * int(kScreenSize.y));
    draw(canvas);
    return canvas.ReadPixels().Halved();
}

void Canvas::BeginFrame(double now)
{
    State& state = *m_State;
    state.textures.BeginFrame(now);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(&state.renderer, &info);
    state.isSoftware = info.flags & SDL_RENDERER_SOFTWARE;

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&state.renderer, &width, &height);
    const Vec2 output(width, height);
    // The smaller ratio fits the whole screen area into the output; what remains at the sides, or
    // above and below, keeps the letterbox colour.
    const float scale = std::min(output.x / kScreenSize.x, output.y / kScreenSize.y);
    // y is flipped and the origin moved to the middle: in an output of 1280 by 720 at a scale of
    // 2, the point (0, 10) lands on the pixel (640, 340).
    state.toPixels = {{scale, 0}, {0, -scale}, output / 2.f};
    state.statistics = {};

    SDL_RenderSetClipRect(&state.renderer, nullptr);
    SDL_SetRenderDrawColor(&state.renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    SDL_RenderClear(&state.renderer);
    // Quads without a texture, as from Fill, take the renderer's blend mode.
    SDL_SetRenderDrawBlendMode(&state.renderer, SDL_BLENDMODE_BLEND);
    // Forgotten so that SetClip does not take the clip for unchanged: the SDL clip was just
    // removed, and the scale may be new.
    state.clip = {};
    SetClip(Rect::Around({0, 0}, kScreenSize));
}

void Canvas::Flush()
{
    SDL_RenderFlush(&m_State->renderer);
}

Image Canvas::ReadPixels()
{
    Image image;
    SDL_GetRendererOutputSize(&m_State->renderer, &image.width, &image.height);
    image.pixels.resize(size_t(image.width) * image.height);
    SDL_RenderReadPixels(&m_State->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

void Canvas::SetClip(const Rect& clip)
{
    if (std::exchange(m_State->clip, clip) == clip)
        return;
    const Rect pixels = m_State->toPixels.Apply(clip);
    // Both edges are rounded, not the size, so neighbouring clips share an edge: 10.4 to 20.6
    // becomes 10 to 21, and the next one starts at 21.
    const Vec2 corner = glm::round(pixels.min), size = glm::round(pixels.max) - corner;
    const SDL_Rect rect{int(corner.x), int(corner.y), std::max(int(size.x), 1), std::max(int(size.y), 1)};
    SDL_RenderSetClipRect(&m_State->renderer, &rect);
}

bool Canvas::Shows(const Rect& rect, const Transform& toScreen) const
{
    return m_State->Shows(rect, toScreen);
}

void Canvas::DrawSprite(const SpriteInfo& sprite, const Transform& toScreen, const Paint& paint)
{
    if (paint.color.a == 0 || !m_State->Shows(sprite.bounds, toScreen))
        return;
    if (SDL_Texture* texture = m_State->Prepare(sprite, m_State->PixelsPerUnit(toScreen), paint))
        m_State->Quad(texture, sprite.bounds, kWholeTexture, toScreen, paint.color, paint.color);
}

void Canvas::DrawStretched(const SpriteInfo& sprite, const Rect& rect, const Transform& toScreen, const Paint& paint)
{
    if (!sprite.IsSliced())
    {
        // Maps the sprite's bounds onto the rectangle. On one axis, bounds from -1 to 1 and a
        // rectangle from 10 to 16 give a stretch of 3 and a shift of 13, so -1 goes to 10 and 1 to
        // 16.
        const Vec2 stretch = rect.Size() / sprite.Size();
        DrawSprite(sprite, toScreen * Transform::From(rect.min - sprite.bounds.min * stretch, 0, stretch), paint);
        return;
    }
    if (paint.color.a == 0 || !m_State->Shows(rect, toScreen))
        return;
    SDL_Texture* texture = m_State->Prepare(sprite, m_State->PixelsPerUnit(toScreen), paint);
    if (!texture)
        return;

    // In a rectangle too small for them, the borders shrink alike, so that corners stay round.
    const Vec2 room = rect.Size() / glm::max(sprite.sliceLeftBottom + sprite.sliceRightTop, 0.001f);
    // Borders of 10 and 10 in a width of 12 give 0.6, so both become 6 wide and the middle is left
    // empty. The 0.001 keeps a sprite without borders on an axis from dividing by 0.
    const float shrink = std::min({room.x, room.y, 1.f});
    const Vec2 places[] = {rect.min, rect.min + sprite.sliceLeftBottom * shrink,
                           rect.max - sprite.sliceRightTop * shrink, rect.max};
    // Cut at the full border widths even when the borders shrink, so a corner shows its whole
    // picture, only smaller.
    const Vec2 parts[] = {Vec2(0), sprite.sliceLeftBottom / sprite.Size(), 1.f - sprite.sliceRightTop / sprite.Size(),
                          Vec2(1)};
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            const Rect piece{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            const Rect part{{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
            if (!piece.IsEmpty())
                m_State->Quad(texture, piece, part, toScreen, paint.color, paint.color);
        }
    }
}

void Canvas::DrawText(const TextLayout& text, const Transform& toScreen, const TextPaint& paint)
{
    // Somewhat larger than shown, so that the filter smooths glyphs that fall between pixels.
    constexpr float kOversampling = 1.2f;
    const float wanted = text.size * m_State->PixelsPerUnit(toScreen) * kOversampling;
    // The first size not below the wanted one: 50 gives 64. The last size is left out of the
    // search, so a wanted size above 128 ends on 181.
    const int pixelSize = *std::lower_bound(kGlyphSizes.begin(), kGlyphSizes.end() - 1, wanted);

    // The outlines are drawn before the faces, so that none covers a neighbour's face.
    if (paint.outline > 0)
    {
        const int outline = std::max(int(std::lround(paint.outline * float(pixelSize))), 1);
        const Color color = paint.outlineColor.Faded(paint.alpha * paint.color.a / 255);
        for (const TextLayout::Glyph& glyph : text.glyphs)
            m_State->Glyph(text, glyph, pixelSize, outline, toScreen, color, color);
    }
    for (const TextLayout::Glyph& glyph : text.glyphs)
    {
        const Color top = glyph.color.value_or(paint.color);
        // A glyph with its own colour is flat: that colour takes the place of both ends of the
        // gradient.
        const Color bottom = glyph.color.value_or(paint.gradientBottom.value_or(top));
        m_State->Glyph(text, glyph, pixelSize, 0, toScreen, top.Faded(paint.alpha), bottom.Faded(paint.alpha));
    }
}

void Canvas::DrawImage(const std::shared_ptr<const Image>& image, const Rect& rect, const Transform& toScreen,
                       Color tint)
{
    m_State->Quad(m_State->textures.ImageTexture(image), rect, kWholeTexture, toScreen, tint, tint);
}

void Canvas::Fill(const Rect& rect, const Transform& toScreen, Color color)
{
    if (color.a > 0 && m_State->Shows(rect, toScreen))
        m_State->Quad(nullptr, rect, kWholeTexture, toScreen, color, color);
}

Vec2 Canvas::ToUnits(Vec2 pixel) const
{
    // Uses the mapping set by the last BeginFrame, so a change of output size counts from the next
    // frame on.
    return m_State->toPixels.Inverse().Apply(pixel);
}

Vec2 Canvas::ToPixels(Vec2 point) const
{
    return m_State->toPixels.Apply(point);
}

const Canvas::Statistics& Canvas::FrameStatistics() const
{
    return m_State->statistics;
}

TextureUsage Canvas::CachedTextures() const
{
    return m_State->textures.Measure();
}
} // namespace cobalt
