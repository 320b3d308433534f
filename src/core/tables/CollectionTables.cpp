/*
 * Fills the records of what the player collects and raises from table rows, with one ReadRow
 * overload for each record type. Cells are taken from left to right, so the order of the arguments
 * is the order of the columns, and a field moved here must move in the file too. What the game
 * keeps on a row while it runs has no column and is left as it was. Only a character is changed
 * after its cells are read.
 */
#include "core/tables/CollectionTables.h"

#include "core/tables/TableText.h"

namespace cobalt
{
namespace
{
// Grades 7, 8 and 9 give 10, 20 and 40; every other grade, 0 and those above 9 included, falls to
// level 1.
int StatLevelOfGrade(int grade)
{
    switch (grade)
    {
    case 7:
        return 10;
    case 8:
        return 20;
    case 9:
        return 40;
    default:
        return 1;
    }
}
} // namespace

// The six stat columns are still read although they are overwritten below, because leaving them
// out would shift m_SkillIndex and all that follows. A row of grade 8 ends with 20 in all six.
void ReadRow(RowReader& cells, CHTTable& row)
{
    cells.Read(row.m_Index, row.m_Use, row.m_DefaultGrade, row.m_ArmyType, row.m_ATKLv, row.m_ASLv, row.m_MovLv,
               row.m_AtkRangeLv, row.m_PvPHPLv, row.m_CriLv, row.m_SkillIndex, row.m_ElementType, row.m_IconFileName,
               row.m_IllustFileName, row.m_ModelingFileName, row.m_fRadius, row.m_fUIHeight, row.m_fScale,
               OneOrSix(row.m_Name), OneOrSix(row.m_Explain));

    // The grade alone decides the stat levels, whatever their columns say.
    row.m_ATKLv = row.m_ASLv = row.m_MovLv = row.m_AtkRangeLv = row.m_PvPHPLv = row.m_CriLv =
        StatLevelOfGrade(row.m_DefaultGrade);
}

void ReadRow(RowReader& cells, EQPTable& row)
{
    cells.Read(row.m_Index, row.m_istar, row.m_inumgrade, row.m_strstrgrade, row.m_iGrade, row.m_VizBonusHPPer,
               row.m_VizBonusHPPer1, row.m_VizBonusHPPer2, row.m_VizBonusHPPer3, OneOrSix(row.m_Name),
               row.m_IconFileName, row.m_ModelingFileName);
    // The price is taken as a float and cut to a whole number, unlike a weapon's, which goes
    // through Read. That splits the row into three calls, which must stay in this order.
    row.m_LevelUpPrice = cells.NextTruncatedFloat<int64_t>();
    cells.Read(row.m_iMaxLevel, row.m_Explain, row.m_iDropPercent);
}

void ReadRow(RowReader& cells, WeaponTable& row)
{
    cells.Read(row.m_Index, row.m_istar, row.m_inumgrade, row.m_strstrgrade, row.m_iGrade, row.m_VizBonusDamagePer,
               row.m_VizBonusDamagePer1, row.m_VizBonusDamagePer2, row.m_VizBonusDamagePer3, OneOrSix(row.m_Name),
               row.m_IconFileName, row.m_WeaponImageIndex, row.m_LevelUpPrice, row.m_iMaxLevel, row.m_Explain,
               row.m_iDropPercent);
}

void ReadRow(RowReader& cells, PetTable& row)
{
    cells.Read(row.m_Index, row.m_istar, row.m_inumgrade, row.m_strstrgrade, row.m_NeedMyLevel, row.m_iNeedRuby3,
               OneOrSix(row.m_Name), OneOrSix(row.m_Description3), row.m_IconFileName, row.m_ModelingFileName);
}

void ReadRow(RowReader& cells, RuneTable& row)
{
    cells.Read(row.m_Index, row.m_GradeIndex, row.m_Type, row.m_strGrade, row.m_AddLv, OneOrSix(row.m_Name),
               OneOrSix(row.m_Description), row.m_IconFileName, row.m_iDropPercent);
}

void ReadRow(RowReader& cells, SpecialWeaponTable& row)
{
    cells.Read(row.m_Index, row.m_GradeIndex, row.m_ArmyType, row.m_strGrade, row.m_AddLv, OneOrSix(row.m_Name),
               row.m_ImageFileName, row.m_IconFileName, row.m_iDropPercent);
}

// m_HaveCnt is not read, so a fresh row keeps its initial 10.
void ReadRow(RowReader& cells, RelicTable& row)
{
    cells.Read(row.m_Index, OneOrSix(row.m_Name), OneOrSix(row.m_Explain), row.m_IconFileName, row.m_DropPercent,
               row.m_MaxCnt);
}

void ReadRow(RowReader& cells, StatListTable& row)
{
    cells.Read(row.m_index, OneOrSix(row.m_StatListName), row.m_LevelUpPrice);
    // One column after the price has no field. Without the skip m_MaxATKStat would take that cell,
    // and each later field the cell before its own.
    cells.Skip();
    // m_CurLevel has 20 places, addressed by position in m_StatIndexList, so a page can keep
    // levels for at most 20 stats.
    cells.Read(row.m_MaxATKStat, row.m_MaxHPStat, row.m_MaxHPReStat, row.m_MaxMPStat, row.m_MaxMPReStat,
               row.m_MaxGoldStat, row.m_MaxExpStat, row.m_MaxSkillCoolStat, row.m_MaxMoveSpeed, row.m_MaxCriPer,
               row.m_MaxCriDam, row.m_StatIndexList, row.m_MasterCnt, row.m_MasterBonusStatIndex,
               row.m_masterBonusValue, row.m_BgFileName);
}

void ReadRow(RowReader& cells, StatTable& row)
{
    cells.Read(row.m_index, OneOrSix(row.m_StatName), row.m_LevelUpValue, row.m_IconFileName);
}

void ReadRow(RowReader& cells, MITTable& row)
{
    cells.Read(row.m_Index, row.m_iGrade, OneOrSix(row.m_ItemName), row.m_IconFileName);
}

void ReadRow(RowReader& cells, MIXTable& row)
{
    cells.Read(row.m_Index, row.m_iResultType, row.m_iResultArrayIndex, row.m_iNeedItemIndex, row.m_iNeedItemCnt,
               OneOrSix(row.m_ItemName), row.m_IconFileName, OneOrSix(row.m_Explain));
}
} // namespace cobalt
