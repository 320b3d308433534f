/*
 * Makes renderer textures for sprites, glyphs and one picture on demand, and keeps owning what it
 * hands out. A sprite or glyph lookup stamps its entry with the clock that BeginFrame sets, and a
 * sweep run from BeginFrame drops entries whose stamp is too old. The picture stands outside that
 * sweep and goes only when another replaces it.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"

namespace cobalt
{
namespace
{
/// Past this many glyphs the cache starts afresh, so that a long chat cannot grow it without end.
constexpr size_t kMostGlyphs = 6000;

// Default leaves the image alone, Ice takes the first colour pair below, and any other material
// takes the second.
void ApplyMaterial(Image& image, Material material)
{
    if (material == Material::Default)
        return;

    const Color dark = material == Material::Ice ? Color::Hex(0x1B4F9C) : Color::Hex(0x0B1020);
    const Color light = material == Material::Ice ? Color::Hex(0xE4FAFF) : Color::Hex(0xAEB6CC);
    for (Color& pixel : image.pixels)
    {
        // The weights add up to 1, so brightness runs from 0 to 1. The square root lifts Ice's
        // middle tones: 0.25 becomes 0.5.
        const float brightness = (0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b) / 255;
        const uint8_t alpha = pixel.a;
        pixel = Color::Mix(dark, light, material == Material::Ice ? std::sqrt(brightness) : brightness);
        pixel.a = alpha;
    }
}
} // namespace

SDL_Texture* TextureCache::SpriteTexture(const SpriteInfo& sprite, float pixelsPerUnit, Material material)
{
    if (m_Sprites.empty())
        m_Sprites.resize(Sprites::Count());
    SpriteTextures& textures = m_Sprites[sprite.index];
    if (textures.isBroken)
        return nullptr;

    try
    {
        Image image;
        if (textures.density == 0)
        {
            image = Image::Load(sprite.file);
            textures.density = float(image.width) / sprite.Size().x;
        }

        // With a density of 8 and 1.5 pixels per unit, 8 and 4 are both at least 3 but 2 is not,
        // so level 2 is used. The level stops at 4 however dense the file is.
        int level = 0;
        for (float density = textures.density; level + 1 < kLevels && density >= 2 * pixelsPerUnit; density /= 2)
            ++level;

        LevelTexture& cached = textures.byMaterial[size_t(material)][level];
        cached.lastDrawn = m_Now;
        if (!cached.texture)
        {
            // The image is still empty here when an earlier call already found the density.
            if (image.pixels.empty())
                image = Image::Load(sprite.file);
            for (int i = 0; i < level; ++i)
                image = image.Halved();
            ApplyMaterial(image, material);
            cached.texture = Upload(image);
        }
        return cached.texture.get();
    }
    catch (const std::runtime_error& error)
    {
        // The mark covers the whole sprite: later calls return null for every level and material
        // without trying the file again.
        textures.isBroken = true;
        Log::Error(error.what());
        return nullptr;
    }
}

const TextureCache::Glyph& TextureCache::GlyphTexture(char32_t character, int pixelSize, int outline)
{
    // The fields stay apart only while the size is below 65536, the outline below 4096 and the
    // script below 16.
    const uint64_t key = uint64_t{character} << 32 | uint64_t(pixelSize) << 16 | uint64_t(outline) << 4 |
                         uint64_t(Fonts::CurrentScript());
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end())
    {
        known->second.lastDrawn = m_Now;
        return known->second;
    }
    // Clearing ends every glyph reference returned earlier, whereas adding an entry leaves them
    // valid.
    if (m_Glyphs.size() >= kMostGlyphs)
        m_Glyphs.clear();

    const auto [image, corner] = Fonts::Rasterize(character, pixelSize, outline);
    Glyph& glyph = m_Glyphs[key];
    glyph.lastDrawn = m_Now;
    // A glyph without pixels keeps its entry with no texture, so it is not rasterized again at
    // each lookup.
    if (!image.pixels.empty())
    {
        glyph.texture = Upload(image);
        // The corner is the top left, with y up. At size 40, a corner of (2, 20) and a 10 by 24
        // image give (0.05, -0.1) to (0.3, 0.5).
        glyph.bounds = {(corner - Vec2(0, image.height)) / float(pixelSize),
                        (corner + Vec2(image.width, 0)) / float(pixelSize)};
    }
    return glyph;
}

SDL_Texture* TextureCache::ImageTexture(const std::shared_ptr<const Image>& image)
{
    if (image != m_Image)
    {
        m_ImageTexture = Upload(*image);
        // Holding the image keeps its address from being reused, which the pointer comparison
        // above relies on.
        m_Image = image;
    }
    return m_ImageTexture.get();
}

void TextureCache::BeginFrame(double now)
{
    if (now < m_Now)
    {
        // Old stamps would lie in the future: one of 500 would keep its texture until the new
        // clock passed 620.
        m_Now = m_LastSweep = now;
        RestampAll();
        return;
    }
    m_Now = now;
    if (m_Now - m_LastSweep >= kSweepInterval)
    {
        m_LastSweep = m_Now;
        LetGoOfUnused();
    }
}

void TextureCache::LetGoOfUnused()
{
    // Sprite slots stay in place and lose only their texture, while glyph entries are erased
    // whole.
    const double oldest = m_Now - kKeepUnused;
    ForEachLevel(*this, [oldest](LevelTexture& level) {
        if (level.lastDrawn < oldest)
            level.texture.reset();
    });
    std::erase_if(m_Glyphs, [oldest](const auto& entry) { return entry.second.lastDrawn < oldest; });
}

void TextureCache::RestampAll()
{
    ForEachLevel(*this, [this](LevelTexture& level) { level.lastDrawn = m_Now; });
    for (auto& [key, glyph] : m_Glyphs)
        glyph.lastDrawn = m_Now;
}

TextureUsage TextureCache::Measure() const
{
    TextureUsage usage{.glyphs = m_Glyphs.size()};
    const auto add = [&usage](SDL_Texture* texture) {
        int width = 0, height = 0;
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0)
        {
            ++usage.textures;
            usage.bytes += size_t(width) * size_t(height) * sizeof(Color);
        }
    };
    ForEachLevel(*this, [&add](const LevelTexture& level) { add(level.texture.get()); });
    for (const auto& [key, glyph] : m_Glyphs)
        add(glyph.texture.get());
    add(m_ImageTexture.get());
    return usage;
}

Sdl::Owned<SDL_Texture> TextureCache::Upload(const Image& image)
{
    auto texture = Sdl::Own(SDL_CreateTextureFromSurface(&m_Renderer, Sdl::View(image).get()), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}
} // namespace cobalt
