/*
 * Fills format texts and lays out numbers in decimal. FormatList scans the text and gives each
 * placeholder to Fill, which parses the index and style and lets Writer turn the argument into
 * text. Styled numbers and integers go through Decimal and Fixed, and WithMarks then puts in the
 * language's marks. The one shared state is the pointer to the source of the marks, which
 * CurrentNumberMarks asks on each call.
 */
#include "engine/platform/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace cobalt
{
namespace
{
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// How a number is laid out in fixed notation.
struct NumberStyle
{
    int minWholeDigits = 1;
    int decimals = 0;
    bool grouped = false;
};

/// A number as decimal digits, so that rounding sees 2.675 and not the binary value just beneath it.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int wholeDigits = 0; ///< How many of the digits stand before the point; may be negative or past their end.
};

Decimal ToDecimal(int64_t number)
{
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // lowest int64_t.
    std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    const int length = static_cast<int>(digits.size());
    return {number < 0, std::move(digits), length};
}

Decimal ToDecimal(double number, int significantDigits)
{
    // Scientific notation yields the digits and the place of the point together: 1234.5 to 7
    // digits is "1.234500e+03", so "1234500" with 4 whole digits. 0.05 has -1 whole digits, for
    // the zero after its point.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const size_t exponent = text.find('e');
    return {number < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
}

// Needs a digit other than 9 to take the carry, which the spare zero from Fixed provides: "0199"
// becomes "0200".
void AddOne(std::string& digits)
{
    const size_t last = digits.find_last_not_of('9');
    ++digits[last];
    std::fill(digits.begin() + last + 1, digits.end(), '0');
}

std::string Fixed(const Decimal& number, const NumberStyle& style)
{
    // One spare zero in front takes a carry.
    const int padding = std::max(style.minWholeDigits - number.wholeDigits, 0) + 1;
    // With two decimals, 2.675 becomes "02675000" with `whole` at 2, is cut to "02675", and rounds
    // to "0268". Losing the spare zero and gaining the point makes it "2.68".
    size_t whole = padding + number.wholeDigits;
    std::string digits = std::string(padding, '0') + number.digits;
    // Cuts or fills to one digit past the decimals wanted. That digit alone decides the rounding,
    // and as the sign is kept apart, halves go away from zero.
    digits.resize(whole + style.decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp)
        AddOne(digits);
    // Removes just the spare zero, so the padding of a picture such as "00.0" stays. After a carry
    // into it, as when 9.99 becomes 10.0, there is none to remove.
    if (digits.front() == '0')
    {
        digits.erase(0, 1);
        --whole;
    }

    // A negative number that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (style.decimals > 0)
        digits.insert(whole, 1, '.');
    return number.negative && !isZero ? '-' + digits : digits;
}

std::optional<NumberStyle> ParseStyle(std::string_view text)
{
    if (text.size() == 2 && (text[0] == 'N' || text[0] == 'F') && text[1] >= '0' && text[1] <= '9')
        return NumberStyle{.decimals = text[1] - '0', .grouped = text[0] == 'N'};

    // Anything else must be a picture of zeros: "00.0" means two whole digits and one decimal. The
    // min keeps substr in range when there is no point.
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
    if (whole.empty() || whole.find_first_not_of('0') != text.npos || decimals.find_first_not_of('0') != text.npos)
        return std::nullopt;
    return NumberStyle{.minWholeDigits = static_cast<int>(whole.size()), .decimals = static_cast<int>(decimals.size())};
}

/// Writes an argument of any kind.
struct Writer
{
    std::optional<NumberStyle> style;
    const NumberMarks& marks;

    // A text ignores the style, yet Fill has parsed it by then, so a malformed style fails for
    // texts too.
    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(int64_t number) const { return Marked(Fixed(ToDecimal(number), Style())); }
    std::string operator()(float number) const { return Real(number, kFloatDigits); }
    std::string operator()(double number) const { return Real(number, kDoubleDigits); }

    NumberStyle Style() const { return style.value_or(NumberStyle{}); }
    std::string Marked(std::string_view plain) const { return WithMarks(plain, marks, Style().grouped); }

    std::string Real(double number, int significantDigits) const
    {
        if (std::isnan(number))
            return "NaN";
        if (std::isinf(number))
            return number < 0 ? "-Infinity" : "Infinity";
        if (style)
            return Marked(Fixed(ToDecimal(number, significantDigits), *style));
        // Zero is written apart, as negative zero would otherwise come out as "-0".
        return number == 0 ? "0" : Marked(fmt::format("{:.{}G}", number, significantDigits));
    }
};

NumberMarks (*g_MarksSource)() = nullptr;

struct Filled
{
    std::string text;
    bool isNumber = false;
};

/// The text for what stands between a pair of braces, or nothing when that is malformed.
std::optional<Filled> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                           const NumberMarks& marks)
{
    // Without a colon this is the whole placeholder, and the comparison of sizes below then finds
    // no style. "{0:}" does have one, an empty one, and is malformed.
    const std::string_view position = placeholder.substr(0, placeholder.find(':'));
    size_t index = 0;
    const auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), index);
    // The index must fill its part completely, so "{}", "{ 0}" and "{0x}" are all refused.
    if (error != std::errc{} || end != position.data() + position.size() || index >= arguments.size())
        return std::nullopt;

    Writer writer{.marks = marks};
    if (position.size() < placeholder.size())
    {
        writer.style = ParseStyle(placeholder.substr(position.size() + 1));
        if (!writer.style)
            return std::nullopt;
    }
    const auto& argument = arguments[index].m_Value;
    return Filled{std::visit(writer, argument), !std::holds_alternative<std::string_view>(argument)};
}
} // namespace

