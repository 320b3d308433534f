/*
 * Counts down the time of a running skill in its slot. SetData fills the slot and starts the time,
 * Update lowers it and refreshes figure and gauge, and Clear frees the slot by resetting the
 * pointer that Update tests.
 */
#include "battle/hud/ActiveSkillSlot.h"

#include "battle/hud/StageWindow.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/tables/BattleTables.h"
#include "engine/platform/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace cobalt
{
void ActiveSkillSlot::SetData(SkillTable* skill)
{
    m_pSKT = skill;
    m_SkillIndex = skill->m_Index;
    m_MaxLifeTime = m_LifeTime = skill->m_LifeTime;
    ShowLocalized(*m_NameLabel, skill->m_Name);
    m_SkillSprite->SetSprite(skill->m_IconFileName);
    SetActive(true);
}

void ActiveSkillSlot::Clear()
{
    m_pSKT = nullptr;
    m_LifeTimeLabel->SetText("");
    SetActive(false);
}

void ActiveSkillSlot::Update()
{
    // The time stands still while the stage window is hidden.
    if (!m_pSKT || !Main::m_StageWindow->m_isVisible)
        return;
    m_LifeTime -= Time::Delta();
    if (m_LifeTime <= 0)
    {
        Clear();
        return;
    }
    m_LifeTimeLabel->SetText(Format("{0:F1}", m_LifeTime));
    // The gauge fills as time runs out: 2 of 8 seconds left give 0.75.
    m_LeftCoolTimeGauge->SetValue(1 - m_LifeTime / m_MaxLifeTime);
}
} // namespace cobalt
