/*
 * Marks the cast as running, then calls the chosen hero buff through its member pointer.
 */
#include "skills/buffs/BuffSteps.h"

#include "battle/base/MyCharManager.h"
#include "core/Main.h"

namespace cobalt
{
void RunHeroBuff(const SkillCast& cast, HeroBuff buff, float seconds, float value, bool listInHud)
{
    cast.ShowAsRunning(seconds, listInHud);
    (Main::m_MyCharManager->*buff)(seconds, value);
}
} // namespace cobalt
