#include "engine/render/TextLayout.h"

#include "engine/platform/Utf8.h"
#include "engine/render/Fonts.h"

#include <linebreak.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <charconv>
#include <memory>

namespace cobalt
{
namespace
{
/// From the middle of a line down to its baseline, as a share of the font size.
constexpr float kBaselineDrop = 0.37f;

struct Line
{
    size_t begin;
    size_t end;
    /// As a share of the font size.
    float width;
};

struct Lines
{
    std::vector<Line> lines;
    float width = 0;
    bool splitsAWord = false;
};

std::optional<Color> ColorTagAt(std::u32string_view text)
{
    if (text.size() < 8 || text[0] != '[' || text[7] != ']')
        return std::nullopt;
    const std::string digits = Utf8::Encode(text.substr(1, 6));
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, rgb, 16).ptr == end ? std::optional(Color::Hex(rgb)) : std::nullopt;
}

bool IsHangul(char32_t character)
{
    return character >= 0xAC00 && character <= 0xD7A3;
}

bool IsDigit(char32_t character)
{
    return (character >= '0' && character <= '9') || (character >= U'０' && character <= U'９');
}

/// Kana and Han, which Japanese and Chinese break between.
bool IsKanaOrHan(char32_t character)
{
    return (character >= 0x3040 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF);
}

/// What Japanese and Chinese never begin a line with: the long vowel mark, small kana, the iteration marks, stops,
/// commas and closing brackets.
bool MayNotBeginALine(char32_t character)
{
    constexpr std::u32string_view kHeld =
        U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"々ゝゞヽヾ。、，．・：；？！‼⁇⁈⁉」』）】〉》〕〗〙〛］｝｠”’〟"
        U",.!?:;%)]}";
    return kHeld.find(character) != std::u32string_view::npos;
}

bool IsHiragana(char32_t character)
{
    return character >= 0x3041 && character <= 0x309F;
}

/// For each character, whether a line may end after it between two phrases of Japanese: after "キャラクターの" and
/// "レベルを" in "キャラクターのレベルを上げる", never inside a word. Empty when the phrase dictionary cannot be had.
std::vector<char> PhraseBreaks(const std::u32string& text)
{
    // Loading the dictionary takes a while, so each thread keeps its breaker.
    thread_local const std::unique_ptr<icu::BreakIterator> kBreaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaker(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
        return U_SUCCESS(status) ? std::move(breaker) : nullptr;
    }();
    if (!kBreaker)
        return {};

    icu::UnicodeString units;
    // Where each character begins among the UTF-16 units.
    std::vector<int32_t> starts;
    starts.reserve(text.size() + 1);
    for (const char32_t character : text)
    {
        starts.push_back(units.length());
        units.append(UChar32(character));
    }
    starts.push_back(units.length());

    kBreaker->setText(units);
    std::vector<char> breaks(text.size(), 0);
    size_t character = 0;
    for (int32_t at = kBreaker->following(0); at != icu::BreakIterator::DONE && at < units.length();
         at = kBreaker->next())
    {
        while (character + 1 < starts.size() && starts[character + 1] < at)
            ++character;
        // The dictionary parts a noun from the verb that it makes ("召喚|する"), which reads as one word.
        const bool verbOfANoun = IsKanaOrHan(text[character]) && !IsHiragana(text[character]) &&
                                 character + 1 < text.size() && IsHiragana(text[character + 1]);
        if (starts[character + 1] == at && !verbOfANoun)
            breaks[character] = LINEBREAK_ALLOWBREAK;
    }
    return breaks;
}

/// For each character, whether a line may end after it.
std::vector<char> BreakOpportunities(const std::u32string& text, bool byPhrase)
{
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
    if (byPhrase)
    {
        // The text's own new lines stay as they are.
        std::vector<char> phrases = PhraseBreaks(text);
        for (size_t i = 0; i < phrases.size(); ++i)
        {
            if (breaks[i] != LINEBREAK_MUSTBREAK)
                breaks[i] = phrases[i];
        }
    }
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char32_t next = i + 1 < text.size() ? text[i + 1] : U'\n';
        // Korean reads better broken between words than between syllables.
        const bool insideKoreanWord = text[i] != ' ' && IsHangul(next);
        // A unit stays with its number: "10秒", "5 階".
        size_t before = i;
        while (before > 0 && text[before] == ' ')
            --before;
        const bool unitOfANumber = IsKanaOrHan(next) && IsDigit(text[before]);
        // Nor does the last character of a line stand alone on it.
        const bool last = i + 2 >= text.size() || text[i + 2] == '\n';
        const bool alone = last && IsKanaOrHan(next);
        breaks[i] = breaks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord && !MayNotBeginALine(next) &&
                    !unitOfANumber && !alone;
    }
    return breaks;
}

