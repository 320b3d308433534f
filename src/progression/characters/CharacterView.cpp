/*
 * Turns a character's row into what the characters window and its editors show: name, model and
 * stat rows. Each stat row sums the levels from several sources, looks the sum up in the level
 * table and prints the value together with its gain over the base level. The rest are helpers
 * shared by those windows, for stepping through owned characters, filling stack cells and coming
 * back from an editor.
 */
#include "progression/characters/CharacterView.h"

#include "battle/effects/Figures.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/CharTexts.h"
#include "progression/characters/MyCharWindow.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"
#include "ui/framework/WindowPieces.h"

#include <algorithm>

namespace cobalt
{
namespace
{
/// The relic whose count is added to every character's attack percent.
constexpr int kAttackRelic = 5;

// Which level-table field a stat reads, and how its value and its gain are printed.
struct StatColumn
{
    float LevelTable::*value;
    const char* valueFormat;
    const char* gainFormat;
};

// Indexed by m_StatIndex. The icons, BaseLevel, RuneLevel and the title texts use the same order,
// so a change of order has to be made in all of them.
constexpr std::array<StatColumn, MyCharBuffText::kStats> kColumns{{
    {&LevelTable::m_CHT_Atk, "{0:N0}%", "(+{0:N0}%)"},
    {&LevelTable::m_CHT_AS, "{0:N0}%", "(+{0:N0}%)"},
    {&LevelTable::m_CHT_Mov, "{0:F2}", "(+{0:F2})"},
    {&LevelTable::m_CHT_AtkRange, "{0:N0}", "(+{0:N0})"},
    {&LevelTable::m_CHT_PvPHP, "{0:N0}", "(+{0:N0})"},
    {&LevelTable::m_CHT_CriPer, "{0:N0}%", "(+{0:N0}%)"},
}};

constexpr std::array kIcons{"card_attack", "card_speed", "card_move", "card_range", "card_hp", "card_critical"};

int BaseLevel(const CHTTable& row, int stat)
{
    const std::array levels{row.m_ATKLv, row.m_ASLv, row.m_MovLv, row.m_AtkRangeLv, row.m_PvPHPLv, row.m_CriLv};
    return levels.at(stat);
}

int RuneLevel(const CHTTable& row, int stat)
{
    const std::array levels{row.m_RuneATKLv,      row.m_RuneASLv,    row.m_RuneMovLv,
                            row.m_RuneAtkRangeLv, row.m_RunePvPHPLv, row.m_RuneCriLv};
    return levels.at(stat);
}
} // namespace

// The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in order
// even if the last level is 0.
int LevelInTable(int levels)
{
    return std::clamp(levels, 1, std::max(1, Tables().LastLevel()));
}

void MyCharBuffText::SetData(const CHTTable& character)
{
    m_pCHT = &character;
    SetActive(true);
    const int base = BaseLevel(character, m_StatIndex);
    // The level label shows this sum as it is; only the table lookups limit it. With 9 levels from
    // the character, a base of 5, 3 from runes and 2 from stat points, it is 19.
    int total = LevelsAboveFirst(character.m_CurLevel) + base + RuneLevel(character, m_StatIndex) +
                character.m_StatAddLv.at(m_StatIndex);
    // Special weapons add levels to attack alone.
    if (m_StatIndex == 0)
        total += character.m_SpecialWeaponATKLv;

    const StatColumn& column = kColumns.at(m_StatIndex);
    // The relic count is added to both values, so it raises the shown attack but cancels out of
    // the gain.
    const float bonus = m_StatIndex == 0 ? float(Tables().Find_RLT_Table(kAttackRelic)->m_HaveCnt) : 0;
    const float value = Tables().Find_LVT_Table(LevelInTable(total))->*column.value + bonus;
    const float atBase = Tables().Find_LVT_Table(LevelInTable(base))->*column.value + bonus;

    m_TextLabel->SetText(ErrorList::GetErrorText(CharText::StatTitle + m_StatIndex));
    m_ValueLabel->SetText(Format(column.valueFormat, value));
    m_Value2Label->SetText(Format(column.gainFormat, value - atBase));
    ShowMessage(*m_LevelLabel, Msg::LevelTag, total);
    if (m_IconSprite)
        m_IconSprite->SetSprite(kIcons.at(m_StatIndex));
}

std::string NameWithLevel(const std::string& name, const CHTTable& character)
{
    // A character that is not owned shows its bare name. For an owned one, each copy allows ten
    // levels, so 3 copies show a most level of 30. The level-up check in the characters window
    // uses the same ten.
    if (character.m_CurLevel <= 0)
        return Format("{0}", name);
    return Format(ErrorList::GetErrorText(CharText::NameAndLevel), name, character.m_CurLevel,
                  character.m_HaveCardCnt * 10);
}

std::string CharacterName(const CHTTable& character)
{
    return Tables().Find_SKT_Table(character.m_SkillIndex)->m_Name.Current();
}

void CharacterView::ShowName(const CHTTable& character) const
{
    m_CharNameLabel->SetText(NameWithLevel(CharacterName(character), character));
}

void CharacterView::ShowModel(const CHTTable& character, bool withSpecialWeapon) const
{
    // The weapon picture goes onto the model that has just been put in place, and the sort order
    // is updated last so that it covers the new model.
    Node& model = ReplaceModel(*m_ModelingRoot, character.m_ModelingFileName);
    if (withSpecialWeapon)
        Main::m_SpecialWeaponSettingWindow->ChangeWeaponImg(model, character.m_SpecialWeaponList[0]);
    m_CharSortOrderController->UpdateSortOrder();
}

void CharacterView::ShowStats(const CHTTable& character) const
{
    for (MyCharBuffText* row : m_MyCharBuffText)
        row->SetData(character);
}

// Walks the row indexes one step at a time and stops at the first index without a row, so a gap in
// the indexes ends the search. It does not wrap around, and `from` itself is never returned.
CHTTable* NextOwnedCharacter(const CHTTable& from, int step)
{
    GameTableManager& tables = Tables();
    for (int index = from.m_Index + step; CHTTable* row = tables.Find_CHT_Table(index); index += step)
    {
        // Unused rows and characters at level 0 are passed over: from index 4 with step 1, an
        // unowned 5 and an owned 6 give 6.
        if (row->m_Use != 0 && row->m_CurLevel != 0)
            return row;
    }
    return nullptr;
}

void ShowStackCell(const StackCellWidgets& cell, const StackCellLook& look)
{
    cell.face.SetSprite(look.icon);
    if (cell.frame)
        cell.frame->SetSprite(CommonFuctions::GetGradeBG(look.frameGrade));
    // The count is cleared for every cell; a list cell gets its number from ShowStock, which has
    // to run after this.
    cell.name.SetText(look.name);
    cell.grade.SetText(look.grade);
    cell.count.SetText("");
    cell.addedLevel.SetText(look.addedLevel);
}

void ShowStock(Label& count, Node& lock, int held)
{
    count.SetText(Format("{0}", held));
    lock.SetActive(held <= 0);
}

void ReturnToCharactersWindow()
{
    // The main menu may have closed it meanwhile.
    MyCharWindow& characters = *Main::m_MyCharWindow;
    // The editors hide only this window's panel and leave m_isVisible set, so a false flag means
    // that it was really closed and must not come back.
    if (!characters.m_isVisible)
        return;
    characters.m_MainPanel->SetActive(true);
    if (characters.m_pCurChar)
        characters.UpdateCharInfo(*characters.m_pCurChar);
}
} // namespace cobalt
