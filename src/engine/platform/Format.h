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

/// How a language writes numbers: the marks that group thousands and begin the decimals, and what stands before a
/// percent sign.
struct NumberMarks
{
    std::string_view group = ",";
    std::string_view decimal = ".";
    /// Digits that the highest group must have before the whole number is grouped: with 2, 1234 stays as it is
    /// while 12345 and 1234567 are grouped.
    int minimumGroupingDigits = 1;
    std::string_view beforePercent;
};

/// Where `Format` finds the marks of the reader's language, asked at every call. The game points it at the
/// player's language; with none, or after a null, numbers are written with the default marks.
void SetNumberMarksSource(NumberMarks (*source)());

/// The marks that `Format` writes with now.
NumberMarks CurrentNumberMarks();

/// A number written with a point for its decimals and no groups ("-1234.5", "1E+20") in the marks given: the one
/// step through which every number that a reader sees passes.
std::string WithMarks(std::string_view plain, const NumberMarks& marks, bool grouped = false);

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments, const NumberMarks& marks);

/// Fills the placeholders of a format text. Numbers round half away from zero and take the marks of the reader's
/// language (`SetNumberMarksSource`); with the default marks:
///
///     {0}       as it is; a float to 7 significant digits, a double to 15
///     {0:N0}    1,234      with thousands separators, and that many decimals
///     {0:F2}    1234.50    with that many decimals
///     {0:00.0}  05.3       padded with zeros to the picture
///
/// A percent sign straight after a number, or after a space before it, is written as the language writes it
/// ("50%", "50 %"). "{{" and "}}" are braces. Throws on a malformed placeholder or one that has no argument, so
/// what a player typed must be an argument, never the format.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...},
                      CurrentNumberMarks());
}

/// The same with the marks given, whatever the reader's language.
template <class... Arguments>
std::string FormatWith(const NumberMarks& marks, std::string_view format, const Arguments&... arguments)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...}, marks);
}
} // namespace cobalt
