#include "core/Language.h"

namespace cobalt
{
namespace
{
int g_Language = Language::English;
}

int CurrentLanguage()
{
    return g_Language;
}

void SetCurrentLanguage(int language)
{
    g_Language = language;
}
} // namespace cobalt
