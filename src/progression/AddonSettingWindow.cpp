/*
 * Lets the player move add-ons between the stock and the equip slots, and turns the equipped ones
 * into bonuses. The first opening builds the list of add-ons; a tap there picks one, and an equip
 * button puts the pick into a slot. Equipping takes one from m_HaveCnt and removing gives it back,
 * so the stock never includes what is equipped. The slots themselves live in the user data as
 * table rows, with -1 for empty. The bonuses are summed again when the window closes, not at each
 * change.
 */
#include "progression/AddonSettingWindow.h"

#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <span>

namespace cobalt
{
namespace
{
constexpr int kUnitsPerAddon = 2;
constexpr int kOpenSlots = 5;
constexpr int kFloorsPerSlot = 500;
/// The battle as seen behind the window.
constexpr float kCloseUpSize = 1.5f;
constexpr Vec2 kCloseUpPosition{0, -250};

// Compared with m_StatType of the add-on table, so the order must match the table's numbers.
enum StatType
{
    kAttack,
    kHP,
    kUnitCount
};
} // namespace

void AddonListSlot::SetData(int row)
{
    if (row == -1)
    {
        m_pADO = nullptr;
        SetActive(false);
        return;
    }
    m_pADO = Tables().Find_ADO_Table(row);
    SetActive(true);
    m_CharFaceSprite->SetSprite(m_pADO->m_IconFileName);
    m_GradeFrameSprite->SetSprite(CommonFuctions::GetGradeBG(m_pADO->m_GradeIndex));
    m_AddonNameLabel->SetText(m_pADO->m_Name.Current());
    m_strGradeLabel->SetText(m_pADO->m_strGrade);
    m_CntLabel->SetText("");
    // Only list cells show a count; in an equip slot the label stays blank.
    if (m_AddonListSlotType == AddonListSlotType::AddonList)
        UpdateWindow();
}

void AddonListSlot::UpdateWindow()
{
    if (!m_pADO || m_AddonListSlotType != AddonListSlotType::AddonList)
        return;
    m_CntLabel->SetText(Format("{0}", m_pADO->m_HaveCnt));
    // Also locked when the player owns the add-on but has every copy equipped.
    m_LockObj->SetActive(m_pADO->m_HaveCnt <= 0);
}

void AddonListSlot::ClickBtn()
{
    if (m_AddonListSlotType != AddonListSlotType::AddonList || !m_pADO || m_pADO->m_HaveCnt <= 0)
        return;
    Main::m_AddonSettingWindow->ClickAddonSlot(*this);
}

int AddonSettingWindow::UnlockFloor(int slot)
{
    // Slots 0 to 4 need no floor, slot 5 needs (5 - 5 + 1) * 500 = 500, and slot 14 needs 5000.
    return slot < kOpenSlots ? 0 : (slot - kOpenSlots + 1) * kFloorsPerSlot;
}

void AddonSettingWindow::OpenWindow()
{
    // A second opening would save the close-up size as the one to restore.
    if (m_isVisible)
        return;
    if (std::exchange(m_FirstOpenWindow, false))
        ListFirstSetting();

    Camera& camera = *Main::m_StageManager->m_BattleCamera;
    m_fSaveorthographicSize = camera.Size();
    camera.SetSize(kCloseUpSize);
    camera.GetNode().SetPosition(kCloseUpPosition);

    UpdateAddonDeckList();
    UpdateAddonList();
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void AddonSettingWindow::CloseWindow()
{
    // Without this, closing a window that was never opened would set the camera to the saved
    // size's initial 0.
    if (!std::exchange(m_isVisible, false))
        return;
    Camera& camera = *Main::m_StageManager->m_BattleCamera;
    camera.SetSize(m_fSaveorthographicSize);
    camera.GetNode().SetPosition({0, 0});
    UpdateAddOnUnitAddCnt();
    m_MainPanel->SetActive(false);
}

void AddonSettingWindow::ListFirstSetting()
{
    m_SlotList.ClearList();
    for (AddonTable& addon : Tables().m_ADO)
    {
        if (addon.m_isUse == 0)
            continue;
        AddonListSlot& slot = m_SlotList.GetEmptySlot();
        slot.m_AddonListSlotType = AddonListSlotType::AddonList;
        // Lets a change of stock find its cell. Add-ons that are not in use never get one, hence
        // the null checks elsewhere.
        addon.m_pAddonWindowAddonListSlot = slot;
        // The type has to be set by now, or SetData would leave out the count and the lock.
        slot.SetData(addon.m_Index);
        // The first add-on listed starts out as the picked one.
        if (std::exchange(m_FirstUpdate, false))
            ClickAddonSlot(slot);
    }
    m_SlotList.RelayoutAfter();
}

void AddonSettingWindow::UpdateAddonList()
{
    // Filled again rather than only counted, so that names follow a change of language.
    for (const Ref<AddonListSlot>& slot : m_SlotList.InUse())
        slot->SetData(slot->m_pADO->m_Index);
}

void AddonSettingWindow::UpdateAddonDeckList()
{
    const UserData& user = User();
    for (int i = 0; i < kEquipSlots; ++i)
    {
        m_AddonList[i]->SetData(user.m_AddonList[i]);
        if (m_SlotLockObj[i])
            m_SlotLockObj[i]->SetActive(user.m_MaxClearStageIndex < UnlockFloor(i));
        if (m_SlotLockFloorLabel[i])
            ShowMessage(*m_SlotLockFloorLabel[i], Msg::FloorTag, UnlockFloor(i));
    }
}

void AddonSettingWindow::ClickAddonSlot(AddonListSlot& slot)
{
    m_pCurADO = slot.m_pADO;
    MoveSelectionFrame(m_LastClickAddonListSlot, slot, &AddonListSlot::m_SelectedFrameObj);
}

// The slot must not be empty, as the row found is used without a check; both callers test for -1
// first. They also redraw the equip slots afterwards.
void AddonSettingWindow::ReturnToStock(int slot)
{
    int& equipped = User().m_AddonList.at(slot);
    AddonTable& addon = *Tables().Find_ADO_Table(std::exchange(equipped, -1));
    ++addon.m_HaveCnt;
    if (addon.m_pAddonWindowAddonListSlot)
        addon.m_pAddonWindowAddonListSlot->UpdateWindow();
}

void AddonSettingWindow::ClickAddonSettingBtn(int slot, int floor)
{
    if (!m_pCurADO || m_pCurADO->m_HaveCnt <= 0 || User().m_MaxClearStageIndex < floor)
        return;
    // The old add-on goes back before the new one is taken. Putting the same add-on in again
    // therefore changes nothing: a stock of 3 goes to 4 and back to 3.
    if (User().m_AddonList.at(slot) != -1)
        ReturnToStock(slot);
    User().m_AddonList.at(slot) = m_pCurADO->m_Index;
    --m_pCurADO->m_HaveCnt;
    if (m_pCurADO->m_pAddonWindowAddonListSlot)
        m_pCurADO->m_pAddonWindowAddonListSlot->UpdateWindow();
    UpdateAddonDeckList();
}

void AddonSettingWindow::ClickAddonOutBtn(int slot)
{
    if (User().m_AddonList.at(slot) == -1)
        return;
    ReturnToStock(slot);
    UpdateAddonDeckList();
}

void AddonSettingWindow::UpdateAddOnUnitAddCnt()
{
    // Cleared first, so that repeated calls do not add up.
    m_ATKBufPercent = m_HPBuffPercent = {};
    m_AddMaxUnitCnt = {};
    for (const int row : std::span(User().m_AddonList).first(kEquipSlots))
    {
        if (row == -1)
            continue;
        const AddonTable& addon = *Tables().Find_ADO_Table(row);
        if (addon.m_StatType == kAttack)
            m_ATKBufPercent.at(addon.m_UnitType) += addon.m_BuffValue;
        else if (addon.m_StatType == kHP)
            m_HPBuffPercent.at(addon.m_UnitType) += addon.m_BuffValue;
        else if (addon.m_StatType == kUnitCount)
            m_AddMaxUnitCnt.at(addon.m_UnitType) += kUnitsPerAddon;
    }
}
} // namespace cobalt
