/*
 * Pins down the text and time helpers with tables of inputs and exact results. Tests whose results
 * depend on the player's language keep a TestGame alive and set the language before each call; the
 * others call the helpers directly.
 */
#include "core/CommonFuctions.h"

#include "game/TestGame.h"

#include <gtest/gtest.h>

#include <limits>

namespace cobalt
{
TEST(BigNumbers, AreWrittenInGroupsOfFourDigits)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr auto money = CommonFuctions::GetMoneyString;
    constexpr auto damage = CommonFuctions::GetMoneyStringDamage;
    constexpr auto mission = CommonFuctions::GetMoneyStringMission;
    // Fractions are cut, not rounded (9999.9 gives 9999), an empty group is left out (100000001
    // has no middle one), and a negative number repeats its sign on each group: -12345 becomes -1
    // and -2345.
    const struct
    {
        std::string (*write)(double);
        double number;
        const char* korean;
        // The letters follow the Korean units: A is 10^4, B is 10^8, C is 10^12 and D is 10^16.
        const char* english;
    } cases[] = {
        {money, 0.5, "0 ", "0 "},
        {money, 9999.9, "9999", "9999"},
        {money, 100000001, "1억 1", "1B 1"},
        {money, -12345, "-1만 -2345", "-1A -2345"},
        {money, 2e52, "MAX", "MAX"},
        {money, -kInfinity, "-MAX", "-MAX"},
        {damage, 123456789, "1억 2345만 6", "1B 2345A 6"},
        {damage, 123456789012, "1234억 5678", "1234B 5678"},
        {damage, 1.23456789e163, "MAX", "1234n 5678"},
        {damage, kInfinity, "MAX", "MAX"},
        {damage, std::numeric_limits<double>::quiet_NaN(), "?", "?"},
        {mission, 5, "5", "5"},
        {mission, 123456789, "1억", "1B"},
        {mission, 100000001, "1억", "1B"},
        {mission, 12345678901234568.0, "1경 2345조", "1D 2345C"},
    };
    const TestGame game;
    for (const auto& [write, number, korean, english] : cases)
    {
        // The language is read at each call, so one game serves both columns.
        User().m_SelectedLanguageIndex = Language::Korean;
        EXPECT_EQ(write(number), korean);
        User().m_SelectedLanguageIndex = Language::English;
        EXPECT_EQ(write(number), english);
    }
}

TEST(Grades, ASkillsAndARunesGradeTagAreInThePlayersLanguageAndColour)
{
    const TestGame game;
    for (const auto& [language, skill, rune] : {std::tuple{Language::Korean, "[59E6FF]SS급[-] ", "[AA9D8E]하급[-] "},
                                                {Language::English, "[59E6FF]SS rank[-] ", "[AA9D8E]Low[-] "},
                                                {Language::Japanese, "[59E6FF]SSランク[-] ", "[AA9D8E]下級[-] "}})
    {
        User().m_SelectedLanguageIndex = language;
        EXPECT_EQ(CommonFuctions::GetSkillGradeText(5), skill);
        EXPECT_EQ(CommonFuctions::GetRuneGradeName(1), rune);
    }
}

TEST(Grades, OutsideTheirRangeStillHaveAName)
{
    // Two fallbacks are in use: some lookups answer out-of-range input with a real grade, others
    // with an empty string. Skill grade 5 has a name, for instance, while 6 has none.
    EXPECT_EQ(CommonFuctions::GetGradeStar(0), "grade_1");
    EXPECT_EQ(CommonFuctions::GetGradeText(99), "SSS");
    EXPECT_EQ(CommonFuctions::GetGradeTextForFieldBuff(-1), "D");
    EXPECT_EQ(CommonFuctions::GetSkillGradeText(6), "");
    EXPECT_EQ(CommonFuctions::GetRuneGradeName(0), "");
    EXPECT_EQ(CommonFuctions::GetGradeColor(0), "FFFFFF");
    EXPECT_EQ(CommonFuctions::GetElementSpriteFileName(4), "rune_wind");
    EXPECT_EQ(CommonFuctions::GetElementSpriteFileName(5), "");
}

TEST(KoreanTime, CountsFromNineOClockOnTheFirstDayOf1970)
{
    EXPECT_EQ(CommonFuctions::strToTime("1970-01-01 09:00:59"), 59);
    // A date alone means midnight: 1709251200 for that day in UTC, less nine hours (32400), is
    // 1709218800.
    EXPECT_EQ(CommonFuctions::strToTime("2024-03-01"), 1709218800);
    // 2023 has no 29 February, and the date is refused instead of rolling over to 1 March.
    EXPECT_THROW(CommonFuctions::strToTime("2023-02-29 00:00:00"), std::invalid_argument);
}

TEST(AnalyticsNearValue, TakesTheFirstOfTwoEquallyNearSteps)
{
    // 150 lies 50 from both 100 and 200, and the lower step wins; 151 is 51 from one and 49 from
    // the other.
    EXPECT_EQ(CommonFuctions::AnalyticsNearValue(150, 10), "100");
    EXPECT_EQ(CommonFuctions::AnalyticsNearValue(151, 10), "200");
}

TEST(WordFilter, FindsAWordInsideAnotherButNotInCapitals)
{
    EXPECT_TRUE(CommonFuctions::isContainBadMent("bullshit!"));
    EXPECT_TRUE(CommonFuctions::isContainBadMent("이병신아"));
    EXPECT_FALSE(CommonFuctions::isContainBadMent("SHIT"));
    EXPECT_FALSE(CommonFuctions::isContainBadMent("good game"));
}
} // namespace cobalt
