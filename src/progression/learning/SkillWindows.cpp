/*
 * Runs the windows of the active skills: one that learns, levels and decks them, and two that show
 * fixed sets of skills. Cells and info panels point at the skill table's rows, so a level bought
 * in the row shows as soon as they are redrawn. In the main window a tap picks the skill that the
 * purchase and deck buttons act on. Deck entries go into the user data at once, whereas the chosen
 * deck number is stored on closing, before the stage window refreshes.
 */
#include "progression/learning/SkillWindows.h"

#include "battle/hud/StageWindow.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/framework/PlainWindow.h"

namespace cobalt
{
void SkillListSlot::SetData(SkillTable& skill)
{
    // UpdateWindow, called last, reads the row through this pointer, so it has to be set first.
    m_pSKT = &skill;
    ShowMessage(*m_UnlockLvLabel, Msg::LevelTag, skill.m_NeedMyLevel);
    m_CharFaceSprite->SetSprite(skill.m_IconFileName);
    m_SkillNameLabel->SetText(skill.m_Name.Current());
    m_CharGradeSprite->SetSprite(CommonFuctions::GetGradeStar(skill.m_istar));
    m_strGradeLabel->SetText(skill.m_strstrgrade);
    UpdateWindow();
}

void SkillListSlot::UpdateWindow()
{
    const SkillTable& skill = *m_pSKT;
    // The index label carries the drop level, not the row's index, and is blank while that level
    // is 0.
    m_SkillIndexLabel->SetText(
        skill.m_CurSpawnLevel != 0 ? Format(ErrorList::GetErrorText(Msg::SkillDropLevel), skill.m_CurSpawnLevel) : "");
    if (skill.m_CurLevel == 0)
        m_LevelLabel->SetText("");
    else
        ShowMessage(*m_LevelLabel, Msg::LevelTag, skill.m_CurLevel);
    m_Lockobj->SetActive(skill.m_CurLevel == 0);
}

void SkillListSlot::ClickBtn()
{
    // Only cells marked as belonging to the list pass the tap on; a deck cell or one without a row
    // does nothing.
    if (m_SkillListSlotType == SkillListSlotType::SkillList && m_pSKT)
        Main::m_MySkillSettingWindow->ClickSkillSlot(*this);
}

void SkillInfoSlot::SetData(const SkillTable& skill)
{
    m_pSKT = &skill;
    m_SkillNameLabel->SetText(Format("{0}", skill.m_Name.Current()));
    m_SkillIconSprite->SetSprite(skill.m_IconFileName);
    const StepTexts& descriptions = skill.m_Description3.Current();
    for (size_t i = 0; i < m_SkillDescriptionLabel.size(); ++i)
    {
        // Line i tells of level i + 1, so the first line is headed by the tag of level 1 in
        // brackets, with the text on the line below.
        const std::string prefix = m_isRubySkill ? "" : "[" + LevelTagText(int(i) + 1) + "] \n";
        m_SkillDescriptionLabel[i]->SetText(prefix + descriptions[i]);
        // At level 0 no line matches, and all take the fainter colour.
        m_SkillDescriptionLabel[i]->SetColor(int(i) + 1 == skill.m_CurLevel ? kCurrentStep : kOtherStep);
    }
    // One number serves both kinds of skill: the flag only changes whether it is worded as jewels
    // or as MP.
    m_NeedMPLabel->SetText(
        Format(ErrorList::GetErrorText(m_isRubySkill ? LearnMsg::JewelCost : LearnMsg::MPCost), skill.m_DefaultNeedMP));
    m_CurLevelLabel->SetText(LevelText(skill.m_CurLevel));
    m_CoolTimeLabel->SetText(Format(ErrorList::GetErrorText(LearnMsg::CoolTime), skill.GetCoolTime()));
    m_NeedSkillLabel->SetText(NeedLevelText(skill.m_NeedMyLevel));
}

void MySkillSettingWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    if (m_FirstOpenWindow)
    {
        // A saved index outside 0 to 6 is pulled to the nearest end, since it picks both the deck
        // and its toggle.
        m_SelectDeckIndex = std::clamp(User().m_SelectedSkillDeckIndex, 0, Decks::kDecks - 1);
        ClickSkillDeck(m_SelectDeckIndex);
        m_DeckSlotToggle[size_t(m_SelectDeckIndex)]->SetOn(true);
    }
    UpdateSkillList();
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void MySkillSettingWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;
    // Stored before the stage window refreshes, so that a refresh reading the user data finds the
    // new deck.
    User().m_SelectedSkillDeckIndex = m_SelectDeckIndex;
    Main::m_StageWindow->UpdateStageWindowSkillList();
    m_PanelShowManager->Hide();
}

