#pragma once

// The relics held, and crafting: materials that drop in battle made into tickets, copies of armour and weapons, and
// runes by the recipes of the MIX table.

#include "ui/framework/HeldButton.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class Label;
class Sprite;
struct MITTable;
struct MIXTable;
struct RelicTable;

/// A relic with its count and the total that the count gives.
class RelicListSlot final : public Component
{
public:
    void SetData(RelicTable& row);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    bool m_isInven = false; ///< A cell of the list, which answers taps.
    RelicTable* m_pRLT = nullptr;
    Ref<Label> m_HaveCntLabel;
    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_TotalValueLabel;
};

class RelicListWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateList();
    void ClickSlot(RelicListSlot& slot);
    void UpdateInfo(RelicTable& row);

    /// What a relic's count gives, as its cell shows it; empty for a row that gives nothing listed.
    static std::string TotalValueText(const RelicTable& row);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<RelicListSlot> m_SlotList;
    Ref<Label> m_CurRelicName;
    Ref<Label> m_CurRelicExplain;
    RelicTable* m_pCurRLT = nullptr;
    Ref<RelicListSlot> m_CurRelicSlot;
    Ref<RelicListSlot> m_LastClickRelicListSlot;
    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;
};

/// A material that a recipe needs, with the count held against the count needed.
class MITListSlot final : public Component
{
public:
    void SetData(MITTable* row, int need);

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_CntLabel;
    MITTable* m_pMIT = nullptr;
};

/// A recipe in the crafting list; it says when everything it needs is held.
class MIXListSlot final : public Component
{
public:
    void SetData(MIXTable& row);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    Ref<Sprite> m_IconSprite;
    Ref<Node> m_SelectFrame;
    Ref<Label> m_NameLabel;
    Ref<Label> m_MakeCntLabel;
    MIXTable* m_pMIX = nullptr;
};

class MakingWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickMixSlot(MIXListSlot& slot);
    /// One craft of the selected recipe.
    void ClickMakingBtn();
    /// Holding the craft button repeats it, faster and faster.
    void PressMakingBtn() { m_Hold.Press(); }
    void ReleaseMakingBtn();
    void UpdateMIXSlotList();

    /// How many of the recipe's result the player holds.
    static int HeldResult(const MIXTable& recipe);
    /// Whether every material of the recipe is held in the count needed.
    static bool CanCraft(const MIXTable& recipe);

    static constexpr int kMaterialCells = 4;

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<MIXListSlot> m_SlotList;
    MIXTable* m_pCurMIX = nullptr;
    Ref<MIXListSlot> m_LastClickMixListSlot;
    std::array<Ref<MITListSlot>, kMaterialCells> m_MITSlots;
    Ref<Sprite> m_InfoIconSprite;
    Ref<Label> m_InfoNameLabel;
    Ref<Label> m_InfoExplainLabel;
    Ref<Label> m_InfoCurCntLabel;
    HeldButton m_Hold;
    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;

private:
    void Update() override;
    void Craft();
    void ShowMaterials();
    void ShowHeld();
};
} // namespace cobalt
