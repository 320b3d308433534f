/*
 * Pins down the table text format through small tables written in the tests: where rows and cells
 * end, which numbers are accepted, how errors name their place, and which values are worked out
 * instead of copied. StageRow supplies a complete stage row in which only the level and the number
 * of copies vary.
 */
#include "core/tables/TableText.h"
#include "core/ErrorList.h"
#include "engine/platform/Files.h"

#include "core/tables/BattleTables.h"
#include "core/tables/CollectionTables.h"
#include "core/tables/StoryTables.h"
#include "engine/platform/Format.h"

#include <gmock/gmock.h>

namespace cobalt
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The level is passed as text so that a test can write "7.9" or "3e9". The row brings its own
// CRLF, without which it would count as unfinished.
std::string StageRow(std::string_view heroLevel, int copies)
{
    return Format("0|{0}|3|{1}|0|0|10|1|35|4000|450|400|4|3|3|0|0|1|1|1|문|Gate|門|门|門|Puerta\r\n", heroLevel,
                  copies);
}
} // namespace

TEST(TableText, ASkippedRowKeepsItsSlotAndAnUnfinishedOneIsLost)
{
    // Slot 0 shows what is tolerated: spaces and a plus sign around an integer, a line feed inside
    // a cell, an exponent, and a surplus cell. Slot 1 is the blank line, slot 2 is "2||1|1" with
    // its empty second cell, and slot 3 begins after the semicolon.
    const auto table = ParseTable<SoundDataTable>(
        "SDT", "header\r\n +12 |two\nlines|1|-2.5e-1|spare\r\n\r\n2||1|1;3|c|0|1\r\n4|no row end|0|1");

    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table[0]->m_iIndex, 12);
    EXPECT_EQ(table[0]->m_SoundFileName, "two\nlines");
    EXPECT_EQ(table[0]->m_fDefaultVolume, -0.25f);
    EXPECT_EQ(table[1], nullptr);
    EXPECT_EQ(table[2], nullptr);
    // Iteration passes over the empty slots, while indexing shows them as null.
    EXPECT_THAT(std::vector(table.begin(), table.end()), ElementsAre(testing::Field(&SoundDataTable::m_iIndex, 12),
                                                                     testing::Field(&SoundDataTable::m_iIndex, 3)));
    EXPECT_THROW(table[4], std::out_of_range);
    EXPECT_THROW(table[-1], std::out_of_range);
}

TEST(TableText, ABadCellIsNamedByTableRowAndColumn)
{
    // Rows count from 1 below the header and columns from 0. A missing cell is reported at the
    // column where it was expected, so "alone" fails at column 1; 2147483648 is one more than a
    // 32-bit int holds.
    const std::pair<std::string, const char*> cases[] = {
        {"12.0|a|0|1", "SDT, row 2, column 0"}, {"2147483648|a|0|1", "SDT, row 2, column 0"},
        {"alone", "SDT, row 2, column 1"},      {"1|a||1", "SDT, row 2, column 2"},
        {"1|a|+-1|1", "SDT, row 2, column 2"},  {"1|a|0", "SDT, row 2, column 3"},
        {"1|a|0|nan", "SDT, row 2, column 3"},  {"1|a|0|1,5", "SDT, row 2, column 3"},
    };
    for (const auto& testCase : cases)
    {
        // The closing CRLF matters: without it the bad row would be dropped as unfinished and
        // nothing would throw.
        const auto load = [&] { ParseTable<SoundDataTable>("SDT", "h\r\n0|fine|0|1\r\n" + testCase.first + "\r\n"); };
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(testCase.second))) << testCase.first;
    }
    EXPECT_THROW(ParseTable<SoundDataTable>("SDT", "h\n0|line feeds only|0|1\n"), std::runtime_error);
}

