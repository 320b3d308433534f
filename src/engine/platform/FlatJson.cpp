/*
 * Builds the JSON text in one pass over the entries, appending to a single string. Keys and values
 * take the same quoting path, which copies a plain beginning in bulk and decodes the rest as
 * UTF-8. A key that occurs twice is written twice.
 */
#include "engine/platform/FlatJson.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Utf8.h"

namespace cobalt
{
namespace
{
void AppendUtf16Escapes(std::string& json, uint32_t character)
{
    constexpr uint32_t kFirstPaired = 0x10000;
    if (character < kFirstPaired)
    {
        json += fmt::format("\\u{:04X}", character);
        return;
    }
    AppendUtf16Escapes(json, 0xD800 + ((character - kFirstPaired) >> 10));
    AppendUtf16Escapes(json, 0xDC00 + (character & 0x3FF));
}

void AppendString(std::string& json, std::string_view text)
{
    // The two tables run in parallel: the index of a character in the first picks its escape
    // letter in the second.
    constexpr std::u32string_view kEscaped = U"\"\\\b\t\n\f\r";
    constexpr std::string_view kEscapes = "\"\\btnfr";

    json += '"';
    // Printable ASCII but for the quote and the backslash stands as it is, and most texts are nothing else.
    const size_t plain =
        std::ranges::find_if(text, [](char byte) { return byte < ' ' || byte > '~' || byte == '"' || byte == '\\'; }) -
        text.begin();
    json.append(text.substr(0, plain));
    text.remove_prefix(plain);
    for (const char32_t character : Utf8::Decode(text))
    {
        // Short escapes are tried first, since the control characters among them would also pass
        // the next test.
        if (const size_t escape = kEscaped.find(character); escape != std::u32string_view::npos)
            json += {'\\', kEscapes[escape]};
        else if (character < U' ' || character > U'~')
            AppendUtf16Escapes(json, character);
        else
            json += static_cast<char>(character);
    }
    json += '"';
}
} // namespace

std::string WriteFlatJson(const TextDictionary& dictionary)
{
    std::string json = "{";
    for (const auto& [key, value] : dictionary)
    {
        if (json.size() > 1)
            json += ',';
        AppendString(json, key);
        json += ':';
        if (value)
            AppendString(json, *value);
        else
            json += "null";
    }
    return json + '}';
}
} // namespace cobalt
