#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "progression/characters/CharacterView.h"
#include "ui/framework/HeldButton.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class CharListSlot;
class CharSkillSlot;
class Label;
class RuneListSlot;
class SpecialWeaponListSlot;
class Sprite;
class Toggle;
struct CHTTable;

/// One of the ten slots of a deck. Its lock belongs to the slot, not to a deck: once bought, it is open in all seven.
class CharDeckSlot final : public Component
{
public:
    /// A character row, or -1 for an empty slot.
    void SetData(int character);
    void ClickUnlockBtn();
    void ClickCharSetting();
    void ClickOutSetting();

    bool m_isLock = true;
    int m_ArrayIndex = 0;
    Ref<CharListSlot> m_CharListSlot;
    /// Optional.
    Ref<CharSkillSlot> m_CharSkillSlot;
    /// Places the selected character here.
    Ref<Node> m_SettingBtnObj;
    Ref<Node> m_ShowRoot;
    Ref<Node> m_LockRoot;
    Ref<Label> m_UnLockPriceLabel;
};

/// The deck characters: their levels, bought with gold up to what their copies allow, their skills and stats, and the
/// seven decks of ten. From here open the editors of a character's runes, special weapons and stat points.
class MyCharWindow final : public Component
{
public:
    static constexpr int kDecks = 7;
    static constexpr int kDeckSlots = 10;
    static constexpr int kSkillGrades = 5;
    static constexpr int kRuneCells = 5;

    void OpenWindow();
    /// Opens with the first character that the player owns chosen, so that a tap on a deck slot places it. Returns
    /// whether the player owns one.
    bool OpenToFillDeck();
    void CloseWindow();
    void UpdateCharList();
    void UpdateCharInfo(CHTTable& character);
    void ClickCharSlot(CharListSlot& slot);
    void ClickCharDeckSlot(CharListSlot& slot);

    void ClickLevelUpBtn();
    void PressLevelUpBtn() { m_AutoLevelUp.Press(); }
    void ReleaseLevelUpBtn() { m_AutoLevelUp.Lift(); }

    void ClickSlot0() { ClickCharDeck(0); }
    void ClickSlot1() { ClickCharDeck(1); }
    void ClickSlot2() { ClickCharDeck(2); }
    void ClickSlot3() { ClickCharDeck(3); }
    void ClickSlot4() { ClickCharDeck(4); }
    void ClickSlot5() { ClickCharDeck(5); }
    void ClickSlot6() { ClickCharDeck(6); }
    void ClickCharDeck(int deck);
    void ClickCharSettingBtn(int slot);
    void ClickOutSetting(int slot);

    void ClickRuneBtn();
    void ClickSpeialWeaponBtn();
    void ClickHeroStatBtn();
    void ClickShowLevel() { UpdateCharList(); }
    void ClickShowSkillName() { UpdateCharList(); }
    void ClickShowName() { UpdateCharList(); }
    void ClickSetMainBtn() {}
    void UpdateWindow() {}
    void ClickTitle() {}

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<CharListSlot> m_SlotList;
    Prefab<Node> m_EmptyPrefab;

    CHTTable* m_pCurChar = nullptr;
    /// Turns to the page of the decks.
    std::function<void()> m_ShowDeckPage;
    Ref<CharListSlot> m_pLastClickSlot;
    Ref<CharListSlot> m_SelectChar;
    /// The name, the model and the stat rows.
    CharacterView m_CharView;
    Ref<Label> m_ExplainLabel;
    Ref<Sprite> m_ElementSprite;
    Ref<Label> m_CoolTimeLabel;
    Ref<Label> m_NeedGoldLabel;
    Ref<Node> m_LevelUpBtnRoot;
    /// Gold, for the next level of the selection.
    double m_NeedGoldValue = 0;

    std::array<Ref<CharSkillSlot>, kSkillGrades> m_CharSkillSlot;
    std::array<Ref<RuneListSlot>, kRuneCells> m_RuneListSlot;
    Ref<SpecialWeaponListSlot> m_CurSpecialWeaponSlot;

    std::array<Ref<CharDeckSlot>, kDeckSlots> m_CharDeckSlot;
    std::array<Ref<Toggle>, kDecks> m_DeckSlotToggle;
    int m_SelectDeckIndex = 0;
    /// Jewels, to open each deck slot.
    std::array<int, kDeckSlots> m_CharUnLockPrice{};

    /// The skill bar's auto-use switches, by the unit kind that a bar button summons.
    std::vector<Ref<Toggle>> m_AutoSkill;

    /// A character was newly put in a deck since the window opened.
    bool m_isChangeChar = false;
    bool m_FirstOpenWindow = true;

private:
    void Update() override;
    void BuildList();
    bool LevelUpOnce();

    HeldButton m_AutoLevelUp;
};

/// A character's skin in a list; nothing lays one out, but a cell selects the hero's look.
class CharSkinListSlot final : public Component
{
public:
    void SetData(const CHTTable& character);
    void ClickBtn();

    const CHTTable* m_pCHT = nullptr;
    Ref<Sprite> m_IconSprite;
    Ref<Sprite> m_GradeFrame;
    Ref<Node> m_LockObj;
};
} // namespace cobalt
