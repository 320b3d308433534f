#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace cobalt
{
enum class Align
{
    Left,
    Centre,
    Right
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom
};

/// A text without its mark-up. Only `[RRGGBB]` and `[-]` are mark-up, and `[[` is one bracket; any other bracket is
/// text.
struct MarkedText
{
    std::u32string characters;
    /// One per character: its mark-up colour, if it has one.
    std::vector<std::optional<Color>> colors;

    static MarkedText Parse(std::string_view text);
    static MarkedText Plain(std::string_view text);

    /// The text written so that it reads as it stands, amid mark-up: what a player typed, say.
    static std::string Literal(std::string_view text);
};

/// Where the glyphs of a text stand in a box around the origin.
struct TextLayout
{
    struct Options
    {
        Vec2 box{0};
        float size = 24;
        /// A text that does not fit shrinks, but not below this size.
        float smallestSize = 16;
        Align align = Align::Centre;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wraps = true;
        /// Japanese: lines break between phrases, so that no word is cut, rather than between any two characters.
        bool breaksByPhrase = false;
    };

    struct Glyph
    {
        char32_t character;
        /// On the baseline.
        Vec2 pen;
        std::optional<Color> color;
    };

    /// The height of a line, as a share of the font size.
    static constexpr float kLineHeight = 1.28f;

    static TextLayout Of(const MarkedText& text, const Options& options);

    std::vector<Glyph> glyphs;
    float size = 0;
    Vec2 extent{0};
    /// Where the lines stand in the box: the extent, aligned as they are.
    Rect area;
    bool overflows = false;
};
} // namespace cobalt
