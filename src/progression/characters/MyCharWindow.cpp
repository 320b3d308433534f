/*
 * Runs the characters window: the list of characters, the decks of ten slots and the details of
 * the selected character. Clicks on list cells and deck cells both end in UpdateCharInfo, which
 * sets the current character that levelling, deck placement and the editors work on. The decks
 * live in the user data as one flat list, and the slot widgets are redrawn from it after a change.
 * The first opening builds the list and restores the chosen deck; closing stores that choice
 * again.
 */
#include "progression/characters/MyCharWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/CharTexts.h"
#include "progression/characters/HeroStatSettingWindow.h"
#include "progression/characters/RuneSettingWindow.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"
#include "skills/bar/MyStageSkillManager.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
/// Each slot costs more than the one before it.
constexpr std::array<int, MyCharWindow::kDeckSlots> kUnlockPrices{1000,   7000,   15000,  35000,  70000,
                                                                  100000, 150000, 350000, 700000, 1500000};
// NameWithLevel multiplies by the same ten for the most level that it shows, so the two have to
// change together.
constexpr int kLevelsPerCopy = 10;
// Plain cells added after the last character; they have no row and take no part in selection.
constexpr int kFillerCells = 7;
/// Only these slots of a deck may not share a skill.
constexpr int kSkillSlots = 4;
// BuildList counts down from here, so a character of a higher grade would get no cell.
constexpr int kHighestGrade = 10;

constexpr int kLevelUpMission = 6;
constexpr int kPlaceMission = 104;

/// The cap, or the level table's last level if that is lower: a level past the table has no price.
int HighestLevel()
{
    return std::min(Main::m_MyCharManager->m_AllyMaxLevel, Tables().LastLevel());
}

// Slot 3 of deck 2 is entry 23. An entry holds a character's row index, or -1 for an empty slot.
int& DeckEntry(int deck, int slot)
{
    return User().m_CharDeckList.at(deck * MyCharWindow::kDeckSlots + slot);
}
} // namespace

// Shows one of three states: locked, empty or filled. The lock is tested first, so a locked slot
// ignores the character given to it.
void CharDeckSlot::SetData(int character)
{
    if (m_isLock)
    {
        m_LockRoot->SetActive(true);
        m_ShowRoot->SetActive(false);
        // Not every slot has a skill line. A skill of -1 hides it, and the other two arguments are
        // then unused.
        if (m_CharSkillSlot)
            m_CharSkillSlot->SetData(-1, 1, 0);
        return;
    }
    m_LockRoot->SetActive(false);
    CHTTable* row = character == -1 ? nullptr : Tables().Find_CHT_Table(character);
    m_ShowRoot->SetActive(row != nullptr);
    if (!row)
    {
        if (m_CharSkillSlot)
            m_CharSkillSlot->SetData(-1, 1, 0);
        return;
    }
    m_CharListSlot->SetData(row);
    if (m_CharSkillSlot)
        m_CharSkillSlot->SetData(row->m_SkillIndex, row->m_SkillLevel, row->m_CurLevel);
}

void CharDeckSlot::ClickUnlockBtn()
{
    const int price = Main::m_MyCharWindow->m_CharUnLockPrice.at(m_ArrayIndex);
    ValueController& jewels = *User().m_Jewel;
    if (jewels.m_Value < price)
    {
        ShowToast(Msg::NotEnoughJewels);
        return;
    }
    jewels.AddValue(-price);
    m_isLock = false;
    // The slot opens empty. This has to follow the change of m_isLock, or SetData would draw the
    // locked state again.
    SetData(-1);
}

void CharDeckSlot::ClickCharSetting()
{
    Main::m_MyCharWindow->ClickCharSettingBtn(m_ArrayIndex);
}

void CharDeckSlot::ClickOutSetting()
{
    Main::m_MyCharWindow->ClickOutSetting(m_ArrayIndex);
}

