/*
 * Runs one button of the skill bar, from showing its skill to firing it. Update counts the cool
 * time down on the skill's row, refreshes the labels and masks, and presses the button itself when
 * automatic use is on. Hand and automatic presses share ClickBtn, so the same refusals apply to
 * both. SetData must supply a row before anything else has an effect.
 */
#include "skills/bar/SkillSlot.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/tables/BattleTables.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/platform/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
namespace
{
/// The type of mission and of quest that counts fired skills.
constexpr int kUseSkillMission = 12;
} // namespace

void SkillSlot::SetData(SkillTable* skill)
{
    m_pSKT = skill;
    m_SkillIndex = skill->m_Index;
    skill->m_LifeTime = 0;
    m_SkillSprite->SetSprite(skill->m_IconFileName);
    ShowLocalized(*m_SkillNameLabel, skill->m_Name);
    m_LevelLabel->SetText("");
    m_MpLabel->SetText(Format("{0}", skill->m_DefaultNeedMP));
    m_BtnObj->SetActive(true);
    m_LockObj->SetActive(false);
}

bool SkillSlot::HasMP() const
{
    // An exact match is enough: a cost of 30 can be paid with 30 MP.
    return m_pSKT->m_DefaultNeedMP <= Main::m_MyCharManager->m_Stat->m_CurMP;
}

void SkillSlot::ClickBtn()
{
    const StageManager& stage = *Main::m_StageManager;
    // The row is tested first because the later conditions read it. The unit cap is asked only of
    // slots that summon a unit.
    if (!m_pSKT || !stage.IsPlaying() || (m_SlotIndex != kNone && !stage.isUnitSpawnAble(m_SlotIndex)) ||
        m_pSKT->m_fLeftCoolTime > 0 || !HasMP())
        return;

    // The cool time starts before the skill runs, so a second press is refused from here on.
    m_pSKT->m_fLeftCoolTime = m_pSKT->GetCoolTime();
    Main::m_MissionManager->AddMissionCnt(kUseSkillMission, 1);
    Main::m_QuestWindow->AddQuestCnt(kUseSkillMission, 1);
    MyCharManager& base = *Main::m_MyCharManager;
    base.ShowSkillTalkBox(m_pSKT);
    Main::m_MyStageSkillManager->UseSkill(m_SkillIndex);
    // MP is paid after the skill has been used, and the gauge is redrawn only then so that it
    // shows the new amount.
    base.m_Stat->m_CurMP -= m_pSKT->m_DefaultNeedMP;
    Main::m_MyHPBar->UpdateMPGauge();
    m_MpLabel->SetText(Format("{0}", m_pSKT->m_DefaultNeedMP));
}

void SkillSlot::Update()
{
    const StageWindow& hud = *Main::m_StageWindow;
    // Both times stand still while the stage window is hidden, since the countdown lies below this
    // return.
    if (!m_pSKT || !hud.m_isVisible)
        return;
    SkillTable& skill = *m_pSKT;
    skill.m_fLeftCoolTime -= Time::Delta();
    skill.m_LifeTime -= Time::Delta();
    m_LifeTimeLabel->SetText(skill.m_LifeTime > 0 ? Format("{0:F1}", skill.m_LifeTime) : "");
    // The gauge shows the share still to wait: 2 seconds left of 8 gives 0.25.
    m_LeftCoolTimeGauge->SetValue(skill.m_fLeftCoolTime / skill.GetCoolTime());
    // Until the time falls below zero, the button, the MP mask and automatic use are left alone.
    // At exactly zero they wait for a later frame.
    if (skill.m_fLeftCoolTime >= 0)
        return;

    m_BtnObj->SetActive(HasMP());
    m_NoMPMaskObj->SetActive(!HasMP());
    if (m_SlotIndex != kNone && hud.m_AutoSpwanUnit.at(m_SlotIndex)->IsOn())
        ClickBtn();
}
} // namespace cobalt
