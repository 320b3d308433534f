/*
 * Lists the passive skills beside a details panel and raises their levels for jewels. Cells and
 * panels keep pointers to the table rows, so a purchase writes the level into the row and the
 * views are then redrawn from it. A tap travels from a cell to the window, which moves the
 * selection frame, remembers the row and refills the details. Both buttons act on that remembered
 * row. Closing also makes the stage window refresh its skill list.
 */
#include "progression/learning/PassiveWindows.h"

#include "battle/hud/StageWindow.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/PlainWindow.h"

namespace cobalt
{
namespace
{
constexpr Color kStep{82, 184, 255, 255};
constexpr Color kFaintStep{82, 184, 255, 96};
constexpr float kStepOutline = 0.11f;
} // namespace

// Labels count from 0 and levels from 1, so label i tells of level i + 1: at level 3 the label at
// index 2 is bright. At level 0 the index sought is -1, so every label stays faint.
void ColourSteps(std::span<const Ref<Label>> labels, int level)
{
    for (size_t i = 0; i < labels.size(); ++i)
    {
        const bool current = int(i) == level - 1;
        labels[i]->SetColor(current ? kStep : kFaintStep);
        labels[i]->SetOutline(current ? kStepOutline : 0);
    }
}

void PassiveSkillListSlot::SetData(PassiveSkillTable& passive)
{
    // Set before UpdateWindow, which reads the level through it. The row is pointed to, not
    // copied, so it must outlive its use by the slot.
    m_pPST = &passive;
    m_SkillIndexLabel->SetText(Format("{0}", passive.m_Index));
    ShowMessage(*m_UnlockLvLabel, Msg::LevelTag, passive.m_NeedMyLevel);
    m_CharFaceSprite->SetSprite(passive.m_IconFileName);
    m_SkillNameLabel->SetText(passive.m_Name.Current());
    m_CharElementSprite->SetSprite(CommonFuctions::GetGradeBG(passive.m_inumgrade));
    m_CharGradeSprite->SetSprite(CommonFuctions::GetGradeStar(passive.m_istar));
    UpdateWindow();
}

// Redraws just the parts that depend on the level, so a purchase can refresh the cell without a
// new SetData. Level 0 blanks the level and shows the lock.
void PassiveSkillListSlot::UpdateWindow()
{
    const int level = m_pPST->m_CurLevel;
    if (level == 0)
        m_LevelLabel->SetText("");
    else
        ShowMessage(*m_LevelLabel, Msg::LevelTag, level);
    m_strGradeLabel->SetText(Format("{0}", CommonFuctions::GetGradeTextForFieldBuff(level)));
    m_Lockobj->SetActive(level == 0);
}

void PassiveSkillListSlot::ClickBtn()
{
    // A slot left at the Default type ignores the tap, as does one that has no row yet.
    if (m_PassiveSkillListSlotType == PassiveSkillListSlotType::PassiveSkillList && m_pPST)
        Main::m_MyPassiveSkillWindow->ClickSkillSlot(*this);
}

void PassiveSkillInfoSlot::SetData(const PassiveSkillTable& passive)
{
    m_pPST = &passive;
    m_SkillNameLabel->SetText(Format("{0}", passive.m_Name.Current()));
    m_SkillIconSprite->SetSprite(passive.m_IconFileName);
    for (size_t i = 0; i < m_SkillDescriptionLabel.size(); ++i)
    {
        const std::string grade = CommonFuctions::GetGradeTextForFieldBuff(int(i) + 1);
        m_SkillDescriptionLabel[i]->SetText(Format(ErrorList::GetErrorText(LearnMsg::GradePrefix), grade) + " " +
                                            passive.m_Description3.Current()[i]);
    }
    ColourSteps(m_SkillDescriptionLabel, passive.m_CurLevel);
    m_CurLevelLabel->SetText(LevelText(passive.m_CurLevel));
    m_NeedSkillLabel->SetText(NeedLevelText(passive.m_NeedMyLevel));
}

void MyPassiveSkillWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    // Rebuilt before the panel shows, so that levels changed while it was closed are up to date.
    UpdateSkillList();
    OpenPlainly(*this);
}

void MyPassiveSkillWindow::CloseWindow()
{
    if (!m_isVisible)
        return;
    Main::m_StageWindow->UpdateStageWindowSkillList();
    ClosePlainly(*this);
}

void MyPassiveSkillWindow::UpdateSkillList()
{
    m_SlotList.ClearList();
    for (PassiveSkillTable& passive : Tables().m_PST)
    {
        if (passive.m_isUse == 0)
            continue;
        PassiveSkillListSlot& slot = m_SlotList.GetEmptySlot();
        slot.m_PassiveSkillListSlotType = PassiveSkillListSlotType::PassiveSkillList;
        slot.SetData(passive);
        slot.m_UseMarkObj->SetActive(false);
        // The exchange lets just the first row in use select itself, once in the window's life;
        // later rebuilds keep the player's choice. It follows SetData because ClickSkillSlot
        // dereferences the slot's row.
        if (std::exchange(m_FirstUpdate, false))
            ClickSkillSlot(slot);
    }
    m_SlotList.m_Grid->Reposition();
}

void MyPassiveSkillWindow::ClickSkillSlot(PassiveSkillListSlot& slot)
{
    MoveSelectionFrame(m_LastClickPassiveSkillListSlot, slot, &PassiveSkillListSlot::m_SelectedFrameObj);
    UpdateSkillInfo(*slot.m_pPST);
}

void MyPassiveSkillWindow::UpdateSkillInfo(PassiveSkillTable& passive)
{
    m_pCurPST = &passive;
    m_CurPassiveSkillSlot->SetData(passive);
    m_PassiveSkillInfoSlot->SetData(passive);
    LearnButtons{m_SkillbuybtnObj, m_BuyNeedRubyLabel, m_SkilllevelupbtnObj, m_LevelUpNeedRubyLabel}.Show(
        passive.m_CurLevel, kMaxLevel, passive.m_iNeedRuby3);
}

void MyPassiveSkillWindow::ClickBuyBtn()
{
    // The level goes in by reference, so Learn raises it in the row itself. Learning pays price 0,
    // for the step from 0 to 1. When it refuses, nothing is redrawn.
    if (!m_pCurPST || !Learn({m_pCurPST->m_CurLevel, kMaxLevel, m_pCurPST->m_iNeedRuby3}, m_pCurPST->m_NeedMyLevel))
        return;
    UpdateSkillInfo(*m_pCurPST);
    m_LastClickPassiveSkillListSlot->UpdateWindow();
}

void MyPassiveSkillWindow::ClickLevelUpBtn()
{
    // A skill at level 2 pays price 2 to reach 3; the player level is not asked for again.
    if (!m_pCurPST || !LevelUp({m_pCurPST->m_CurLevel, kMaxLevel, m_pCurPST->m_iNeedRuby3}))
        return;
    UpdateSkillInfo(*m_pCurPST);
    m_LastClickPassiveSkillListSlot->UpdateWindow();
}
} // namespace cobalt
