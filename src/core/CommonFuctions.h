#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
class Button;

/// Small shared utilities: big-number texts, the names and sprites of grades, Unix time and the chat's word filter.
class CommonFuctions
{
public:
    // A big number is written in groups of four digits, each with its unit: 123456789 is "1B 2345A 6789", or
    // "1억 2345만 6789" in Korean. Zero is "0 ". What is past the last unit is "MAX", and what is no number is "?".

    static std::string GetMoneyString(double n);

    /// Cut to 10 characters, and with units for far larger numbers.
    static std::string GetMoneyStringDamage(double n);

    /// Without its lowest groups.
    static std::string GetMoneyStringMission(double n);

    // A grade outside its range counts as the nearest one.

    /// The frame sprite of a grade from 1 to 14.
    static std::string GetGradeBG(int grade);

    /// The star sprite of a grade from 0 to 10.
    static std::string GetGradeStar(int grade);
    static std::string GetGradeText(int grade);
    static std::string GetGradeTextForFieldBuff(int grade);

    // Outside their ranges these give an empty text, and the colour is white.

    static std::string GetSkillGradeText(int grade);
    static std::string GetRuneGradeName(int grade);
    static std::string GetGradeColor(int grade);
    static std::string GetElementWeaponFrameFileName(int element);
    static std::string GetElementSpriteFileName(int element);

    /// Greys the labels marked with a Trellis_ButtonDisableLink beneath a disabled button, and whitens them otherwise.
    static void ActiveSubBtnState(const Button& button);

    /// Whole seconds since 1970 began in UTC.
    static int64_t GetRealTimeSec();

    /// The seconds from midnight UTC to that hour of the day in Korea.
    static int GetKorTime(int hour);

    /// The Unix time of a Korean "yyyy-MM-dd HH:mm:ss", whose time of day may be left out. Throws on any other text.
    static int64_t strToTime(std::string_view text);

    /// Of a fixed series of round numbers, each times `scale`, the one nearest to `target`.
    static std::string AnalyticsNearValue(int64_t target, int scale);

    /// Whether the text holds a filter word, compared exactly.
    static bool isContainBadMent(std::string_view text);

    static const std::vector<std::string_view> m_BadmentList;
};
} // namespace cobalt
