#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"

#include <array>
#include <unordered_map>

namespace cobalt
{
/// The textures of one renderer, made when they are first drawn.
class TextureCache
{
public:
    struct Glyph
    {
        Sdl::Owned<SDL_Texture> texture;
        /// Around the pen, as shares of the font size.
        Rect bounds;
    };

    explicit TextureCache(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    /// The sprite, shrunk by halves until it has fewer than two texels to a pixel, so that it does not shimmer.
    /// Null when its file cannot be read, which is logged once.
    SDL_Texture* SpriteTexture(const SpriteInfo& sprite, float pixelsPerUnit, Material material);

    const Glyph& GlyphTexture(char32_t character, int pixelSize, int outline);

    /// Only the last picture is kept.
    SDL_Texture* ImageTexture(const std::shared_ptr<const Image>& image);

    size_t GlyphCount() const { return m_Glyphs.size(); }

private:
    static constexpr int kLevels = 5;

    struct SpriteTextures
    {
        /// Texels to the unit in the file; 0 until it has been read.
        float density = 0;
        bool isBroken = false;
        std::array<std::array<Sdl::Owned<SDL_Texture>, kLevels>, size_t(Material::Count)> byMaterial;
    };

    Sdl::Owned<SDL_Texture> Upload(const Image& image);

    SDL_Renderer& m_Renderer;
    std::vector<SpriteTextures> m_Sprites;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    std::shared_ptr<const Image> m_Image;
    Sdl::Owned<SDL_Texture> m_ImageTexture;
};
} // namespace cobalt
