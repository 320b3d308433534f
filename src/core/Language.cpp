/*
 * Tells which language the player uses and how that language writes its numbers.
 */
#include "core/Language.h"

#include "core/Main.h"
#include "core/UserData.h"

namespace cobalt
{
int CurrentLanguage()
{
    return Main::m_UserData ? User().m_SelectedLanguageIndex : Language::English;
}

NumberMarks NumberMarksOf(int language)
{
    // With these marks 1234 stays "1234" and 12345 becomes "12.345".
    if (language == Language::Spanish)
        return {.group = ".", .decimal = ",", .minimumGroupingDigits = 2, .beforePercent = "\u00A0"};
    return {};
}

NumberMarks PlayerNumberMarks()
{
    return NumberMarksOf(CurrentLanguage());
}
} // namespace cobalt
