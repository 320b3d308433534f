#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 and are measured and cut in characters. A broken sequence reads as U+FFFD.
namespace cobalt::Utf8
{
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
size_t Length(std::string_view text);

/// Up to `count` characters from character `first` on.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);
} // namespace cobalt::Utf8
