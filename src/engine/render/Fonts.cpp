/*
 * Measures and draws single characters with SDL_ttf. Measuring uses the Korean face at one large
 * size and caches what it finds, while rasterizing uses the face of the current script. Both go
 * through one shared library object that opens a face on first use and resets its size and outline
 * at each request, so a face must be used before the next request for the same script changes it.
 */
#include "engine/render/Fonts.h"

#include "engine/render/Sdl.h"

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

namespace cobalt::Fonts
{
namespace
{
constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

/// The typeface has a thousand design units to the size, so advances measured at this size are exact.
constexpr int kMeasuringSize = 1000;

class Library
{
public:
    Library() { TTF_Init(); }

    ~Library()
    {
        // The faces must be closed while SDL_ttf is still running, hence before TTF_Quit.
        for (TTF_Font* face : m_Faces)
            TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* Face(Script script, int pixelSize, int outline)
    {
        // The script's value serves both as the slot here and as the face's index in the font
        // collection.
        TTF_Font*& face = m_Faces[size_t(script)];
        if (!face)
        {
            face = TTF_OpenFontIndex(kFontFile, pixelSize, long(script));
            if (!face)
                throw std::runtime_error(std::string("cannot open the font ") + kFontFile + " (fonts-noto-cjk)");
            // Unhinted outlines are not snapped to the pixel grid, so shapes and advances keep
            // their proportions at every size.
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
        }
        TTF_SetFontSize(face, pixelSize);
        TTF_SetFontOutline(face, outline);
        return face;
    }

    // Shares of the font size by character. The script is no part of the key because it does not
    // affect measuring.
    std::unordered_map<char32_t, float> advances;

private:
    std::array<TTF_Font*, 4> m_Faces{};
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

Script g_Script = Script::Korean;

/// Every script is measured on one face, so that a text's layout does not depend on the language.
TTF_Font* MeasuringFace()
{
    return TheLibrary().Face(Script::Korean, kMeasuringSize, 0);
}

// Trims the clear margin; `corner` is where the uncropped image's top left lies from the pen, y
// up.
GlyphImage CroppedToInk(const Image& image, Vec2 corner)
{
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            if (image.At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // No pixel had any alpha, as with a space, so `right` never left -1.
    if (right < 0)
        return {};

    // A clear border keeps the edge smooth when the glyph is scaled.
    Image ink{right - left + 3, bottom - top + 3};
    // Clear pixels are white too, so smoothing at the edge brings in no dark fringe.
    ink.pixels.assign(size_t(ink.width) * ink.height, Color{.a = 0});
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = left; x <= right; ++x)
            ink.pixels[size_t(y - top + 1) * ink.width + x - left + 1].a = image.At(x, y).a;
    }
    // With ink from column 5 and row 4, the corner moves by (4, -3): 4 right and 3 down, one pixel
    // short of the ink for the border.
    return {std::move(ink), corner + Vec2(left - 1, 1 - top)};
}
} // namespace

void SetScript(Script script)
{
    g_Script = script;
}

Script CurrentScript()
{
    return g_Script;
}

void Require()
{
    MeasuringFace();
}

bool HasGlyph(char32_t character)
{
    return TTF_GlyphIsProvided32(MeasuringFace(), character) != 0;
}

float Advance(char32_t character)
{
    auto& advances = TheLibrary().advances;
    if (const auto known = advances.find(character); known != advances.end())
        return known->second;

    int advance = 0;
    TTF_GlyphMetrics32(MeasuringFace(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advances[character] = float(advance) / kMeasuringSize;
}

GlyphImage Rasterize(char32_t character, int pixelSize, int outline)
{
    TTF_Font* face = TheLibrary().Face(g_Script, pixelSize, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The metrics are taken without an outline, so its radius is added by hand. With left -2, top
    // 30, ascent 28 and outline 3, the corner is (-5, 33).
    const Vec2 corner(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(face)) + outline);

    TTF_SetFontOutline(face, outline);
    const Sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    return surface ? CroppedToInk(Image::FromSurface(*surface), corner) : GlyphImage{};
}
} // namespace cobalt::Fonts
