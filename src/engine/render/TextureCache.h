#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"

#include <array>
#include <unordered_map>

namespace cobalt
{
/// The textures of one renderer, made when they are first drawn and let go once they have not been drawn for a while,
/// so that what it holds follows what the screen shows rather than everything the game has ever shown.
class TextureCache
{
public:
    struct Glyph
    {
        Sdl::Owned<SDL_Texture> texture;
        /// Around the pen, as shares of the font size.
        Rect bounds;
        double lastDrawn = 0;
    };

    /// A texture that has not been drawn for this long, by the clock given to `BeginFrame`, is let go.
    static constexpr double kKeepUnused = 120;

    explicit TextureCache(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    /// The sprite, shrunk by halves until it has fewer than two texels to a pixel, so that it does not shimmer.
    /// Null when its file cannot be read, which is logged once.
    SDL_Texture* SpriteTexture(const SpriteInfo& sprite, float pixelsPerUnit, Material material);

    const Glyph& GlyphTexture(char32_t character, int pixelSize, int outline);

    /// Only the last picture is kept.
    SDL_Texture* ImageTexture(const std::shared_ptr<const Image>& image);

    /// Sets the clock, in seconds, by which textures age, and now and then lets go of those unused too long. A clock
    /// that goes back, as a new scene's does, counts everything as drawn now.
    void BeginFrame(double now);

    TextureUsage Measure() const;

private:
    static constexpr int kLevels = 5;
    /// How often the unused textures are looked for.
    static constexpr double kSweepInterval = 10;

    struct LevelTexture
    {
        Sdl::Owned<SDL_Texture> texture;
        double lastDrawn = 0;
    };

    struct SpriteTextures
    {
        /// Texels to the unit in the file; 0 until it has been read.
        float density = 0;
        bool isBroken = false;
        std::array<std::array<LevelTexture, kLevels>, size_t(Material::Count)> byMaterial;
    };

    Sdl::Owned<SDL_Texture> Upload(const Image& image);

    /// Every sprite's texture of every level and material, made or not.
    template <class Cache, class Visit>
    static void ForEachLevel(Cache& cache, Visit&& visit)
    {
        for (auto& sprite : cache.m_Sprites)
        {
            for (auto& levels : sprite.byMaterial)
            {
                for (auto& level : levels)
                    visit(level);
            }
        }
    }

    void LetGoOfUnused();
    void RestampAll();

    SDL_Renderer& m_Renderer;
    std::vector<SpriteTextures> m_Sprites;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    std::shared_ptr<const Image> m_Image;
    Sdl::Owned<SDL_Texture> m_ImageTexture;
    double m_Now = 0;
    double m_LastSweep = 0;
};
} // namespace cobalt
