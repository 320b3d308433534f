#pragma once

#include "battle/Arena.h"
#include "core/tables/GameTableManager.h"
#include "engine/animation/Animator.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
/// The arena, with a hero whose attack is 100 and whose skills are cast straight through the registry. The base's
/// gunner is away, so that only the skills strike, even once a cast has handed the base back.
class SkillArena : public Arena
{
protected:
    SkillArena()
    {
        base.m_Animator->SetActive(false);
        base.m_Stat->m_CurATK = 100;
        Main::m_MyStageSkillManager->UpdateWindow();
    }

    /// Casts the skill of that row at that level.
    void Cast(int index, int level)
    {
        Tables().Find_SKT_Table(index)->m_CurLevel = level;
        Main::m_MyStageSkillManager->UseSkill(index);
    }

    /// The seconds for which the skill of that row shows as running.
    static float ShownSeconds(int index) { return Tables().Find_SKT_Table(index)->m_LifeTime; }

    /// How many children of the stage's effect root carry a component of that kind.
    template <class T>
    static size_t Laid()
    {
        return Main::m_StageManager->m_StageAbnormalRoot->GetAllInChildren<T>().size();
    }
};
} // namespace cobalt
