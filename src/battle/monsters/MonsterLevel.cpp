/*
 * Reads the level from wherever the running stage type keeps it; types without a level of their
 * own take the one in the current stage's row.
 */
#include "battle/monsters/MonsterLevel.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/tables/BattleTables.h"

namespace cobalt
{
int CurrentMonsterLevel()
{
    const StageManager& stage = *Main::m_StageManager;
    switch (stage.m_StageType)
    {
    case StageType::SpecialBoss:
        // m_CurSBT must already point to the boss being fought.
        return stage.m_CurSBT->m_CurClearLevel;
    case StageType::RubyDungeon:
        return stage.m_RubyDungeonCurLevel;
    case StageType::InfinityDungeon:
        return stage.m_InfinityDungeonCurLevel;
    case StageType::DefenceTower:
        return stage.m_DefenceTowerCurLevel;
    default:
        return stage.m_pSST->m_MonLevel;
    }
}
} // namespace cobalt
