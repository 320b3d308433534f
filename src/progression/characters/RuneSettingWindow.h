#pragma once

#include "engine/scene/Component.h"
#include "progression/characters/CharacterView.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class Label;
class Sprite;
class Toggle;
struct CHTTable;
struct RuneTable;

enum class RuneListSlotType
{
    Default,
    RuneDeck,
    /// Only these show their stock and lock, and can be selected.
    RuneList
};

/// A rune's cell: in the rune window's list, in a rune deck, in the characters window or as loot.
class RuneListSlot final : public Component
{
public:
    /// A rune row, or -1 to hide the cell.
    void SetData(int rune);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    RuneTable* m_pRNT = nullptr;
    RuneListSlotType m_RuneListSlotType = RuneListSlotType::Default;
    Ref<Sprite> m_CharFaceSprite;
    /// The grade's frame. Optional.
    Ref<Sprite> m_FrameSprite;
    Ref<Label> m_RuneNameLabel;
    Ref<Label> m_strGradeLabel;
    Ref<Label> m_CntLabel;
    Ref<Label> m_AddLvValueLabel;
    Ref<Node> m_SelectedFrameObj;
    Ref<Node> m_LockObj;
};

/// The eight rune decks of one character, one for each kind of battle, of five runes each. A placed rune leaves the
/// stock; taking it out puts it back.
class RuneSettingWindow final : public Component
{
public:
    static constexpr int kDecks = 8;
    static constexpr int kSlots = 5;

    void OpenWindow(CHTTable& character);
    void CloseWindow();

    void ClickSlot0() { ClickRuneDeck(0); }
    void ClickSlot1() { ClickRuneDeck(1); }
    void ClickSlot2() { ClickRuneDeck(2); }
    void ClickSlot3() { ClickRuneDeck(3); }
    void ClickSlot4() { ClickRuneDeck(4); }
    void ClickSlot5() { ClickRuneDeck(5); }
    void ClickSlot6() { ClickRuneDeck(6); }
    void ClickSlot7() { ClickRuneDeck(7); }
    void ClickRuneDeck(int deck);

    void ClickRuneSetting0() { ClickRuneSettingBtn(0); }
    void ClickRuneSetting1() { ClickRuneSettingBtn(1); }
    void ClickRuneSetting2() { ClickRuneSettingBtn(2); }
    void ClickRuneSetting3() { ClickRuneSettingBtn(3); }
    void ClickRuneSetting4() { ClickRuneSettingBtn(4); }
    void ClickRuneSettingBtn(int slot);
    void ClickOutSetting0() { ClickRuneOutBtn(0); }
    void ClickOutSetting1() { ClickRuneOutBtn(1); }
    void ClickOutSetting2() { ClickRuneOutBtn(2); }
    void ClickOutSetting3() { ClickRuneOutBtn(3); }
    void ClickOutSetting4() { ClickRuneOutBtn(4); }
    void ClickRuneOutBtn(int slot);

    void ClickLeftCharBtn() { StepCharacter(-1); }
    void ClickRightCharBtn() { StepCharacter(1); }
    void ClickRuneSlot(RuneListSlot& slot);

    void UpdateStat();
    void UpdateRuneDeckList();
    void UpdateRuneList();
    void UpdateCharInfo();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<RuneListSlot> m_SlotList;
    Prefab<Node> m_EmptyPrefab;
    CHTTable* m_pCHT = nullptr;
    std::array<Ref<RuneListSlot>, kSlots> m_RuneList;
    std::array<Ref<Toggle>, kDecks> m_DeckSlotToggle;
    int m_SelectDeckIndex = 0;
    RuneTable* m_pCurRNT = nullptr;
    Ref<RuneListSlot> m_LastClickRuneListSlot;
    CharacterView m_CharView;
    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;

private:
    void BuildList();
    void StepCharacter(int step);
    int& Entry(int slot);
};
} // namespace cobalt