void MySkillSettingWindow::UpdateSkillList()
{
    m_SlotList.ClearList();
    for (SkillTable& skill : Tables().m_SKT)
    {
        // Rows not in use get no cell, so a cell's place in the list need not match its row in the
        // table.
        if (skill.m_isUse == 0)
            continue;
        SkillListSlot& slot = m_SlotList.GetEmptySlot();
        slot.m_SkillListSlotType = SkillListSlotType::SkillList;
        slot.SetData(skill);
        slot.m_UseMarkObj->SetActive(false);
        // Runs for the first listed skill once only. The slot already has its row by now, which
        // ClickSkillSlot needs.
        if (std::exchange(m_FirstUpdate, false))
            ClickSkillSlot(slot);
    }
    m_SlotList.m_Grid->Reposition();
}

void MySkillSettingWindow::ClickSkillSlot(SkillListSlot& slot)
{
    MoveSelectionFrame(m_LastClickSkillListSlot, slot, &SkillListSlot::m_SelectedFrameObj);
    UpdateSkillInfo(*slot.m_pSKT);
}

void MySkillSettingWindow::UpdateSkillInfo(SkillTable& skill)
{
    // From here on the buy, level-up, drop and deck buttons all act on this row.
    m_pCurSKT = &skill;
    m_SkillInfoSlot->SetData(skill);
    LearnButtons{m_SkillbuybtnObj, m_BuyNeedRubyLabel, m_SkilllevelupbtnObj, m_LevelUpNeedRubyLabel}.Show(
        skill.m_CurLevel, kMaxLevel, skill.m_iNeedRuby3);
}

void MySkillSettingWindow::RefreshSelected()
{
    UpdateSkillInfo(*m_pCurSKT);
    if (m_LastClickSkillListSlot)
        m_LastClickSkillListSlot->UpdateWindow();
}

void MySkillSettingWindow::ClickBuyBtn()
{
    // Learn writes through the reference to the row's level, so the redraw that follows shows the
    // new level and the price of the next step.
    if (m_pCurSKT && Learn({m_pCurSKT->m_CurLevel, kMaxLevel, m_pCurSKT->m_iNeedRuby3}, m_pCurSKT->m_NeedMyLevel))
        RefreshSelected();
}

void MySkillSettingWindow::ClickLevelUpBtn()
{
    if (m_pCurSKT && LevelUp({m_pCurSKT->m_CurLevel, kMaxLevel, m_pCurSKT->m_iNeedRuby3}))
        RefreshSelected();
}

void MySkillSettingWindow::ClickDropPerUpBtn()
{
    // Pay either takes the whole 10000 jewels or refuses and takes nothing, so the drop level
    // moves only once it is paid for.
    if (!m_pCurSKT || !Pay(kDropStepPrice, Purse::Jewel))
        return;
    ++m_pCurSKT->m_CurSpawnLevel;
    // The drop level shows in the cell but not in the details panel, so the cell alone is redrawn.
    if (m_LastClickSkillListSlot)
        m_LastClickSkillListSlot->UpdateWindow();
}

void MySkillSettingWindow::ClickSkillDeck(int deck)
{
    m_SelectDeckIndex = deck;
    // The entries hold row numbers of the skill table, and -1 hides the cell. Deck 1 reads entries
    // 10 to 15.
    Decks::Show(User().m_SkillDeckList, deck, m_SkillList, Tables().m_SKT);
}

void MySkillSettingWindow::ClickSkillSettingBtn(int entry)
{
    // PutAndShow fills the deck's cell itself; the list is rebuilt only when the skill went in.
    if (m_pCurSKT && Decks::PutAndShow(User().m_SkillDeckList, m_SelectDeckIndex, entry, *m_pCurSKT, m_SkillList))
        UpdateSkillList();
}

void SkillInfoWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateWindow();
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void SkillInfoWindow::UpdateWindow()
{
    // The panel's position is the key looked up, 0 to 3. Each result is dereferenced, so the table
    // must have those four rows.
    for (size_t i = 0; i < m_SkillInfoSlot.size(); ++i)
        m_SkillInfoSlot[i]->SetData(*Tables().Find_SKT_Table(int(i)));
}

void SkillInfoWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void DefaultSkillWindow::OpenWindow()
{
    // Refilled at each call, so the levels shown are those of the moment of opening.
    UpdateWindow();
    OpenPlainly(*this);
}

void DefaultSkillWindow::UpdateWindow()
{
    // Six panels counted from 77 give the keys 77 to 82, all of which the table must hold.
    for (size_t i = 0; i < m_SkillInfoSlot.size(); ++i)
        m_SkillInfoSlot[i]->SetData(*Tables().Find_SKT_Table(kFirstSkill + int(i)));
}

void DefaultSkillWindow::CloseWindow()
{
    ClosePlainly(*this);
}
} // namespace cobalt
