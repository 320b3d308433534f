/*
 * Checks how numbers are punctuated in each language. The first test passes the marks in
 * explicitly and needs no game; the second goes through Format, which takes them from the current
 * player's language, and contrasts that with the big-number units.
 */
#include "core/CommonFuctions.h"
#include "core/Language.h"

#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace cobalt
{
TEST(NumberMarks, EachLanguageWritesNumbersAsItsReadersDo)
{
    const struct
    {
        int language;
        const char* few;       ///< 1234
        const char* many;      ///< 12345
        const char* millions;  ///< -1234567
        const char* decimals;  ///< 1234.25 to one decimal
        const char* grouped;   ///< 98765.4321 grouped, to two decimals
        const char* percent;   ///< 50 with its sign
        const char* countdown; ///< 5.25 seconds on the timer
    } cases[] = {
        {Language::Korean, "1,234", "12,345", "-1,234,567", "1234.3", "98,765.43", "50%", "05.3"},
        {Language::English, "1,234", "12,345", "-1,234,567", "1234.3", "98,765.43", "50%", "05.3"},
        {Language::Japanese, "1,234", "12,345", "-1,234,567", "1234.3", "98,765.43", "50%", "05.3"},
        {Language::SimplifiedChinese, "1,234", "12,345", "-1,234,567", "1234.3", "98,765.43", "50%", "05.3"},
        {Language::TraditionalChinese, "1,234", "12,345", "-1,234,567", "1234.3", "98,765.43", "50%", "05.3"},
        {Language::Spanish, "1234", "12.345", "-1.234.567", "1234,3", "98.765,43", "50\u00A0%", "05,3"},
    };
    for (const auto& row : cases)
    {
        const NumberMarks marks = NumberMarksOf(row.language);
        // Spanish leaves four digits ungrouped, so 1234 stays whole while 12345 becomes 12.345.
        EXPECT_EQ(FormatWith(marks, "{0:N0}", 1234), row.few) << row.language;
        EXPECT_EQ(FormatWith(marks, "{0:N0}", 12345.0), row.many) << row.language;
        EXPECT_EQ(FormatWith(marks, "{0:N0}", -1234567), row.millions) << row.language;
        // 1234.25 is exact in binary, so this is a true tie, and it rounds away from zero to
        // 1234.3.
        EXPECT_EQ(FormatWith(marks, "{0:F1}", 1234.25f), row.decimals) << row.language;
        EXPECT_EQ(FormatWith(marks, "{0:N2}", 98765.4321), row.grouped) << row.language;
        // The pattern's space before the sign is dropped in five languages and becomes a no-break
        // space in Spanish.
        EXPECT_EQ(FormatWith(marks, "{0:N0} %", 50), row.percent) << row.language;
        EXPECT_EQ(FormatWith(marks, "{0:00.0}", 5.25f), row.countdown) << row.language;
    }
}

TEST(NumberMarks, FollowThePlayersLanguageWhileTheBigNumbersKeepTheirUnits)
{
    TestGame game = TestGame::InLobby({.language = SystemLanguage::Spanish});
    EXPECT_EQ(Format("{0:N0}", 1234567), "1.234.567");
    // Spanish uses the lettered units, and the groups carry no marks: 12345 is one A (10,000) and
    // 2345.
    EXPECT_EQ(CommonFuctions::GetMoneyString(12345), "1A 2345");

    // Changing the index takes effect at the next call, without a restart.
    User().m_SelectedLanguageIndex = Language::Japanese;
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    User().m_SelectedLanguageIndex = Language::Korean;
    EXPECT_EQ(CommonFuctions::GetMoneyString(12345), "1만 2345");
}
} // namespace cobalt