void SetNumberMarksSource(NumberMarks (*source)())
{
    g_MarksSource = source;
}

NumberMarks CurrentNumberMarks()
{
    return g_MarksSource ? g_MarksSource() : NumberMarks{};
}

std::string WithMarks(std::string_view plain, const NumberMarks& marks, bool grouped)
{
    const size_t first = plain.starts_with('-') ? 1 : 0;
    const size_t wholeEnd = std::min(plain.find_first_not_of("0123456789", first), plain.size());
    std::string text(plain.substr(0, first));
    const size_t wholeDigits = wholeEnd - first;
    // A minimum of 1 groups from four digits on, a minimum of 2 from five. Lower values count as
    // 1.
    const bool groups = grouped && wholeDigits >= size_t(3 + std::max(marks.minimumGroupingDigits, 1));
    for (size_t i = first; i < wholeEnd; ++i)
    {
        // A mark goes in wherever the digits still to come are a multiple of three: in 1234567,
        // before the 2 and before the 5.
        if (groups && i > first && (wholeEnd - i) % 3 == 0)
            text += marks.group;
        text += plain[i];
    }
    // What follows the whole digits is copied but for the point, so an exponent such as "E+20"
    // stays as it is.
    std::string_view rest = plain.substr(wholeEnd);
    if (rest.starts_with('.'))
    {
        text += marks.decimal;
        rest.remove_prefix(1);
    }
    return text += rest;
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments, const NumberMarks& marks)
{
    // A percent sign after a number, as the format text may write it.
    constexpr std::string_view kPercents[] = {"%", " %", "\u00A0%"};
    std::string text;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c != '{' && c != '}')
        {
            text += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == c)
        {
            text += format[++i];
            continue;
        }

        // A single closing brace has no partner to look for and ends in the exception, as does an
        // opening brace that is not closed.
        const size_t close = c == '{' ? format.find('}', i) : format.npos;
        const auto filled =
            close == format.npos ? std::nullopt : Fill(format.substr(i + 1, close - i - 1), arguments, marks);
        if (!filled)
            throw std::invalid_argument("bad placeholder in the format text \"" + std::string(format) + "\"");
        // The filled text is not scanned again, so braces inside an argument come out unchanged.
        text += filled->text;
        i = close;
        if (!filled->isNumber)
            continue;

        const std::string_view after = format.substr(close + 1);
        for (const std::string_view percent : kPercents)
        {
            if (after.starts_with(percent))
            {
                text += marks.beforePercent;
                text += '%';
                // `i` stands on the closing brace, and the loop's own step leaves it. Adding the
                // size in bytes skips the percent sign and its space, which were just written in
                // the language's way.
                i += percent.size();
                break;
            }
        }
    }
    return text;
}
} // namespace cobalt