TEST(TableText, CellsHoldListsOfNumbersAndOfLines)
{
    EXPECT_THAT(DotSplit(""), ElementsAre());
    EXPECT_THAT(DotSplit("5,-1, 7"), ElementsAre(5, -1, 7));
    EXPECT_THROW(DotSplit("5,"), std::invalid_argument);
    // The outer quotes go, and so do lines of a single character. "가" is three bytes in UTF-8, so
    // length is counted in characters, not bytes.
    EXPECT_THAT(StringParser("\"Hello\nA\n가\nWorld\""), ElementsAre("Hello", "World"));
}

// Two copies make three floors, 1 to 3, and one copy makes floors 4 and 5. The level 7.9 is cut to
// 7, and the blank line between the rows uses up no floor.
TEST(StageTable, ARowStandsForARunOfFloors)
{
    const auto table = ParseStageTable("SST", "h\r\n" + StageRow("7.9", 2) + "\r\n" + StageRow("20", 1));

    std::vector<std::tuple<int, int, bool>> floors;
    for (const StageTable& row : table)
        floors.emplace_back(row.m_Floor, row.m_MyLevel, row.m_DefaultMyLevelUpStage);
    EXPECT_EQ(floors, (decltype(floors){{1, 7, true}, {2, 7, false}, {3, 7, true}, {4, 20, true}, {5, 20, false}}));
    EXPECT_EQ(table.LastFilledSlot(), 5);
    EXPECT_EQ(table[6], nullptr);
}

// The row itself counts as well: 39998 copies fill slots up to 39999, and one more is refused. 3e9
// does not fit a 32-bit int.
TEST(StageTable, RefusesWhatItCannotHold)
{
    EXPECT_EQ(ParseStageTable("SST", "h\r\n" + StageRow("1", 39998)).LastFilledSlot(), 39999);
    EXPECT_THROW(ParseStageTable("SST", "h\r\n" + StageRow("1", 39999)), std::runtime_error);
    EXPECT_THROW(ParseStageTable("SST", "h\r\n" + StageRow("3e9", 0)), std::runtime_error);
}

// No cell of the row holds 10, 20 or 40, so those levels come from the grade; 6 and 10, on either
// side of the range, give 1.
TEST(CharacterTable, TheGradeDecidesTheStatLevels)
{
    for (const auto& [grade, level] : {std::pair{6, 1}, {7, 10}, {8, 20}, {9, 40}, {10, 1}})
    {
        const auto table = ParseTable<CHTTable>(
            "CHT", Format("h\r\n0|1|{0}|0|3|3|3|3|3|3|0|0||||1|1|1|Ann|Ann|Ann|Ann|Ann|Ann||||||\r\n", grade));
        EXPECT_EQ(table[0]->m_ATKLv, level);
        EXPECT_EQ(table[0]->m_CriLv, level);
    }
}

// 16777217 is 2^24 + 1, the first whole number a float cannot hold, and it rounds to 16777216.
TEST(GearTables, OnlyAWeaponPriceIsExact)
{
    const std::string text =
        "Name ko|Name en\r\n0|1|1|D|1|1|1|1|1|이름|name|名前|名称|名稱|nombre|icon|0|16777217|10|text|1\r\n";
    EXPECT_EQ(ParseTable<EQPTable>("EQP", text)[0]->m_LevelUpPrice, 16777216);
    EXPECT_EQ(ParseTable<WeaponTable>("WPT", text)[0]->m_LevelUpPrice, 16777217);
}
TEST(MessageTable, AFileWhoseRowsLostTheirCRLFIsRefusedNotReadAsEmpty)
{
    const Files::TemporaryFolder folder;
    Files::WriteAtomically(folder.Path() / "Messages.txt",
                           "Id|ko|en|ja|zh-Hans|zh-Hant|es\n100|예|Yes|はい|是|是|Sí\n");
    EXPECT_THROW(ErrorList::Load_ErrorListFile((folder.Path() / "Messages").string()), std::runtime_error);

    // The list is static and outlives this test, so the proper file is loaded last.
    ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    EXPECT_FALSE(ErrorList::m_ErrorList.empty());
}
} // namespace cobalt
