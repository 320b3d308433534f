#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
class CharSortOrderController;
class Label;
class Sprite;
struct CHTTable;

/// One stat of a character: its level, its value at that level and what the levels beyond its base add.
class MyCharBuffText final : public Component
{
public:
    static constexpr int kStats = 6;

    void SetData(const CHTTable& character);

    /// 0 attack, 1 attack speed, 2 move speed, 3 attack range, 4 PvP HP, 5 critical chance.
    int m_StatIndex = 0;
    const CHTTable* m_pCHT = nullptr;

    Ref<Label> m_TextLabel;
    Ref<Label> m_ValueLabel;
    Ref<Label> m_Value2Label;
    Ref<Label> m_LevelLabel;
    Ref<Sprite> m_IconSprite;
};

/// What the characters window and its editors show of one character: the name, the model and the stat rows.
struct CharacterView
{
    /// The row's name, with its level and the level that its copies allow once it is owned.
    void ShowName(const CHTTable& character) const;
    /// Puts the character's model on the stand, with the weapon picture of its first special-weapon slot if asked.
    void ShowModel(const CHTTable& character, bool withSpecialWeapon) const;
    void ShowStats(const CHTTable& character) const;

    Ref<Label> m_CharNameLabel;
    Ref<Node> m_ModelingRoot;
    Ref<CharSortOrderController> m_CharSortOrderController;
    std::vector<Ref<MyCharBuffText>> m_MyCharBuffText;
};

/// The level-table level of a sum of levels: the table's last level for a sum beyond it, and 1 below 1.
int LevelInTable(int levels);

/// The first owned row after `from` in the direction of `step` (1 or -1), or null.
CHTTable* NextOwnedCharacter(const CHTTable& from, int step);

/// "{0}" of the name, or the name with its level and most level once the character is owned.
std::string NameWithLevel(const std::string& name, const CHTTable& character);
/// A character goes by its skill's name, in every window and in the skill bar that summons it.
std::string CharacterName(const CHTTable& character);

/// The widgets of a cell of a stackable item, a rune or a special weapon, that shows one row of its table.
struct StackCellWidgets
{
    Sprite& face;
    /// Optional.
    Sprite* frame;
    Label& name;
    Label& grade;
    Label& count;
    Label& addedLevel;
};

struct StackCellLook
{
    std::string_view icon;
    int frameGrade;
    std::string_view name;
    std::string_view grade;
    std::string addedLevel;
};

/// Fills a cell, leaving its count empty.
void ShowStackCell(const StackCellWidgets& cell, const StackCellLook& look);

/// The count of a list cell, and its lock while none is in stock.
void ShowStock(Label& count, Node& lock, int held);

/// Brings the characters window back when an editor closes, showing its selection again.
void ReturnToCharactersWindow();
} // namespace cobalt