float AdvanceOf(char32_t character)
{
    // The typeface's own space is so narrow that outlined words would run together.
    constexpr float kSpace = 0.3f;
    return character < ' ' ? 0 : character == ' ' ? kSpace : Fonts::Advance(character);
}

Lines BreakIntoLines(const std::u32string& text, const std::vector<char>& breaks, float room)
{
    Lines result;
    for (size_t begin = 0; begin <= text.size();)
    {
        size_t end = begin, lastBreak = begin;
        float width = 0;
        for (; end < text.size() && text[end] != '\n'; ++end)
        {
            width += AdvanceOf(text[end]);
            if (width > room && text[end] != ' ' && end > begin)
                break;
            if (breaks[end])
                lastBreak = end + 1;
        }

        const bool wrapped = end < text.size() && text[end] != '\n';
        if (wrapped && lastBreak > begin)
            end = lastBreak;
        else if (wrapped)
        {
            result.splitsAWord = true;
            // Even so, what may not begin a line goes with the character before it.
            while (end > begin + 1 && MayNotBeginALine(text[end]))
                --end;
        }

        Line line{begin, end, 0};
        while (wrapped && line.end > begin && text[line.end - 1] == ' ')
            --line.end;
        for (size_t i = begin; i < line.end; ++i)
            line.width += AdvanceOf(text[i]);
        result.width = std::max(result.width, line.width);
        result.lines.push_back(line);
        begin = wrapped ? end : end + 1;
    }
    return result;
}
} // namespace

MarkedText MarkedText::Parse(std::string_view text)
{
    MarkedText marked;
    std::vector<Color> open;
    const std::u32string characters = Utf8::Decode(text);
    for (std::u32string_view rest = characters; !rest.empty();)
    {
        if (const std::optional<Color> color = ColorTagAt(rest))
        {
            open.push_back(*color);
            rest.remove_prefix(8);
        }
        else if (rest.starts_with(U"[-]"))
        {
            if (!open.empty())
                open.pop_back();
            rest.remove_prefix(3);
        }
        else
        {
            marked.characters += rest.front();
            marked.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
            rest.remove_prefix(rest.starts_with(U"[[") ? 2 : 1);
        }
    }
    return marked;
}

std::string MarkedText::Literal(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size());
    for (const char character : text)
    {
        literal += character;
        if (character == '[')
            literal += '[';
    }
    return literal;
}

MarkedText MarkedText::Plain(std::string_view text)
{
    MarkedText plain{Utf8::Decode(text)};
    plain.colors.resize(plain.characters.size());
    return plain;
}

TextLayout TextLayout::Of(const MarkedText& text, const Options& options)
{
    constexpr float kShrinkStep = 0.95f;
    constexpr float kSlack = 0.5f;
    const std::vector<char> breaks = BreakOpportunities(text.characters, options.breaksByPhrase);
    const float smallest = std::min(options.smallestSize, options.size);

    TextLayout layout;
    Lines lines;
    for (layout.size = options.size;; layout.size = std::max(layout.size * kShrinkStep, smallest))
    {
        lines = BreakIntoLines(text.characters, breaks, options.wraps ? options.box.x / layout.size : INFINITY);
        // The last line needs no gap beneath it.
        layout.extent = Vec2(lines.width, float(lines.lines.size() - 1) * kLineHeight + 1) * layout.size;
        layout.overflows = layout.extent.x > options.box.x + kSlack || layout.extent.y > options.box.y + kSlack;
        if ((!layout.overflows && !lines.splitsAWord) || layout.size <= smallest)
            break;
    }

    const float top = options.box.y / 2 - (options.box.y - layout.extent.y) * float(options.verticalAlign) / 2;
    const float left = -options.box.x / 2 + (options.box.x - layout.extent.x) * float(options.align) / 2;
    layout.area = {{left, top - layout.extent.y}, {left + layout.extent.x, top}};
    float baseline = top - (0.5f + kBaselineDrop) * layout.size;
    for (const Line& line : lines.lines)
    {
        float x = -options.box.x / 2 + (options.box.x - line.width * layout.size) * float(options.align) / 2;
        for (size_t i = line.begin; i < line.end; ++i)
        {
            if (text.characters[i] > ' ')
                layout.glyphs.push_back({text.characters[i], {x, baseline}, text.colors[i]});
            x += AdvanceOf(text.characters[i]) * layout.size;
        }
        baseline -= kLineHeight * layout.size;
    }
    return layout;
}
} // namespace cobalt
