#pragma once

// The weapon and armour windows, twins that differ in their table, texts and hooks. Their cells also serve the hero
// window's main-item cells and the loot that drops in battle.

#include "core/tables/Table.h"
#include "engine/scene/Templates.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class Label;
class Panel;
class ProgressBar;
class Sprite;
struct EQPTable;
struct WeaponTable;

/// What a weapon cell and an armour cell show. A list cell (`m_isInven`) also shows copies, the main mark and the
/// lock; the others show only the item, as in the hero window and for loot.
struct GearCell
{
    bool m_isInven = false;
    Ref<Label> NameLabel;
    Ref<Label> m_LevelLabel;
    Ref<Sprite> m_IconSprite;
    Ref<Sprite> m_BGSprite;
    Ref<Sprite> m_StarSprite;
    Ref<Label> m_strGradeLabel;
    Ref<ProgressBar> m_CurCardGauge;
    Ref<Label> m_CurCardCntLabel;
    Ref<Node> m_UseMarkObj;
    Ref<Node> m_LockObj;
    Ref<Node> m_SelectFrameObj;
};

/// A weapon in a list; a list cell answers taps.
class WeaponListSlot final : public Component
{
public:
    void SetData(WeaponTable* row);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    WeaponTable* m_pWPT = nullptr;
    GearCell m_Cell;
};

/// A piece of armour in a list; as `WeaponListSlot`, but never tinted.
class EquipListSlot final : public Component
{
public:
    void SetData(EQPTable* row);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    EQPTable* m_pEquip = nullptr;
    GearCell m_Cell;
};

/// What the weapon window has that the armour window has otherwise.
struct WeaponGear
{
    using Row = WeaponTable;
    using Slot = WeaponListSlot;
    static Table<Row>& Rows();
    static int& MainIndex();
    static float MainBonus(const Row& row);
    static float TierBonus(const Row& row, int tier);
    static Row* RowOf(const Slot& slot);
    static void Link(Row& row, Slot& slot);
    static Slot* SlotOf(const Row& row);
    static void Enhanced(int levels);
    static void MainChosen();

    static constexpr int kTutorialStep = 12;
    static constexpr bool kTintsUnowned = true;
    static constexpr bool kShowsAfterMain = false;
    static const int kLevelText, kMainBonusText, kTierBonusText, kEnhancedAllText, kMergedText, kMergedAllText;
};

struct ArmourGear
{
    using Row = EQPTable;
    using Slot = EquipListSlot;
    static Table<Row>& Rows();
    static int& MainIndex();
    static float MainBonus(const Row& row);
    static float TierBonus(const Row& row, int tier);
    static Row* RowOf(const Slot& slot);
    static void Link(Row& row, Slot& slot);
    static Slot* SlotOf(const Row& row);
    static void Enhanced(int levels);
    static void MainChosen();

    static constexpr int kTutorialStep = 13;
    static constexpr bool kTintsUnowned = false;
    static constexpr bool kShowsAfterMain = true;
    static const int kLevelText, kMainBonusText, kTierBonusText, kEnhancedAllText, kMergedText, kMergedAllText;
};

/// The list, the selection and the five actions of a weapon or armour window.
template <class Gear>
class GearShelf
{
public:
    using Row = typename Gear::Row;
    using Slot = typename Gear::Slot;

    /// Returns false when the window was open already.
    bool Open(bool& isVisible, Node& panel);
    void Close(bool& isVisible, Node& panel);
    void Select(Slot& slot);
    void ShowInfo(Row& row);
    void UpdateList();
    void LevelUp();
    void LevelUpAll();
    void Merge();
    void MergeAll();
    void SetMain();

    bool m_FirstOpenWindow = true;
    SlotPool<Slot> m_SlotList;
    /// Blank cells after the rows, so that a short list still fills its grid.
    Prefab<Sprite> m_EmptyPrefab;
    Row* m_pCur = nullptr;
    Ref<Slot> m_pLastClickSlot;
    Ref<Slot> m_InfoSlot;
    Ref<Label> m_NameLabel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_CntLabel;
    Ref<Label> m_MainBonusLabel;
    std::array<Ref<Label>, 3> m_TierLabels;
    Ref<Node> m_SetMainBtnObj;
    Ref<Node> m_LevelUpBtnObj;

private:
    void Build();
    void AfterChange();
};

/// The weapons ("ammunition types"): enhance, merge into the next grade, and choose the main one.
class MyWeaponWindow final : public Component
{
public:
    /// Opens over the hero window, which it hides.
    void OpenWindow();
    void CloseWindow();
    void ClickWeaponSlot(WeaponListSlot& slot) { m_Shelf.Select(slot); }
    void UpdateWeaponInfo(WeaponTable& row) { m_Shelf.ShowInfo(row); }
    void UpdateWeaponList() { m_Shelf.UpdateList(); }
    void ClickLevelUpBtn() { m_Shelf.LevelUp(); }
    void ClickLevelUpAllBtn() { m_Shelf.LevelUpAll(); }
    void ClickMergeBtn() { m_Shelf.Merge(); }
    void ClickMergeAllBtn() { m_Shelf.MergeAll(); }
    void ClickSetMainBtn() { m_Shelf.SetMain(); }
    void ClickTitle() {}
    void UpdateWindow() {}

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    GearShelf<WeaponGear> m_Shelf;
};

/// The armour window, the weapon window's twin.
class MyEquipWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickEquipSlot(EquipListSlot& slot) { m_Shelf.Select(slot); }
    void UpdateEquipInfo(EQPTable& row) { m_Shelf.ShowInfo(row); }
    void UpdateEquipList() { m_Shelf.UpdateList(); }
    void ClickLevelUpBtn() { m_Shelf.LevelUp(); }
    void ClickLevelUpAllBtn() { m_Shelf.LevelUpAll(); }
    void ClickMergeBtn() { m_Shelf.Merge(); }
    void ClickMergeAllBtn() { m_Shelf.MergeAll(); }
    void ClickSetMainBtn() { m_Shelf.SetMain(); }
    void ClickTitle() {}
    void UpdateWindow() {}

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    GearShelf<ArmourGear> m_Shelf;
};

/// A text that rises and fades, as over an item that was just enhanced.
class EnchantUpValueText final : public Component
{
public:
    void Show(std::string_view text);

    bool m_Enable = false;
    Ref<Panel> m_MainPanel;
    Ref<Label> m_TextLabel;
};

/// The pool of rising texts. Its sample is hidden at the start.
class EnchantUpValueTextManager final : public Component
{
public:
    void AddText(std::string_view text);

    Ref<Node> m_ShowRoot;
    Ref<Node> m_SampleText;
    Prefab<EnchantUpValueText> m_TextPrefab;
    std::vector<Ref<EnchantUpValueText>> m_TextList;

private:
    void Start() override;
};
} // namespace cobalt
