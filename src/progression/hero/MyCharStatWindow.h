#pragma once

// The hero's own page: its two add-levels bought with gold, a breakdown of its stats, its main weapon and armour, and
// the skins that unlock as floors are cleared.

#include "ui/framework/SlotPool.h"

namespace cobalt
{
class EquipListSlot;
class Label;
class Sprite;
class WeaponListSlot;
struct VizSkinTable;

/// One row of the breakdown of the hero's stats, by `m_StatIndex`: 0 attack, 1 defence, 2 MP, 3 move speed,
/// 4 critical chance, 5 critical damage, 6 MP regained a second. The stat-page window shows them too.
class MyCharStatText final : public Component
{
public:
    void SetData();

    int m_StatIndex = 0;
    Ref<Label> m_TextLabel;
    Ref<Label> m_LvTextLabel;
    Ref<Label> m_ValueLabel;
    Ref<Label> m_Value2Label;
    Ref<Label> m_Value3Label;
    Ref<Label> m_Value4Label;
    Ref<Label> m_TotalLabel;
};

/// A skin in the hero window's list. It is locked until its floor has been cleared.
class VizSkinListSlot final : public Component
{
public:
    void SetData(VizSkinTable& row);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    VizSkinTable* m_pKST = nullptr;
    Ref<Label> m_NameLabel;
    Ref<Label> m_UnLockFloorLabel;
    Ref<Label> m_AbilityLabel;
    Ref<Sprite> m_CharFaceSprite;
    Ref<Node> m_LockObj;
    Ref<Node> m_SelectFrameObj;
};

class MyCharStatWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    /// The attack add-level.
    void ClickATKAddLvBtn() { RaiseAddLevel(kAttack); }
    /// The defence add-level.
    void ClickHPAddLvBtn() { RaiseAddLevel(kDefence); }
    void ClickDefaultSkillBtn();
    void UpdateSkinList();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    std::vector<Ref<MyCharStatText>> m_StatText;
    Ref<WeaponListSlot> m_CurWeaponSlot;
    Ref<EquipListSlot> m_CurEquipSlot;
    Ref<Label> m_ATKLvJewelLabel;
    Ref<Label> m_HPLvJewelLabel;
    Ref<Label> m_ATKNextLevelFloorLabel;
    SlotPool<VizSkinListSlot> m_SlotList;
    bool m_FirstOpenWindow = true;

    /// Entries of `UserData::m_CurVizAddLv`.
    static constexpr int kAttack = 0;
    static constexpr int kDefence = 1;

    /// The gold that the next add-level of that entry costs.
    static double AddLevelPrice(int entry);

    /// The first floor from the current one on whose clearing raises the add-level cap, or 100000 for none.
    static int NextCapFloor();

private:
    void RaiseAddLevel(int entry);
    void ShowPrices();
};
} // namespace cobalt
