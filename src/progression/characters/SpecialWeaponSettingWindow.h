#pragma once

#include "engine/scene/Component.h"
#include "progression/characters/CharacterView.h"
#include "ui/framework/SlotPool.h"

#include <array>
#include <string>

namespace cobalt
{
class Label;
class Sprite;
struct CHTTable;
struct SpecialWeaponTable;

enum class SpecialWeaponListSlotType
{
    Default,
    SpecialWeaponDeck,
    /// Only these show their stock and lock, and can be selected.
    SpecialWeaponList
};

/// A special weapon's cell: in the weapon window's list, in a character's slots, in the characters window or as loot.
class SpecialWeaponListSlot final : public Component
{
public:
    /// A special-weapon row, or -1 to hide the cell.
    void SetData(int weapon);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    SpecialWeaponTable* m_pSWT = nullptr;
    SpecialWeaponListSlotType m_SpecialWeaponListSlotType = SpecialWeaponListSlotType::Default;
    Ref<Sprite> m_CharFaceSprite;
    /// The grade's frame. Optional.
    Ref<Sprite> m_FrameSprite;
    Ref<Label> m_SpecialWeaponNameLabel;
    Ref<Label> m_strGradeLabel;
    Ref<Label> m_CntLabel;
    Ref<Label> m_AddLvValueLabel;
    Ref<Node> m_SelectedFrameObj;
    Ref<Node> m_LockObj;
};

/// The five special-weapon slots of one character, shared by every kind of battle. Each weapon adds attack levels;
/// the first slot's also puts its picture in the character's hand.
class SpecialWeaponSettingWindow final : public Component
{
public:
    static constexpr int kSlots = 5;
    /// The part of a character's model that holds its weapon.
    static constexpr const char* kWeaponPart = "chr_1_weapon";

    void OpenWindow(CHTTable& character);
    void CloseWindow();

    void ClickSpecialWeaponSetting0() { ClickSpecialWeaponSettingBtn(0); }
    void ClickSpecialWeaponSetting1() { ClickSpecialWeaponSettingBtn(1); }
    void ClickSpecialWeaponSetting2() { ClickSpecialWeaponSettingBtn(2); }
    void ClickSpecialWeaponSetting3() { ClickSpecialWeaponSettingBtn(3); }
    void ClickSpecialWeaponSetting4() { ClickSpecialWeaponSettingBtn(4); }
    void ClickSpecialWeaponSettingBtn(int slot);
    void ClickOutSetting0() { ClickSpecialWeaponOutBtn(0); }
    void ClickOutSetting1() { ClickSpecialWeaponOutBtn(1); }
    void ClickOutSetting2() { ClickSpecialWeaponOutBtn(2); }
    void ClickOutSetting3() { ClickSpecialWeaponOutBtn(3); }
    void ClickOutSetting4() { ClickSpecialWeaponOutBtn(4); }
    void ClickSpecialWeaponOutBtn(int slot);

    void ClickLeftCharBtn() { StepCharacter(-1); }
    void ClickRightCharBtn() { StepCharacter(1); }
    void ClickSpecialWeaponSlot(SpecialWeaponListSlot& slot);

    /// Puts the picture of a special-weapon row in the hand of a model. The model keeps its own for -1.
    void ChangeWeaponImg(Node& model, int weapon) const;

    void UpdateStat();
    void UpdateSpecialWeaponDeckList();
    void UpdateSpecialWeaponList();
    void UpdateCharInfo();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<SpecialWeaponListSlot> m_SlotList;
    /// By special-weapon row.
    std::vector<std::string> m_WeaponSprites;
    std::array<Ref<SpecialWeaponListSlot>, kSlots> m_SpecialWeaponList;
    CHTTable* m_pCHT = nullptr;
    SpecialWeaponTable* m_pCurSWT = nullptr;
    Ref<SpecialWeaponListSlot> m_LastClickSpecialWeaponListSlot;
    CharacterView m_CharView;

private:
    void StepCharacter(int step);
};

/// Whether a character of that army type can carry a weapon of this one.
bool CanCarry(int characterArmy, int weaponArmy);
} // namespace cobalt
