/*
 * Runs two pet windows: one that learns, levels and decks pets, and one that just lists them. Both
 * fill the same kind of cell from the pet table, and a flag on the cell decides whether it reacts
 * to taps. In the first window a tap picks the pet that the buy, level-up and deck buttons then
 * act on. Deck contents live in the user data and change at once, while the chosen deck number is
 * saved there on closing.
 */
#include "progression/learning/PetWindows.h"

#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/learning/PassiveWindows.h"
#include "ui/framework/PanelShowManager.h"

namespace cobalt
{
namespace
{
// Added to the user's gift count by one press of the gift button.
constexpr int kPetGift = 2;
} // namespace

void PetListSlot::SetData(PetTable& pet)
{
    m_pPET = &pet;
    m_PetFaceSprite->SetSprite(pet.m_IconFileName);
    NameLabel->SetText(pet.m_Name.Current());
    m_PetElementSprite->SetSprite(CommonFuctions::GetGradeBG(pet.m_inumgrade));
    m_PetGradeSprite->SetSprite(CommonFuctions::GetGradeStar(pet.m_istar));
    m_strGradeLabel->SetText(pet.m_strstrgrade);
    UpdateWindow();
}

void PetListSlot::UpdateWindow()
{
    const int level = m_pPET->m_CurLevel;
    // Level 0 is written out like any other level here. The lock is touched only in the cells of
    // the pet window's list; elsewhere it stays as it was.
    ShowMessage(*m_LevelLabel, Msg::LevelTag, level);
    if (m_isInven)
        m_LockObj->SetActive(level == 0);
}

void PetListSlot::ClickBtn()
{
    if (m_isInven && m_pPET)
        Main::m_MyPetSettingWindow->ClickPetSlot(*this);
}

void PetInfoSlot::SetData(const PetTable& pet)
{
    m_pPET = &pet;
    m_PetNameLabel->SetText(Format("{0}", pet.m_Name.Current()));
    m_PetIconSprite->SetSprite(pet.m_IconFileName);
    // The step lines keep the pet window's own "LV1." numbering in every language: they number the steps of the
    // description, not the player's level.
    for (size_t i = 0; i < m_PetDescriptionLabel.size(); ++i)
        m_PetDescriptionLabel[i]->SetText(Format("LV{0}. {1}", i + 1, pet.m_Description3.Current()[i]));
    // With three lines, a pet at level 2 has its second line bright and the other two faint.
    ColourSteps(m_PetDescriptionLabel, pet.m_CurLevel);
    m_CurLevelLabel->SetText(LevelText(pet.m_CurLevel));
    m_NeedPetLabel->SetText(NeedLevelText(pet.m_NeedMyLevel));
}

void MyPetSettingWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    if (m_FirstOpenWindow)
    {
        // The saved choice starts as none: the first deck is shown then.
        m_SelectDeckIndex = std::clamp(User().m_SelectedPetDeckIndex, 0, Decks::kDecks - 1);
        // The clamp keeps the saved index within 0 to 6, which the deck rows and the toggle array
        // both need: -1 becomes 0 and 9 becomes 6. The deck's cells are filled here, before its
        // toggle is switched on.
        ClickPetDeck(m_SelectDeckIndex);
        m_DeckSlotToggle[size_t(m_SelectDeckIndex)]->SetOn(true);
    }
    UpdatePetList();
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void MyPetSettingWindow::CloseWindow()
{
    // Tests and clears the flag in one step, so a second call saves nothing and hides nothing.
    if (!std::exchange(m_isVisible, false))
        return;
    User().m_SelectedPetDeckIndex = m_SelectDeckIndex;
    Main::m_PetManager->UpdatePet();
    m_PanelShowManager->Hide();
}

void MyPetSettingWindow::UpdatePetList()
{
    m_SlotList.ClearList();
    for (PetTable& pet : Tables().m_PET)
    {
        PetListSlot& slot = m_SlotList.GetEmptySlot();
        // Must come before SetData, whose UpdateWindow reads this flag to decide whether to set
        // the lock.
        slot.m_isInven = true;
        slot.SetData(pet);
        slot.m_UseMarkObj->SetActive(false);
        // Selects the first pet once, so that the details panel has something to show; later
        // rebuilds leave the selection alone.
        if (std::exchange(m_FirstUpdate, false))
            ClickPetSlot(slot);
    }
    m_SlotList.m_Grid->Reposition();
}

void MyPetSettingWindow::ClickPetSlot(PetListSlot& slot)
{
    MoveSelectionFrame(m_LastClickPetListSlot, slot, &PetListSlot::m_SelectFrameObj);
    UpdatePetInfo(*slot.m_pPET);
}

void MyPetSettingWindow::UpdatePetInfo(PetTable& pet)
{
    m_pCurPET = &pet;
    m_PetInfoSlot->SetData(pet);
    LearnButtons{m_PetbuybtnObj, m_BuyNeedRubyLabel, m_PetlevelupbtnObj, m_LevelUpNeedRubyLabel}.Show(
        pet.m_CurLevel, kMaxLevel, pet.m_iNeedRuby3);
}

// Redraws the details and the picked cell without rebuilding the list. Both pointers must be set;
// the callers test the pet, which is set on the same path that picks a cell.
void MyPetSettingWindow::RefreshSelected()
{
    UpdatePetInfo(*m_pCurPET);
    m_LastClickPetListSlot->UpdateWindow();
}

void MyPetSettingWindow::ClickBuyBtn()
{
    if (m_pCurPET && Learn({m_pCurPET->m_CurLevel, kMaxLevel, m_pCurPET->m_iNeedRuby3}, m_pCurPET->m_NeedMyLevel))
        RefreshSelected();
}

void MyPetSettingWindow::ClickLevelUpBtn()
{
    // Takes silver, though learning takes jewels. Both read the same price row: learning pays
    // entry 0, and going from level 1 to 2 pays entry 1.
    if (m_pCurPET && LevelUp({m_pCurPET->m_CurLevel, kMaxLevel, m_pCurPET->m_iNeedRuby3}, Purse::Silver))
        RefreshSelected();
}

void MyPetSettingWindow::ClickPetDeck(int deck)
{
    m_SelectDeckIndex = deck;
    // A deck starts at ten times its number and its first six entries are shown, so deck 2 shows
    // entries 20 to 25.
    Decks::Show(User().m_PetDeckList, deck, m_PetList, Tables().m_PET);
}

void MyPetSettingWindow::ClickPetSettingBtn(int entry)
{
    // A pet that is not learned or is already in this deck is refused, and the list is then left
    // as it is.
    if (m_pCurPET && Decks::PutAndShow(User().m_PetDeckList, m_SelectDeckIndex, entry, *m_pCurPET, m_PetList))
        UpdatePetList();
}

void PetListWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    m_SlotList.ClearList();
    // These cells never get m_isInven set, so they ignore taps and leave their lock alone.
    for (PetTable& pet : Tables().m_PET)
        m_SlotList.GetEmptySlot().SetData(pet);
    m_SlotList.RelayoutAfter();
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void PetListWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void PetListWindow::ClickGetGiftBtn()
{
    // The switch starts off, and until it is on a press adds nothing.
    if (m_isGetGiftEnable)
        User().m_PetGiftCnt += kPetGift;
}
} // namespace cobalt
