#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class Label;
class Sprite;
struct AddonTable;

enum class AddonListSlotType
{
    Default,
    AddonDeck, ///< An equip slot.
    AddonList  ///< A cell of the list of all add-ons: it shows the stock and is picked by a tap.
};

/// One add-on: in an equip slot or in the list of all of them.
class AddonListSlot final : public Component
{
public:
    /// -1 hides the cell.
    void SetData(int row);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    Ref<Sprite> m_CharFaceSprite;
    /// The icon's frame, in the colour of the grade.
    Ref<Sprite> m_GradeFrameSprite;
    Ref<Label> m_AddonNameLabel;
    Ref<Label> m_strGradeLabel;
    Ref<Label> m_CntLabel;
    Ref<Node> m_SelectedFrameObj;
    Ref<Node> m_LockObj;
    AddonTable* m_pADO = nullptr;
    AddonListSlotType m_AddonListSlotType = AddonListSlotType::Default;
};

/// The add-ons that the player has equipped, and what they add to each kind of unit. While it is open the battle is
/// seen closer, behind it.
class AddonSettingWindow final : public Component
{
public:
    /// Entries 0 to 5 of each bonus are the unit kinds', and this one is the base's.
    static constexpr int kBaseEntry = 6;
    static constexpr int kEquipSlots = 15;

    void OpenWindow();
    void CloseWindow();

    /// Sums the equipped add-ons into the three bonuses.
    void UpdateAddOnUnitAddCnt();
    void ListFirstSetting();
    void UpdateAddonList();
    void UpdateAddonDeckList();
    void ClickAddonSlot(AddonListSlot& slot);

    /// Puts the picked add-on into the slot, once the player has climbed past `floor`. What was there goes back.
    void ClickAddonSettingBtn(int slot, int floor);
    void ClickAddonOutBtn(int slot);

    /// The floor past which an equip slot opens: five are open, then one more for each 500 floors.
    static int UnlockFloor(int slot);

    void ClickAddonSetting0() { ClickAddonSettingBtn(0, UnlockFloor(0)); }
    void ClickAddonSetting1() { ClickAddonSettingBtn(1, UnlockFloor(1)); }
    void ClickAddonSetting2() { ClickAddonSettingBtn(2, UnlockFloor(2)); }
    void ClickAddonSetting3() { ClickAddonSettingBtn(3, UnlockFloor(3)); }
    void ClickAddonSetting4() { ClickAddonSettingBtn(4, UnlockFloor(4)); }
    void ClickAddonSetting5() { ClickAddonSettingBtn(5, UnlockFloor(5)); }
    void ClickAddonSetting6() { ClickAddonSettingBtn(6, UnlockFloor(6)); }
    void ClickAddonSetting7() { ClickAddonSettingBtn(7, UnlockFloor(7)); }
    void ClickAddonSetting8() { ClickAddonSettingBtn(8, UnlockFloor(8)); }
    void ClickAddonSetting9() { ClickAddonSettingBtn(9, UnlockFloor(9)); }
    void ClickAddonSetting10() { ClickAddonSettingBtn(10, UnlockFloor(10)); }
    void ClickAddonSetting11() { ClickAddonSettingBtn(11, UnlockFloor(11)); }
    void ClickAddonSetting12() { ClickAddonSettingBtn(12, UnlockFloor(12)); }
    void ClickAddonSetting13() { ClickAddonSettingBtn(13, UnlockFloor(13)); }
    void ClickAddonSetting14() { ClickAddonSettingBtn(14, UnlockFloor(14)); }
    void ClickOutSetting0() { ClickAddonOutBtn(0); }
    void ClickOutSetting1() { ClickAddonOutBtn(1); }
    void ClickOutSetting2() { ClickAddonOutBtn(2); }
    void ClickOutSetting3() { ClickAddonOutBtn(3); }
    void ClickOutSetting4() { ClickAddonOutBtn(4); }
    void ClickOutSetting5() { ClickAddonOutBtn(5); }
    void ClickOutSetting6() { ClickAddonOutBtn(6); }
    void ClickOutSetting7() { ClickAddonOutBtn(7); }
    void ClickOutSetting8() { ClickAddonOutBtn(8); }
    void ClickOutSetting9() { ClickAddonOutBtn(9); }
    void ClickOutSetting10() { ClickAddonOutBtn(10); }
    void ClickOutSetting11() { ClickAddonOutBtn(11); }
    void ClickOutSetting12() { ClickAddonOutBtn(12); }
    void ClickOutSetting13() { ClickAddonOutBtn(13); }
    void ClickOutSetting14() { ClickAddonOutBtn(14); }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<AddonListSlot> m_SlotList;
    std::array<Ref<AddonListSlot>, kEquipSlots> m_AddonList;
    /// Each equip slot's lock, shown until its floor is cleared.
    std::array<Ref<Node>, kEquipSlots> m_SlotLockObj;
    /// The floor that unlocks the slot, on its lock.
    std::array<Ref<Label>, kEquipSlots> m_SlotLockFloorLabel;
    AddonTable* m_pCurADO = nullptr;
    Ref<AddonListSlot> m_LastClickAddonListSlot;

    std::array<float, kBaseEntry + 1> m_ATKBufPercent{};
    std::array<float, kBaseEntry + 1> m_HPBuffPercent{};
    std::array<int, kBaseEntry + 1> m_AddMaxUnitCnt{};

    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;
    float m_fSaveorthographicSize = 0;

private:
    void ReturnToStock(int slot);
};
} // namespace cobalt
