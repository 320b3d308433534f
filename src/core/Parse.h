#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
/// The pieces between the separators, empty ones included. They are views of the text.
inline std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

/// Nothing unless the whole text is one finite decimal number of that type.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

/// An integer as a person writes it, with a sign and blanks around it allowed; nothing for any other text.
inline std::optional<int> TryParseInteger(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return TryParseNumber<int>(text);
}

/// Throws at any other text. What it throws does not quote the text, which may be a secret.
template <class Number>
Number ParseNumber(std::string_view text)
{
    if (const std::optional<Number> number = TryParseNumber<Number>(text))
        return *number;
    throw std::invalid_argument("a text is not the number that it should be");
}
} // namespace cobalt
