/*
 * Fires a held skill once, by a press or by the automatic timer, and then hides itself. SetData
 * arms the slot, and m_isActive keeps an empty one from firing.
 */
#include "skills/bar/SkillSlot_Chest.h"

#include "battle/hud/HudTiming.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/tables/BattleTables.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
void SkillSlot_Chest::SetData(SkillTable* skill)
{
    m_pSKT = skill;
    m_SkillIndex = skill->m_Index;
    skill->m_LifeTime = 0;
    m_SkillSprite->SetSprite(skill->m_IconFileName);
    ShowLocalized(*m_SkillNameLabel, skill->m_Name);
    m_isActive = true;
    m_ActiveRoot->SetActive(true);
    m_BtnObj->SetActive(true);
}

void SkillSlot_Chest::ClickBtn()
{
    if (!m_isActive || !Main::m_StageManager->IsPlaying())
        return;
    Main::m_MyStageSkillManager->UseSkill(m_SkillIndex);
    // Disarming after the use is what limits the skill to one shot until SetData arms the slot
    // again.
    Disable();
}

void SkillSlot_Chest::Disable()
{
    m_isActive = false;
    m_ActiveRoot->SetActive(false);
}

void SkillSlot_Chest::Update()
{
    // The order matters: the timer is consulted only while the stage plays, but whether or not the
    // toggle is on.
    if (Main::m_StageManager->IsPlaying() && RefreshIsDue(m_fAutoUpdateLeftTime, kAutoUseSeconds) &&
        Main::m_StageWindow->m_AutoUseRandomSkillToggle->IsOn())
        ClickBtn();
}
} // namespace cobalt
