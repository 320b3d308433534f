#include "core/Language.h"

#include "core/Main.h"
#include "core/UserData.h"

namespace cobalt
{
int CurrentLanguage()
{
    return Main::m_UserData ? User().m_SelectedLanguageIndex : Language::English;
}
} // namespace cobalt