void MyCharWindow::OpenWindow()
{
    m_isChangeChar = false;
    if (std::exchange(m_FirstOpenWindow, false))
    {
        // The price labels below and ClickUnlockBtn read this copy, so it is filled before either
        // can use it.
        m_CharUnLockPrice = kUnlockPrices;
        m_SelectDeckIndex = User().m_SelectedCharDeckIndex;
        for (int slot = 0; slot < kDeckSlots; ++slot)
        {
            CharDeckSlot& deckSlot = *m_CharDeckSlot[slot];
            deckSlot.m_ArrayIndex = slot;
            deckSlot.m_UnLockPriceLabel->SetText(Format("{0:N0}", m_CharUnLockPrice[slot]));
        }
        ClickCharDeck(m_SelectDeckIndex);
        m_DeckSlotToggle.at(m_SelectDeckIndex)->SetOn(true);
        // Building the list also selects the character of row 0, so the first opening needs no
        // selection of its own.
        BuildList();
    }
    else
    {
        // The list and the selection are written again, so that they follow a change of language.
        UpdateCharList();
        if (m_pCurChar)
            UpdateCharInfo(*m_pCurChar);
    }
    Main::m_TutorialManager->Open(0);
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

// Opens the window on its deck page with the first owned character selected, ready to be placed.
// Returns false, with the window still open, if no owned character has a cell.
bool MyCharWindow::OpenToFillDeck()
{
    // The list cells searched below are created by the first opening, so this comes first.
    OpenWindow();
    m_ShowDeckPage();
    for (CHTTable& row : Tables().m_CHT)
    {
        if (row.m_Use != 0 && row.m_CurLevel > 0 && row.m_pCharWindowCharListSlot)
        {
            ClickCharSlot(*row.m_pCharWindowCharListSlot);
            return true;
        }
    }
    return false;
}

// Makes one cell for each used row, from grade 10 down to 1 and in table order within a grade. The
// row keeps its cell, which is how later updates and deck clicks find it.
void MyCharWindow::BuildList()
{
    m_SlotList.ClearList();
    for (int grade = kHighestGrade; grade >= 1; --grade)
    {
        for (CHTTable& row : Tables().m_CHT)
        {
            if (row.m_Use == 0 || row.m_DefaultGrade != grade)
                continue;
            CharListSlot& slot = m_SlotList.GetEmptySlot();
            // Set so that a click on this cell selects it directly; ClickBtn treats a cell without
            // it as one in a deck slot.
            slot.m_isInven = true;
            row.m_pCharWindowCharListSlot = slot;
            slot.SetData(&row);
            if (row.m_Index == 0)
                ClickCharSlot(slot);
        }
    }
    for (int filler = 0; filler < kFillerCells; ++filler)
        m_EmptyPrefab.Instantiate(m_SlotList.m_Grid->GetNode());
    m_SlotList.RelayoutAfter();
}

void MyCharWindow::UpdateCharList()
{
    for (CHTTable& row : Tables().m_CHT)
    {
        if (CharListSlot* slot = row.m_pCharWindowCharListSlot)
        {
            slot->SetActive(true);
            slot->SetData(&row);
            slot->UpdateWindow();
        }
    }
}

void MyCharWindow::ClickCharSlot(CharListSlot& slot)
{
    // The frame moves from the last clicked cell to this one, so a single cell looks selected.
    MoveSelectionFrame(m_pLastClickSlot, slot, &CharListSlot::m_SelectFrameObj);
    UpdateCharInfo(*slot.m_pChar);
}

void MyCharWindow::ClickCharDeckSlot(CharListSlot& slot)
{
    // The frame belongs to the list, so a click in the deck selects the same character's list cell
    // instead.
    if (CharListSlot* inList = slot.m_pChar->m_pCharWindowCharListSlot)
        ClickCharSlot(*inList);
}

// Makes the character current and redraws every detail of it. It has to run again after anything
// that changes the row, since the level-up price and the skill grade are worked out here.
void MyCharWindow::UpdateCharInfo(CHTTable& character)
{
    m_pCurChar = &character;
    const int level = character.m_CurLevel;
    m_SelectChar->SetData(&character);
    m_CharView.m_CharNameLabel->SetText(NameWithLevel(CharacterName(character), character));
    m_ElementSprite->SetSprite(ElementSprite(character.m_ElementType));
    m_ExplainLabel->SetText(Format("{0}", character.m_Explain.Current()));

    // Needs an owned character below the highest level: with a cap of 200, level 199 still shows
    // the button and 200 does not.
    const bool canLevel = level > 0 && level <= HighestLevel() - 1;
    m_LevelUpBtnRoot->SetActive(canLevel);
    if (canLevel)
    {
        // The price of leaving the current level. LevelUpOnce charges this stored value and does
        // not look it up again.
        m_NeedGoldValue = Tables().Find_LVT_Table(level)->m_LevelUpGold;
        m_NeedGoldLabel->SetText(Format("{0}", CommonFuctions::GetMoneyString(m_NeedGoldValue)));
    }
    // The placing buttons show only for an owned character, and only on unlocked slots.
    for (CharDeckSlot* slot : m_CharDeckSlot)
        slot->m_SettingBtnObj->SetActive(level > 0 && !slot->m_isLock);

    // Stored on the row because the deck slots show the skill line of this grade.
    character.m_SkillLevel = SkillGradeAt(level);
    for (int grade = 0; grade < kSkillGrades; ++grade)
        m_CharSkillSlot[grade]->SetData(character.m_SkillIndex, grade + 1, level);
    const float coolTime = Tables().Find_SKT_Table(character.m_SkillIndex)->GetCoolTime();
    m_CoolTimeLabel->SetText(Format(ErrorList::GetErrorText(CharText::CoolTime), coolTime));

    m_CharView.ShowModel(character, true);
    m_CharView.ShowStats(character);
    for (int cell = 0; cell < kRuneCells; ++cell)
        m_RuneListSlot[cell]->SetData(character.m_RuneList[cell]);
    m_CurSpecialWeaponSlot->SetData(character.m_SpecialWeaponList[0]);
}

// Tries to raise the current character by one level. The cap, the copies and the gold are checked
// in that order, and the first that fails shows its message. False tells the caller to stop a held
// button.
bool MyCharWindow::LevelUpOnce()
{
    if (!m_pCurChar)
        return false;
    CHTTable& character = *m_pCurChar;
    const int level = character.m_CurLevel;
    const int cap = HighestLevel();
    if (level >= cap)
    {
        ShowToast(Format(ErrorList::GetErrorText(CharText::MaxLevel), cap));
        return false;
    }
    // With 2 copies, level 19 can still rise to 20, but level 20 is refused until there is a third
    // copy.
    if (level >= character.m_HaveCardCnt * kLevelsPerCopy)
    {
        ShowToast(CharText::NeedsLimitBreak);
        return false;
    }
    ValueController& gold = *User().m_Gold;
    if (gold.m_Value < m_NeedGoldValue)
    {
        ShowToast(Msg::NotEnoughGold);
        return false;
    }

    gold.AddValue(-m_NeedGoldValue);
    character.m_CurLevel = level + 1;
    Main::m_MissionManager->AddMissionCnt(kLevelUpMission, 1);
    Main::m_QuestWindow->AddQuestCnt(kLevelUpMission, 1);
    ShowToast(Format(ErrorList::GetErrorText(CharText::LevelReached), CharacterName(character), character.m_CurLevel));
    // Sets the price for the new level, which a held button may charge on its next repeat.
    UpdateCharInfo(character);
    // The battle stats are worked out from the levels, so they follow the new one at once.
    Main::m_MyCharManager->m_Stat->CalcuateCharStat();
    if (CharListSlot* slot = character.m_pCharWindowCharListSlot)
        slot->SetData(&character);
    return true;
}

void MyCharWindow::ClickLevelUpBtn()
{
    // Taps and the repeats from Update both come here. A failed level-up releases the button, so
    // its message is not shown again and again.
    if (m_AutoLevelUp.TakesClick() && !LevelUpOnce())
        m_AutoLevelUp.Release();
}

void MyCharWindow::Update()
{
    if (m_isVisible && m_AutoLevelUp.Repeats())
        ClickLevelUpBtn();
}

void MyCharWindow::ClickCharDeck(int deck)
{
    m_SelectDeckIndex = deck;
    for (int slot = 0; slot < kDeckSlots; ++slot)
        m_CharDeckSlot[slot]->SetData(DeckEntry(deck, slot));
    UpdateCharList();
}

// Puts the current character into a slot of the shown deck. If it already stands in another slot,
// the two slots trade their contents, so that a deck does not hold it twice.
void MyCharWindow::ClickCharSettingBtn(int target)
{
    if (!m_pCurChar)
        return;
    CHTTable& chosen = *m_pCurChar;
    if (chosen.m_CurLevel == 0)
    {
        ShowToast(CharText::NotOwned);
        return;
    }
    const int deck = m_SelectDeckIndex;
    int found = -1;
    // Stops at the first match; -1 means that the character is not in this deck.
    for (int slot = 0; slot < kDeckSlots && found == -1; ++slot)
        found = DeckEntry(deck, slot) == chosen.m_Index ? slot : -1;

    // Slots 0 to 3 need different skills, so placing there is refused if one of the four already
    // holds the chosen skill. Slots 4 to 9 skip this check.
    if (target < kSkillSlots)
    {
        for (int slot = 0; slot < kSkillSlots; ++slot)
        {
            const CHTTable* standing = Tables().Find_CHT_Table(DeckEntry(deck, slot));
            if (standing && standing->m_SkillIndex == chosen.m_SkillIndex)
            {
                const int message = found != -1 ? CharText::SameSkillMoved : CharText::SameSkill;
                // Slots are numbered from 1 for the player.
                ShowToast(Format(ErrorList::GetErrorText(message), slot + 1));
                return;
            }
        }
    }

    if (found != -1)
    {
        // With the character in slot 6 and slot 8 as the target, the two entries change places and
        // both slots are redrawn. If the target was empty, the old slot becomes empty.
        std::swap(DeckEntry(deck, found), DeckEntry(deck, target));
        m_CharDeckSlot[found]->SetData(DeckEntry(deck, found));
        m_CharDeckSlot[target]->SetData(DeckEntry(deck, target));
        return;
    }
    // A character new to the deck replaces whoever stood in the slot. Only this path counts for
    // the mission and marks the deck as changed for CloseWindow.
    DeckEntry(deck, target) = chosen.m_Index;
    m_CharDeckSlot[target]->SetData(chosen.m_Index);
    UpdateCharList();
    Main::m_MissionManager->AddMissionCnt(kPlaceMission, 1);
    m_isChangeChar = true;
}

void MyCharWindow::ClickOutSetting(int slot)
{
    // Empties the entry in the user data; the character itself keeps its level and equipment.
    DeckEntry(m_SelectDeckIndex, slot) = -1;
    m_CharDeckSlot[slot]->SetData(-1);
    UpdateCharList();
}

void MyCharWindow::ClickRuneBtn()
{
    // The editors take the character by reference, so this button and the two below do nothing
    // before one is selected.
    if (m_pCurChar)
        Main::m_RuneSettingWindow->OpenWindow(*m_pCurChar);
}

void MyCharWindow::ClickSpeialWeaponBtn()
{
    if (m_pCurChar)
        Main::m_SpecialWeaponSettingWindow->OpenWindow(*m_pCurChar);
}

void MyCharWindow::ClickHeroStatBtn()
{
    if (m_pCurChar)
        Main::m_HeroStatSettingWindow->OpenWindow(*m_pCurChar);
}

void MyCharWindow::CloseWindow()
{
    // The flag is read and cleared first, whatever the floor. A newly placed character on a tower
    // floor sends the player to the normal dungeon.
    if (std::exchange(m_isChangeChar, false) && Main::m_StageManager->IsTowerFloor())
        Main::m_MainMenuWindow->ClickNormalDungeonBtn();
    m_isVisible = false;
    // Ends a level-up button that is still held, so it does not go on at the next opening.
    m_AutoLevelUp.Release();
    m_MainPanel->SetActive(false);
    // The first opening reads this back to show the same deck.
    User().m_SelectedCharDeckIndex = m_SelectDeckIndex;
    Main::m_MyStageSkillManager->UpdateSkillAuttoToggle();
}

void CharSkinListSlot::SetData(const CHTTable& character)
{
    // Kept for ClickBtn, so the row has to outlive its use by the slot.
    m_pCHT = &character;
    m_IconSprite->SetSprite(character.m_IconFileName);
    m_GradeFrame->SetSprite(CommonFuctions::GetGradeBG(character.m_DefaultGrade));
    m_LockObj->SetActive(character.m_CurLevel == 0);
}

void CharSkinListSlot::ClickBtn()
{
    // Stores only the row index as the chosen character; the cell's own look does not change.
    if (m_pCHT)
        User().m_SelectedCharIndex = m_pCHT->m_Index;
}
} // namespace cobalt
