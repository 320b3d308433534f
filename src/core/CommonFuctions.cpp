/*
 * Turns amounts, grades and elements into display texts, colours and sprite names, beside small
 * helpers for time, button labels and the word filter. The three GetMoneyString functions differ
 * only in the style they hand to BigNumberText, which splits the number with Groups and takes its
 * units from the player's language. Lookups by grade or element mostly go through Nearest, which
 * clamps, or Numbered, which falls back to a default, so an odd index never reads past a table. No
 * function keeps state between calls.
 */
#include "core/CommonFuctions.h"

#include "core/ErrorList.h"
#include "core/Language.h"
#include "engine/platform/Format.h"
#include "engine/platform/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/framework/Trellis_IDManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

namespace cobalt
{
namespace
{
constexpr double kGroupSize = 10000;
// Korea is nine hours ahead of UTC and has no summer time, so one fixed offset serves the whole
// year.
constexpr int kKoreanOffsetSeconds = 9 * 3600;

/// The unit of each group of four digits, from the lowest up.
struct Units
{
    // The position in the row is the group's index, so each row starts with a blank: the lowest
    // group has no unit. UTF-32 makes each unit exactly one element.
    std::u32string_view korean;
    std::u32string_view letters;
};

// Thirteen units in either row, so numbers below 10^52 can be written.
constexpr Units kShortUnits{U" 만억조경해자양구간정재극", U" ABCDEFGHIJKL"};
// The 39 Korean units reach up to 10^156 and the 50 letters up to 10^200.
constexpr Units kLongUnits{U" 만억조경해자양구간정재극ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                           U" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw"};

struct BigNumberStyle
{
    Units units = kShortUnits;
    size_t maxLength = std::u32string::npos;
    bool dropsLowGroups = false;
};

/// From the lowest up; each keeps the number's sign.
std::vector<int> Groups(double n)
{
    // 123456789 gives 6789, 2345, 1. The division leaves a fraction, which the cast drops. An
    // infinite number would never fall below 1, so the caller must keep it out.
    std::vector<int> groups;
    for (; std::abs(n) >= 1; n /= kGroupSize)
        groups.push_back(static_cast<int>(std::fmod(n, kGroupSize)));
    return groups;
}

// The index of the lowest group to write. 123456789 has three filled groups, so two are dropped
// and "1B" is left. Fewer groups are dropped than are filled, so at least one filled group
// remains; with one filled group, or none, nothing is dropped.
size_t LowestMissionGroup(const std::vector<int>& groups)
{
    constexpr std::ptrdiff_t kMostDropped = 3;
    const auto filled = std::ranges::count_if(groups, [](int group) { return group != 0; });
    return std::clamp<std::ptrdiff_t>(filled - 1, 0, kMostDropped);
}

std::string BigNumberText(double n, const BigNumberStyle& style)
{
    // Must come first: a NaN fails every comparison, so it would yield no groups and read as zero.
    if (std::isnan(n))
        return "?";
    const std::u32string_view units = CurrentLanguage() == Language::Korean ? style.units.korean : style.units.letters;
    const std::vector<int> groups = std::isinf(n) ? std::vector<int>() : Groups(n);
    if (std::isinf(n) || groups.size() > units.size())
        return n < 0 ? "-MAX" : "MAX";

    std::u32string text;
    const size_t lowest = style.dropsLowGroups ? LowestMissionGroup(groups) : 0;
    // Runs from the highest group down to `lowest` itself. Empty groups are skipped with their
    // units, so 100000005 is "1B 5". Once the text is long enough the remaining groups cannot
    // show, and the loop stops.
    for (size_t i = groups.size(); i-- > lowest && text.size() < style.maxLength;)
    {
        if (groups[i] != 0)
            text += Utf8::Decode(std::to_string(groups[i])) + units[i] + U' ';
    }
    // Only a number between -1 and 1 gets here, since the highest group is never zero.
    if (text.empty())
        return "0 ";

    text.resize(std::min(text.size(), style.maxLength));
    // Takes off the separator and the lowest group's blank unit, or a blank on which the cut
    // ended.
    text.erase(text.find_last_not_of(U' ') + 1);
    return Utf8::Encode(text);
}

using Texts = std::initializer_list<const char*>;

std::string Nearest(int index, Texts texts)
{
    return texts.begin()[std::clamp(index, 0, static_cast<int>(texts.size()) - 1)];
}

/// The texts are numbered from `first`.
std::string Numbered(int number, int first, Texts texts, const char* otherwise = "")
{
    // The lower bound is tested first, so the subtraction cannot yield a negative index.
    return number >= first && number - first < std::ssize(texts) ? texts.begin()[number - first] : otherwise;
}

/// The grade's word in the player's language, in the grade's colour and followed by a space; from grade 1.
template <class Grade, size_t kCount>
std::string GradeTag(int grade, const std::array<Grade, kCount>& grades)
{
    if (grade < 1 || grade > int(kCount))
        return {};
    const auto& [color, message] = grades[size_t(grade - 1)];
    return Format("[{0}]{1}[-] ", color, ErrorList::GetErrorText(message));
}

std::string ElementSprite(const char* prefix, int element)
{
    // An unknown element stays an empty text instead of becoming a bare prefix.
    const std::string name = Numbered(element, 0, {"dark", "fire", "light", "water", "wind"});
    return name.empty() ? name : prefix + name;
}
} // namespace

const std::vector<std::string_view> CommonFuctions::m_BadmentList = {
    "시발",    "씨발",   "씨팔",     "ㅅㅂ", "병신",   "ㅂㅅ",   "개새끼", "개색기",     "지랄",  "좆",
    "존나",    "미친놈", "미친년",   "닥쳐", "꺼져",   "엿먹어", "느금마", "fuck",       "shit",  "bitch",
    "asshole", "死ね",   "くたばれ", "傻逼", "他妈的", "他媽的", "mierda", "gilipollas", "cabrón"};

std::string CommonFuctions::GetMoneyString(double n)
{
    return BigNumberText(n, {});
}

// 123456789 becomes "1B 2345A 6": the cut counts characters, blanks included, and may fall within
// a group.
std::string CommonFuctions::GetMoneyStringDamage(double n)
{
    return BigNumberText(n, {.units = kLongUnits, .maxLength = 10});
}

std::string CommonFuctions::GetMoneyStringMission(double n)
{
    return BigNumberText(n, {.dropsLowGroups = true});
}

// The bounds are tested upwards, so each case starts where the last one ended: 5 to 7 is wind, 8
// and 9 water, 10 fire, and anything above dark.
std::string CommonFuctions::GetGradeBG(int grade)
{
    if (grade <= 4)
        return "inframe1_light";
    if (grade <= 7)
        return "inframe1_wind";
    if (grade <= 9)
        return "inframe1_water";
    return grade == 10 ? "inframe1_fire" : "inframe1_dark";
}

std::string CommonFuctions::GetGradeStar(int grade)
{
    return "grade_" + std::to_string(std::clamp(grade, 1, 10));
}

std::string CommonFuctions::GetGradeText(int grade)
{
    return Nearest(grade, {"D", "D", "C", "C+", "B", "B+", "A", "A+", "S", "SS", "SSS"});
}

std::string CommonFuctions::GetGradeTextForFieldBuff(int grade)
{
    return Nearest(grade, {"D", "D", "C", "B", "A", "S", "A", "A+", "S", "SS", "SSS"});
}

std::string CommonFuctions::GetSkillGradeText(int grade)
{
    constexpr std::array kGrades{std::pair{"AA9D8E", Msg::SkillGradeC}, std::pair{"F89A4C", Msg::SkillGradeB},
                                 std::pair{"FFEF59", Msg::SkillGradeA}, std::pair{"FF5959", Msg::SkillGradeS},
                                 std::pair{"59E6FF", Msg::SkillGradeSS}};
    // Grade 4 takes the fourth pair and gives "[FF5959]", the word for S, then "[-] ".
    return GradeTag(grade, kGrades);
}

std::string CommonFuctions::GetRuneGradeName(int grade)
{
    constexpr std::array kGrades{std::pair{"AA9D8E", Msg::RuneGradeLow}, std::pair{"F89A4C", Msg::RuneGradeMiddle},
                                 std::pair{"FFEF59", Msg::RuneGradeHigh}};
    return GradeTag(grade, kGrades);
}

std::string CommonFuctions::GetGradeColor(int grade)
{
    // Grade 1 is the first colour and grade 11 the last; 0 and 12 are white.
    return Numbered(
        grade, 1,
        {"695346", "008D00", "0068CE", "EF6500", "A31AA9", "A80023", "00AEC4", "F1B200", "E000EC", "EE2C00", "F53400"},
        "FFFFFF");
}

std::string CommonFuctions::GetElementWeaponFrameFileName(int element)
{
    return ElementSprite("mainweapon_", element);
}

std::string CommonFuctions::GetElementSpriteFileName(int element)
{
    return ElementSprite("rune_", element);
}

// Colours the labels once, from the button's present state, so it has to be called again after the
// button is enabled or disabled.
void CommonFuctions::ActiveSubBtnState(const Button& button)
{
    for (const auto& link : button.GetNode().GetAllInChildren<Trellis_ButtonDisableLink>())
    {
        if (Label* label = link->GetNode().Get<Label>())
            label->SetColor(button.IsEnabled() ? Color{} : Color{128, 128, 128});
    }
}

int64_t CommonFuctions::GetRealTimeSec()
{
    return static_cast<int64_t>(Time::UtcNow());
}

// Hour 9 gives 0, and hour 0 gives -32400, which is 15:00 UTC on the day before. Callers must
// expect negative results.
int CommonFuctions::GetKorTime(int hour)
{
    return hour * 3600 - kKoreanOffsetSeconds;
}

int64_t CommonFuctions::strToTime(std::string_view text)
{
    using namespace std::chrono;

    // The time fields stay zero when the text has only a date, which then means midnight.
    unsigned y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    // The separators are matched without being stored, so `fields` counts numbers alone: 3 for a
    // date, 6 with a full time. The copy supplies the closing null that a string_view need not
    // have.
    const int fields =
        std::sscanf(std::string(text).c_str(), "%4u%*1[-/]%2u%*1[-/]%2u%*1[ T]%2u:%2u:%2u", &y, &m, &d, &hh, &mm, &ss);
    // ok() refuses days that the calendar lacks, such as 30 February.
    const year_month_day date{year(y), month(m), day(d)};
    if (fields < 3 || !date.ok() || hh > 23 || mm > 59 || ss > 59)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a date and time");
    // The digits are first taken as UTC and then moved back nine hours: "1970-01-01 09:00:00"
    // gives 0.
    const seconds time = sys_days(date).time_since_epoch() + hours(hh) + minutes(mm) + seconds(ss);
    return time.count() - kKoreanOffsetSeconds;
}

std::string CommonFuctions::AnalyticsNearValue(int64_t target, int scale)
{
    constexpr std::array<int64_t, 25> kSteps{
        1,         2,         5,         10,         20,         50,         100,        200,     500,
        1'000,     2'000,     5'000,     10'000,     20'000,     50'000,     100'000,    200'000, 500'000,
        1'000'000, 2'000'000, 5'000'000, 10'000'000, 20'000'000, 50'000'000, 100'000'000};
    // The product fits in 64 bits: the largest step times the largest int is about 2.1 * 10^17.
    const auto distance = [&](int64_t step) { return std::abs(static_cast<long double>(step * scale) - target); };
    // On a tie the earlier step wins: with scale 1, a target of 15 gives "10". A target of 0 gives
    // the scale itself, as the series starts at 1.
    return std::to_string(std::ranges::min(kSteps, {}, distance) * scale);
}

bool CommonFuctions::isContainBadMent(std::string_view text)
{
    // Finds a word inside a longer one too.
    return std::ranges::any_of(m_BadmentList, [&](std::string_view word) { return text.find(word) != text.npos; });
}
} // namespace cobalt
