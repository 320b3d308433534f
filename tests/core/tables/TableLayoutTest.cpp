/*
 * Reads the shipped game tables in two layouts and expects the same rows from both: the
 * six-language text as it stands, and a copy that OneLanguage cuts down to its English cells. Case
 * hides each row type behind a LayoutCase, so that tables of unrelated types fit in one array and
 * one loop can compare them as strings. The last test covers the opposite situation, a header that
 * names no language above rows that still hold six cells per text.
 */
#include "core/tables/BattleTables.h"
#include "core/tables/CollectionTables.h"
#include "core/tables/EconomyTables.h"
#include "core/tables/TableText.h"
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

namespace cobalt
{
namespace
{
using Rows = std::vector<std::vector<std::string>>;

// Streams values into strings, one per argument and in argument order, so that rows of different
// types can be compared with == and printed by gtest.
template <class... Values>
std::vector<std::string> Cells(const Values&... values)
{
    std::vector<std::string> cells;
    const auto add = [&](const auto& value) {
        std::ostringstream text;
        // A std::string also has begin(), so the second condition keeps texts whole; without it
        // they would be written one character per line.
        if constexpr (requires { value.begin(); } && !std::is_convertible_v<decltype(value), std::string_view>)
        {
            // The line feed after each piece keeps lists apart that would otherwise join to the
            // same digits: {1, 23} gives "1\n23\n" and {12, 3} gives "12\n3\n".
            for (const auto& piece : value)
                text << piece << '\n';
        }
        else
            text << value;
        cells.push_back(text.str());
    };
    (add(values), ...);
    return cells;
}

/// A table kind, and what a row holds in one language: its texts and the columns beside them, which show that the
/// cells after a text were not shifted.
struct LayoutCase
{
    std::string code;
    std::function<Rows(std::string_view text, int language)> read;
};

// Row is named by the caller and Probe is deduced. The returned function holds its own copies of
// code and probe, because it is called after this function has returned, and it parses afresh on
// each call.
template <class Row, class Probe>
LayoutCase Case(std::string code, Probe probe)
{
    return {code, [code, probe](std::string_view text, int language) {
                const Table<Row> table = [&] {
                    // Stage tables have a parser of their own. The choice is made at compile time,
                    // and the enclosing lambda lets the table be const whichever branch fills it.
                    if constexpr (std::is_same_v<Row, StageTable>)
                        return ParseStageTable(code, text);
                    else
                        return ParseTable<Row>(code, text);
                }();
                Rows rows;
                // An empty slot becomes an empty row instead of being left out, so slot numbers
                // stay in step and a row that only one layout skips shows up as a difference.
                for (int slot = 0; slot < table.size(); ++slot)
                    rows.push_back(table[slot] ? probe(*table[slot], language) : std::vector<std::string>{});
                return rows;
            }};
}

/// The shipped six-language text with only its English cells left, and no language named in its header.
std::string OneLanguage(const std::string& text)
{
    // The code must stand alone between spaces, hyphens or the ends of the name: "Name ko" and
    // "zh-Hans" match, "token" does not.
    static const std::regex otherLanguage(R"((^|[ -])(ko|ja|zh|es)($|[ -]))");
    // Removes the separator together with the code, so "Name en" becomes "Name". A hyphen that
    // follows is only looked at and stays in the name.
    static const std::regex english(R"([ -]en($|(?=-)))");
    // Empty cells are kept, since positions matter: "a||b" gives "a", "" and "b". For the last
    // cell the length reckoned from npos is far too large, and substr cuts it at the end of the
    // line.
    const auto cellsOf = [](std::string_view line) {
        std::vector<std::string> cells;
        for (size_t start = 0;; start = line.find('|', start) + 1)
        {
            cells.emplace_back(line.substr(start, line.find('|', start) - start));
            if (line.find('|', start) == line.npos)
                return cells;
        }
    };

    std::vector<std::string> lines;
    // Only CRLF ends a line here, so a lone line feed stays inside its cell. Text that ends in
    // CRLF yields a last empty line, which lets the result end in CRLF as well.
    for (size_t start = 0;; start += lines.back().size() + 2)
    {
        lines.push_back(text.substr(start, text.find("\r\n", start) - start));
        if (text.find("\r\n", start) == text.npos)
            break;
    }
    // One flag per header column, applied to the cells at the same position in the rows below.
    std::vector<bool> kept;
    for (const std::string& name : cellsOf(lines[0]))
        kept.push_back(!std::regex_search(name, otherLanguage));

    std::string result;
    for (size_t line = 0; line < lines.size(); ++line)
    {
        const std::vector<std::string> cells = cellsOf(lines[line]);
        std::string row;
        for (size_t cell = 0; cell < cells.size(); ++cell)
        {
            // Rows may be longer than the header; cells beyond its last name have no flag and are
            // kept.
            if (cell >= kept.size() || kept[cell])
                row +=
                    (row.empty() ? "" : "|") + (line == 0 ? std::regex_replace(cells[cell], english, "") : cells[cell]);
        }
        result += row + (line + 1 < lines.size() ? "\r\n" : "");
    }
    return result;
}
} // namespace

// A parsing exception is recorded as a failure of that one table and the loop goes on, whereas an
// empty table ends the whole test through ASSERT_FALSE.
TEST(TableLayout, EveryTableOfSingleTextsReadsThemFromOneCellOrFromSix)
{
    const LayoutCase cases[] = {
        Case<StageTable>("SST",
                         [](const StageTable& r, int l) { return Cells(r.m_Floor, r.m_mapbgIndex, r.m_Name[l]); }),
        Case<MonsterTable>("MON",
                           [](auto& r, int l) { return Cells(r.m_MonsterName[l], r.m_MonType, r.m_fBossScale); }),
        Case<PassiveSkillTable>(
            "PST", [](auto& r, int l) { return Cells(r.m_Name[l], r.m_Description3[l], r.m_IconFileName); }),
        Case<SpecialBossTable>(
            "SBT", [](auto& r, int l) { return Cells(r.m_SpawnBossIndex, r.m_BossName[l], r.m_BossExplain[l]); }),
        Case<VizSkinTable>(
            "KST",
            [](auto& r, int l) { return Cells(r.m_Name[l], r.m_AbilityText[l], r.m_UnLockFloor, r.m_ModelFileName); }),
        Case<CHTTable>("CHT", [](auto& r, int l) { return Cells(r.m_fScale, r.m_Name[l], r.m_Explain[l]); }),
        Case<EQPTable>("EQP",
                       [](auto& r, int l) {
                           return Cells(r.m_Name[l], r.m_IconFileName, r.m_LevelUpPrice, r.m_Explain, r.m_iDropPercent);
                       }),
        Case<WeaponTable>("WPT",
                          [](auto& r, int l) {
                              return Cells(r.m_Name[l], r.m_WeaponImageIndex, r.m_LevelUpPrice, r.m_iDropPercent);
                          }),
        Case<PetTable>("PET",
                       [](auto& r, int l) { return Cells(r.m_Name[l], r.m_Description3[l], r.m_ModelingFileName); }),
        Case<RuneTable>("RNT", [](auto& r, int l) { return Cells(r.m_Name[l], r.m_Description[l], r.m_iDropPercent); }),
        Case<SpecialWeaponTable>(
            "SWT", [](auto& r, int l) { return Cells(r.m_Name[l], r.m_ImageFileName, r.m_iDropPercent); }),
        Case<RelicTable>("RLT", [](auto& r, int l) { return Cells(r.m_Name[l], r.m_Explain[l], r.m_MaxCnt); }),
        Case<StatListTable>(
            "SLT", [](auto& r, int l) { return Cells(r.m_StatListName[l], r.m_LevelUpPrice, r.m_BgFileName); }),
        Case<StatTable>("STA",
                        [](auto& r, int l) { return Cells(r.m_StatName[l], r.m_LevelUpValue, r.m_IconFileName); }),
        Case<MITTable>("MIT", [](auto& r, int l) { return Cells(r.m_ItemName[l], r.m_IconFileName); }),
        Case<MIXTable>("MIX", [](auto& r, int l) { return Cells(r.m_ItemName[l], r.m_IconFileName, r.m_Explain[l]); }),
        Case<ChangeTicketTable>("EXT",
                                [](auto& r, int l) { return Cells(r.m_Name[l], r.m_UnLockFloor, r.m_DCString); }),
        Case<ChangeGoldTable>("EXG", [](auto& r, int l) { return Cells(r.m_Name[l], r.m_fMultiple, r.m_NeedRuby); }),
        Case<QuestTable>("QST", [](auto& r, int l) { return Cells(r.m_Description[l]); }),
        Case<MissionTable>("MST", [](auto& r, int l) { return Cells(r.m_MissionType, r.m_MissionName[l]); }),
    };
    for (const LayoutCase& table : cases)
    {
        SCOPED_TRACE(table.code);
        try
        {
            const std::string six = Files::LoadTextResource("GameTable/" + table.code);
            const Rows english = table.read(six, Language::English);
            ASSERT_FALSE(english.empty());
            // Shows that the probe really reads text that depends on the language. Otherwise the
            // comparison below could pass without having tested any translation.
            EXPECT_NE(table.read(six, Language::Korean), english) << "in six cells";
            const std::string one = OneLanguage(six);
            // With a single cell per text, all the language indices must give the English wording,
            // and the columns beside the texts must keep their values.
            for (int language = 0; language < Language::Count; ++language)
                EXPECT_EQ(table.read(one, language), english) << "in one cell, language " << language;
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << error.what();
        }
    }
}

// The header has 10 names but the row has 24 cells: 7 plain ones, 6 titles, 6 texts and 5 more
// numbers.
TEST(TableLayout, TextsThatAreAlwaysTranslatedTakeSixCellsWhateverTheHeader)
{
    const auto cards = ParseTable<CardTable>(
        "CAD", "Index|Use|Frame|Icon|Grade|DefaultLevel|Jewels|Title|Text|NeedFloor\r\n"
               "0|1|f|i|0|1|0|공격|Attack|攻撃|攻击|攻擊|Ataque|{0}|{0}|{0}|{0}|{0}|{0}|1|2|3|4|0.5\r\n");
    EXPECT_EQ(cards[0]->m_Title[Language::Korean], "공격");
    EXPECT_EQ(cards[0]->m_Title[Language::Spanish], "Ataque");
    // The 4 stands in column 22, behind both groups of texts. Had title and text taken one cell
    // each, this field would have been read ten columns earlier, from "Ataque".
    EXPECT_EQ(cards[0]->m_iMaxLevel, 4);
}
} // namespace cobalt
