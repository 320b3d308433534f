/*
 * Pins the text that Format and FormatWith produce for placeholders, number formats and locale
 * marks. Format uses a comma and a point; FormatWith takes its marks from a NumberMarks. Malformed
 * formats throw instead of yielding partial text.
 */
#include "engine/platform/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace cobalt
{
TEST(Format, FillsPlaceholdersInAnyOrderAndLeavesArgumentsAlone)
{
    // Filling is a single pass: the "{0}" that comes in as an argument is not expanded again, and
    // doubled braces stand for one.
    EXPECT_EQ(Format("{1} {0}{{{0}}}", 7, std::string("{0}")), "{0} 7{7}");
    EXPECT_EQ(Format("Lv.{0} {1}", size_t{3}, "Boss", "unused"), "Lv.3 Boss");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, WritesNumbersRoundedHalfAwayFromZero)
{
    // Rounding works on the decimal a number reads as, not on its binary value: 2.675 is stored
    // slightly below that, yet gives 2.68. A result that rounds to zero loses its minus sign, and
    // the smallest int64_t is included because its magnitude does not fit the type.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{0}", 0.1f * 3), "0.3"},
        {Format("{0}", 0.1 + 0.2), "0.3"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", 1e20), "1E+20"},
        {Format("{0:N0}", 0), "0"},
        {Format("{0:N0}", -123456), "-123,456"},
        {Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N0}", -2.5f), "-3"},
        {Format("{0:N0}", 1e18), "1,000,000,000,000,000,000"},
        {Format("{0:F1}", 4), "4.0"},
        {Format("{0:F1}", -0.0004), "0.0"},
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F2}", 0.005f), "0.01"},
        {Format("{0:00.0}", 5.25f), "05.3"},
        {Format("{0:00.0}", 99.96), "100.0"},
        {Format("{0:F1}", -std::numeric_limits<double>::infinity()), "-Infinity"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Format, WritesEveryNumberWithTheMarksItIsGiven)
{
    // Two minimum grouping digits mean that a separator needs two digits before it: 1234 stays
    // whole, 12345 becomes 12'345. Only the N formats group at all.
    const NumberMarks marks{.group = "'", .decimal = "·", .minimumGroupingDigits = 2, .beforePercent = "_"};
    const std::pair<std::string, std::string_view> cases[] = {
        {FormatWith(marks, "{0:N0}", 1234), "1234"},
        {FormatWith(marks, "{0:N0}", -12345), "-12'345"},
        {FormatWith(marks, "{0:N2}", 1234567.125), "1'234'567·13"},
        {FormatWith(marks, "{0:F1}", 12345.25f), "12345·3"},
        {FormatWith(marks, "{0:00.0}", 5.25f), "05·3"},
        {FormatWith(marks, "{0}", 0.5), "0·5"},
        {FormatWith(marks, "{0}", 1.5e20), "1·5E+20"},
        {FormatWith(marks, "{0}", 12345), "12345"},
        // Whichever way the format writes it, a percent after a number reads as the marks have it; after a text,
        // it is left as it stands.
        {FormatWith(marks, "{0}% {1:N0} % {2}\u00A0%!", 5, 50.4, 7), "5_% 50_% 7_%!"},
        {FormatWith(marks, "{0}% {0} %", "x"), "x% x %"},
        {FormatWith(marks, "100% {{0}}%", 1), "100% {0}%"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Format, RefusesAMalformedPlaceholder)
{
    // There is one argument, so "{1}" is well formed but points past the end.
    for (const char* format : {"{", "}", "{}", "{1}", "{0x}", "{0:}", "{0:Q}", "{0:0.0.0}", "{-1}"})
        EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
}
} // namespace cobalt
