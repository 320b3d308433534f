/*
 * Moves special weapons between the player's stock and the five slots of one character. The list
 * holds just the weapons that the character's army can carry, so it is cleared and built again on
 * opening, on a step to another character and after a placement or removal. A click on a list cell
 * sets the current weapon; a click on a slot spends one copy of it and returns the weapon that was
 * there. The model is then drawn again too, as the weapon in the first slot shows in its hand.
 */
#include "progression/characters/SpecialWeaponSettingWindow.h"

#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/CharTexts.h"
#include "progression/characters/MyCharWindow.h"

namespace cobalt
{
namespace
{
constexpr int kWeaponTutorial = 11;
constexpr int kPlaceMission = 40;
/// Characters of this army carry the weapons of the one before it.
constexpr int kBorrowingArmy = 3;
/// Weapons have three grades, the frames of the item cells more.
constexpr int kFrameGradesPerGrade = 3;

void GiveBack(int weapon)
{
    ++Tables().Find_SWT_Table(weapon)->m_HaveCnt;
}
} // namespace

// Army 3 looks for weapons of army 2 and the others for their own, so a weapon marked for army 3
// fits nobody: CanCarry(3, 2) holds, CanCarry(3, 3) does not.
bool CanCarry(int characterArmy, int weaponArmy)
{
    return weaponArmy == (characterArmy == kBorrowingArmy ? kBorrowingArmy - 1 : characterArmy);
}

void SpecialWeaponListSlot::SetData(int weapon)
{
    if (weapon == -1)
    {
        m_pSWT = nullptr;
        SetActive(false);
        return;
    }
    m_pSWT = Tables().Find_SWT_Table(weapon);
    SetActive(true);
    const SpecialWeaponTable& row = *m_pSWT;
    // The grade index is multiplied to reach the wider range of frames: grade 1 takes frame 3,
    // grade 2 frame 6.
    ShowStackCell({*m_CharFaceSprite, m_FrameSprite, *m_SpecialWeaponNameLabel, *m_strGradeLabel, *m_CntLabel,
                   *m_AddLvValueLabel},
                  {row.m_IconFileName, row.m_GradeIndex * kFrameGradesPerGrade, row.m_Name.Current(), row.m_strGrade,
                   Format(ErrorList::GetErrorText(CharText::AddedLevel), row.m_AddLv)});
    UpdateWindow();
}

void SpecialWeaponListSlot::UpdateWindow()
{
    if (m_SpecialWeaponListSlotType != SpecialWeaponListSlotType::SpecialWeaponList || !m_pSWT)
        return;
    ShowStock(*m_CntLabel, *m_LockObj, m_pSWT->m_HaveCnt);
}

void SpecialWeaponListSlot::ClickBtn()
{
    if (m_SpecialWeaponListSlotType == SpecialWeaponListSlotType::SpecialWeaponList && m_pSWT && m_pSWT->m_HaveCnt > 0)
        Main::m_SpecialWeaponSettingWindow->ClickSpecialWeaponSlot(*this);
}

void SpecialWeaponSettingWindow::ChangeWeaponImg(Node& model, int weapon) const
{
    SpriteRenderer* hand = nullptr;
    model.ForEach([&hand](Node& node) {
        // The search does not stop at a match: if several parts bear this name, the last one
        // visited gets the picture.
        if (node.Name() == kWeaponPart)
            hand = node.Get<SpriteRenderer>();
    });
    if (!hand || weapon == -1)
        return;
    // The sprite list is read by row index, and at() throws if it has no entry for the row.
    hand->SetSprite(m_WeaponSprites.at(Tables().Find_SWT_Table(weapon)->m_Index));
}

void SpecialWeaponSettingWindow::OpenWindow(CHTTable& character)
{
    if (m_isVisible)
        return;
    m_pCHT = &character;
    Main::m_TutorialManager->Open(kWeaponTutorial);
    UpdateCharInfo();
    Main::m_TutorialManager->Open(kWeaponTutorial);
    UpdateSpecialWeaponList();
    Main::m_MyCharWindow->m_MainPanel->SetActive(false);
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void SpecialWeaponSettingWindow::UpdateSpecialWeaponList()
{
    m_SlotList.ClearList();
    // Cleared first, so that a character for whom no weapon fits is left with nothing to place.
    m_pCurSWT = nullptr;
    bool first = true;
    for (SpecialWeaponTable& weapon : Tables().m_SWT)
    {
        if (!CanCarry(m_pCHT->m_ArmyType, weapon.m_ArmyType))
            continue;
        SpecialWeaponListSlot& slot = m_SlotList.GetEmptySlot();
        slot.m_SpecialWeaponListSlotType = SpecialWeaponListSlotType::SpecialWeaponList;
        weapon.m_pSpecialWeaponListSlot = slot;
        slot.SetData(weapon.m_Index);
        // The first fitting weapon is selected even with no stock, as the test in ClickBtn is
        // skipped; placing checks it again.
        if (std::exchange(first, false))
            ClickSpecialWeaponSlot(slot);
    }
    m_SlotList.RelayoutAfter();
}

void SpecialWeaponSettingWindow::UpdateCharInfo()
{
    m_CharView.ShowName(*m_pCHT);
    m_CharView.ShowModel(*m_pCHT, true);
    UpdateStat();
    UpdateSpecialWeaponDeckList();
}

void SpecialWeaponSettingWindow::UpdateStat()
{
    User().UpdateMyCharSepcialWeaponStat();
    m_CharView.ShowStats(*m_pCHT);
}

void SpecialWeaponSettingWindow::UpdateSpecialWeaponDeckList()
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_SpecialWeaponList[slot]->SetData(m_pCHT->m_SpecialWeaponList[slot]);
}

void SpecialWeaponSettingWindow::ClickSpecialWeaponSlot(SpecialWeaponListSlot& slot)
{
    MoveSelectionFrame(m_LastClickSpecialWeaponListSlot, slot, &SpecialWeaponListSlot::m_SelectedFrameObj);
    m_pCurSWT = slot.m_pSWT;
}

void SpecialWeaponSettingWindow::ClickSpecialWeaponSettingBtn(int slot)
{
    if (!m_pCurSWT || m_pCurSWT->m_HaveCnt <= 0)
        return;
    Main::m_MissionManager->AddMissionCnt(kPlaceMission, 1);
    int& entry = m_pCHT->m_SpecialWeaponList.at(slot);
    if (entry != -1)
        GiveBack(std::exchange(entry, -1));
    entry = m_pCurSWT->m_Index;
    --m_pCurSWT->m_HaveCnt;
    // Rebuilding the list moves m_pCurSWT to its first weapon, so the entry and the stock must be
    // written before this call.
    UpdateSpecialWeaponList();
    UpdateCharInfo();
}

void SpecialWeaponSettingWindow::ClickSpecialWeaponOutBtn(int slot)
{
    int& entry = m_pCHT->m_SpecialWeaponList.at(slot);
    // An empty slot must not reach GiveBack, which looks the row up and raises its stock.
    if (entry == -1)
        return;
    GiveBack(std::exchange(entry, -1));
    UpdateSpecialWeaponList();
    UpdateCharInfo();
}

void SpecialWeaponSettingWindow::StepCharacter(int step)
{
    if (CHTTable* next = NextOwnedCharacter(*m_pCHT, step))
    {
        m_pCHT = next;
        UpdateCharInfo();
    }
    // The next character may belong to another army, so the list is built after m_pCHT has
    // changed.
    UpdateSpecialWeaponList();
}

void SpecialWeaponSettingWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;
    ReturnToCharactersWindow();
    m_MainPanel->SetActive(false);
}
} // namespace cobalt
