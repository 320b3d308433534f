/*
 * Maps a skill's number to the component that carries it out, and passes rows, presses and resets
 * on. Entries keep their component behind a common base with two function pointers, so any skill
 * class can be fired alike. UpdateWindow hands out the rows, and the bar's slots then fire by
 * index through UseSkill.
 */
#include "skills/bar/MyStageSkillManager.h"

#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "progression/characters/MyCharWindow.h"
#include "skills/bar/SkillSlot.h"

namespace cobalt
{
void SkillEntry::SetData(SkillTable* row) const
{
    // Hold sets the component and both function pointers together, so a component that is present
    // means that the pointer can be called.
    if (m_Skill)
        m_SetData(*m_Skill, row);
}

void SkillEntry::UseSkill() const
{
    if (m_Skill)
        m_UseSkill(*m_Skill);
}

SkillEntry& MyStageSkillManager::Entry(int index)
{
    // Position must equal skill number, since index 45 has to reach m_Skill45. The array is a
    // temporary, but it holds addresses of members, so the returned reference outlives it.
    const std::array<SkillEntry*, kSkillCount> entries{
        &m_Skill0,  &m_Skill1,  &m_Skill2,  &m_Skill3,  &m_Skill4,  &m_Skill5,  &m_Skill6,  &m_Skill7,  &m_Skill8,
        &m_Skill9,  &m_Skill10, &m_Skill11, &m_Skill12, &m_Skill13, &m_Skill14, &m_Skill15, &m_Skill16, &m_Skill17,
        &m_Skill18, &m_Skill19, &m_Skill20, &m_Skill21, &m_Skill22, &m_Skill23, &m_Skill24, &m_Skill25, &m_Skill26,
        &m_Skill27, &m_Skill28, &m_Skill29, &m_Skill30, &m_Skill31, &m_Skill32, &m_Skill33, &m_Skill34, &m_Skill35,
        &m_Skill36, &m_Skill37, &m_Skill38, &m_Skill39, &m_Skill40, &m_Skill41, &m_Skill42, &m_Skill43, &m_Skill44,
        &m_Skill45, &m_Skill46, &m_Skill47, &m_Skill48, &m_Skill49, &m_Skill50, &m_Skill51, &m_Skill52, &m_Skill53,
        &m_Skill54, &m_Skill55, &m_Skill56, &m_Skill57, &m_Skill58, &m_Skill59, &m_Skill60, &m_Skill61, &m_Skill62,
        &m_Skill63, &m_Skill64, &m_Skill65, &m_Skill66, &m_Skill67, &m_Skill68, &m_Skill69, &m_Skill70, &m_Skill71,
        &m_Skill72, &m_Skill73, &m_Skill74, &m_Skill75, &m_Skill76, &m_Skill77, &m_Skill78, &m_Skill79, &m_Skill80,
        &m_Skill81, &m_Skill82, &m_Skill83, &m_Skill84, &m_Skill85, &m_Skill86, &m_Skill87};
    return *entries.at(index);
}

void MyStageSkillManager::UseSkill(int index)
{
    // The range is tested first because Entry throws: -1 and 88 are dropped here, while 0 to 87 go
    // through.
    if (index >= 0 && index < kSkillCount)
        Entry(index).UseSkill();
}

void MyStageSkillManager::UpdateWindow()
{
    // The smaller count bounds the loop, so a table of 90 rows binds 88 entries and one of 80
    // leaves the last 8 as they were.
    for (int i = 0; i < std::min(Tables().m_SKT.size(), kSkillCount); ++i)
        Entry(i).SetData(Tables().Find_SKT_Table(i));
}

void MyStageSkillManager::Reset()
{
    for (const auto& button : m_SkillSlot)
    {
        // A slot that was never given a skill has no row. Zero is enough to be ready, as a press
        // is refused only above zero.
        if (button->m_pSKT)
            button->m_pSKT->m_fLeftCoolTime = 0;
    }
}

void MyStageSkillManager::UpdateSkillAuttoToggle()
{
    for (const auto& button : m_SkillSlot)
    {
        // Hidden first, so a slot with no skill or no unit kind ends without a mark.
        button->m_AutoMarkObj->SetActive(false);
        if (button->m_pSKT && button->m_SlotIndex != SkillSlot::kNone)
            button->m_AutoMarkObj->SetActive(Main::m_MyCharWindow->m_AutoSkill.at(button->m_SlotIndex)->IsOn());
    }
}
} // namespace cobalt
