/*
 * Converts between UTF-8 and strings of code points, and measures and cuts text by decoding it
 * first. Decode and IsValid share TakeCharacter, so they agree on what is broken: one puts U+FFFD
 * in its place, the other stops.
 */
#include "engine/platform/Utf8.h"

#include <optional>

namespace cobalt::Utf8
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty; a broken sequence loses one byte.
std::optional<char32_t> TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < following)
        return std::nullopt;

    // The mask keeps the lead byte's payload. For E2 82 AC, two bytes follow, 0x3F >> 2 is 0x0F
    // and the character starts as 2; the loop makes it 0x82 and then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following))
    {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }

    // The smallest value that needs that many following bytes. A longer form than necessary is
    // refused: C0 80 would give 0, which is below 0x80.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (character < kSmallest[following] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(following);
    return character;
}
} // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text).value_or(kReplacement);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters)
    {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(kLead[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

bool IsValid(std::string_view text)
{
    while (!text.empty())
    {
        if (!TakeCharacter(text))
            return false;
    }
    return true;
}

size_t Length(std::string_view text)
{
    return Decode(text).size();
}

std::string Substring(std::string_view text, size_t first, size_t count)
{
    const std::u32string characters = Decode(text);
    // The test comes first because substr throws when `first` is past the end; a large `count` is
    // cut to what is left.
    return first < characters.size() ? Encode(std::u32string_view(characters).substr(first, count)) : std::string();
}
} // namespace cobalt::Utf8
