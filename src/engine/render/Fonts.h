#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Math.h"

/// The game's one typeface, which covers all six languages.
namespace cobalt::Fonts
{
/// Which regional forms the shared Han characters take. The values are the faces of the font collection.
enum class Script
{
    Japanese,
    Korean,
    SimplifiedChinese,
    TraditionalChinese
};

void SetScript(Script script);
Script CurrentScript();

/// Opens the font now, so that a missing one is told at the start. Throws, naming the file.
void Require();

bool HasGlyph(char32_t character);

/// How far the pen moves, as a share of the font size.
float Advance(char32_t character);

struct GlyphImage
{
    /// White, with the shape in its alpha. Empty for a blank.
    Image image;
    /// From the pen on the baseline to the image's top left corner, in pixels with y up.
    Vec2 corner{0};
};

/// With an outline above 0, the stroke of that radius along the glyph's edge.
GlyphImage Rasterize(char32_t character, int pixelSize, int outline);
} // namespace cobalt::Fonts
