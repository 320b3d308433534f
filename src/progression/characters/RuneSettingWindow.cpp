/*
 * Moves runes between the player's stock and the decks of one character. Opening binds a character
 * row and builds the list on the first visit. A click on a list cell then sets the current rune,
 * and a click on a deck position moves one copy of it from the stock into the character's own rune
 * list. Such a change ends by recomputing the stats and refilling the deck cells. A rune row and
 * its list cell point at each other, so a change of stock can refresh that one cell.
 */
#include "progression/characters/RuneSettingWindow.h"

#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/PlayerTypes.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/CharTexts.h"
#include "progression/characters/MyCharWindow.h"

namespace cobalt
{
namespace
{
constexpr int kFillerCells = 11;
constexpr int kRuneTutorial = 8;
constexpr int kPlaceMission = 36;
constexpr int kStatTypes = 6;
} // namespace

void RuneListSlot::SetData(int rune)
{
    if (rune == -1)
    {
        m_pRNT = nullptr;
        SetActive(false);
        return;
    }
    m_pRNT = Tables().Find_RNT_Table(rune);
    SetActive(true);
    const RuneTable& row = *m_pRNT;
    // The stat type is added to a text number, so just 0 to 5 may pass: type 2 takes the text at
    // AddedLevel + 2, and a type outside the range leaves that label empty.
    const bool known = row.m_Type >= 0 && row.m_Type < kStatTypes;
    ShowStackCell(
        {*m_CharFaceSprite, m_FrameSprite, *m_RuneNameLabel, *m_strGradeLabel, *m_CntLabel, *m_AddLvValueLabel},
        {row.m_IconFileName, row.m_GradeIndex, row.m_Name.Current(), row.m_strGrade,
         known ? Format(ErrorList::GetErrorText(CharText::AddedLevel + row.m_Type), row.m_AddLv) : ""});
    UpdateWindow();
}

void RuneListSlot::UpdateWindow()
{
    if (m_RuneListSlotType != RuneListSlotType::RuneList || !m_pRNT)
        return;
    ShowStock(*m_CntLabel, *m_LockObj, m_pRNT->m_HaveCnt);
}

void RuneListSlot::ClickBtn()
{
    if (m_RuneListSlotType == RuneListSlotType::RuneList && m_pRNT && m_pRNT->m_HaveCnt > 0)
        Main::m_RuneSettingWindow->ClickRuneSlot(*this);
}

// A character's decks lie in one flat list, five entries each: deck 2, slot 3 is entry 2 * 5 + 3 =
// 13. The result refers to the stored entry itself, so assigning to it changes the deck; at()
// throws if the list is too short.
int& RuneSettingWindow::Entry(int slot)
{
    return m_pCHT->m_RuneList.at(m_SelectDeckIndex * kSlots + slot);
}

void RuneSettingWindow::OpenWindow(CHTTable& character)
{
    if (m_isVisible)
        return;
    m_pCHT = &character;
    UpdateCharInfo();
    if (std::exchange(m_FirstOpenWindow, false))
    {
        BuildList();
        ClickRuneDeck(0);
        m_DeckSlotToggle[0]->SetOn(true);
    }
    Main::m_TutorialManager->Open(kRuneTutorial);
    UpdateRuneList();
    Main::m_MyCharWindow->m_MainPanel->SetActive(false);
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void RuneSettingWindow::BuildList()
{
    m_SlotList.ClearList();
    for (RuneTable& rune : Tables().m_RNT)
    {
        RuneListSlot& slot = m_SlotList.GetEmptySlot();
        slot.m_RuneListSlotType = RuneListSlotType::RuneList;
        rune.m_pRuneWindowRuneListSlot = slot;
        slot.SetData(rune.m_Index);
        // The first row is selected whatever its stock, since this skips the test in ClickBtn.
        // Placing therefore checks the stock again.
        if (std::exchange(m_FirstUpdate, false))
            ClickRuneSlot(slot);
    }
    for (int filler = 0; filler < kFillerCells; ++filler)
        m_EmptyPrefab.Instantiate(m_SlotList.m_Grid->GetNode());
    m_SlotList.RelayoutAfter();
}

void RuneSettingWindow::ClickRuneDeck(int deck)
{
    m_SelectDeckIndex = deck;
    UpdateStat();
    UpdateRuneDeckList();
}

void RuneSettingWindow::UpdateStat()
{
    // The tab number is cast as it stands, so the tabs must keep the order of RuneDeckType.
    const auto deck = static_cast<RuneDeckType>(m_SelectDeckIndex);
    User().UpdateMyCharRuneStat(deck);
    User().UpdateMyCharAddLvStat(deck);
    m_CharView.ShowStats(*m_pCHT);
}

void RuneSettingWindow::UpdateRuneDeckList()
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_RuneList[slot]->SetData(Entry(slot));
}

void RuneSettingWindow::UpdateRuneList()
{
    // Filled again rather than only counted, so that names follow a change of language.
    for (RuneListSlot* slot : m_SlotList.InUse())
        slot->SetData(slot->m_pRNT->m_Index);
}

void RuneSettingWindow::UpdateCharInfo()
{
    m_CharView.ShowName(*m_pCHT);
    m_CharView.ShowModel(*m_pCHT, false);
    UpdateStat();
    UpdateRuneDeckList();
}

void RuneSettingWindow::ClickRuneSlot(RuneListSlot& slot)
{
    MoveSelectionFrame(m_LastClickRuneListSlot, slot, &RuneListSlot::m_SelectedFrameObj);
    m_pCurRNT = slot.m_pRNT;
}

namespace
{
void GiveBack(int rune)
{
    RuneTable& row = *Tables().Find_RNT_Table(rune);
    ++row.m_HaveCnt;
    if (RuneListSlot* cell = row.m_pRuneWindowRuneListSlot)
        cell->UpdateWindow();
}
} // namespace

void RuneSettingWindow::ClickRuneSettingBtn(int slot)
{
    // The current rune stays selected after its last copy is placed, so a further click can arrive
    // with a stock of zero.
    if (!m_pCurRNT || m_pCurRNT->m_HaveCnt <= 0)
        return;
    Main::m_MissionManager->AddMissionCnt(kPlaceMission, 1);
    Main::m_QuestWindow->AddQuestCnt(kPlaceMission, 1);
    int& entry = Entry(slot);
    // The old rune returns before the new one is taken. Putting a rune over itself thus ends even:
    // a stock of 3 goes to 4 and back to 3.
    if (entry != -1)
        GiveBack(std::exchange(entry, -1));
    entry = m_pCurRNT->m_Index;
    --m_pCurRNT->m_HaveCnt;
    if (RuneListSlot* cell = m_pCurRNT->m_pRuneWindowRuneListSlot)
        cell->UpdateWindow();
    UpdateStat();
    UpdateRuneDeckList();
}

void RuneSettingWindow::ClickRuneOutBtn(int slot)
{
    int& entry = Entry(slot);
    if (entry == -1)
        return;
    GiveBack(std::exchange(entry, -1));
    UpdateStat();
    UpdateRuneDeckList();
}

void RuneSettingWindow::StepCharacter(int step)
{
    // A null result keeps the present character. The selected deck number carries over to the next
    // one.
    if (CHTTable* next = NextOwnedCharacter(*m_pCHT, step))
    {
        m_pCHT = next;
        UpdateCharInfo();
    }
}

void RuneSettingWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;
    ReturnToCharactersWindow();
    m_MainPanel->SetActive(false);
}
} // namespace cobalt
