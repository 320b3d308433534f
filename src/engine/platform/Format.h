#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cobalt
{
/// One argument of a format text: an integer, a float, a double or a text. It does not own the text.
struct FormatArgument
{
    FormatArgument(std::integral auto number) : m_Value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : m_Value(number) {}
    FormatArgument(double number) : m_Value(number) {}
    FormatArgument(std::string_view text) : m_Value(text) {}

    std::variant<int64_t, float, double, std::string_view> m_Value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a format text. Numbers round half away from zero and ignore the locale.
///
///     {0}       as it is; a float to 7 significant digits, a double to 15
///     {0:N0}    1,234      with thousands separators, and that many decimals
///     {0:F2}    1234.50    with that many decimals
///     {0:00.0}  05.3       padded with zeros to the picture
///
/// "{{" and "}}" are braces. Throws on a malformed placeholder or one that has no argument, so what a player typed
/// must be an argument, never the format.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}
} // namespace cobalt
