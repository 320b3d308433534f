/*
 * Fills the records of shops, rewards and missions from table rows, and builds the texts of a shop
 * product. Each ReadRow takes its cells in column order, so its argument list has to match the
 * file. Progress such as counts and claimed flags has no column and keeps its initial value.
 */
#include "core/tables/EconomyTables.h"

#include "core/tables/TableText.h"
#include "engine/platform/Format.h"

namespace cobalt
{
// The text is built anew at each call from the current language, so nothing on the row goes stale
// when the language changes. With a getvalue of 500, "{0} gold" becomes "500 gold".
std::string ShopTable::Name() const
{
    return Format(itemname.Current(), getvalue);
}

std::string ShopTable::Description() const
{
    return Format(discription.Current(), getvalue);
}

void ReadRow(RowReader& cells, ItemTable& row)
{
    cells.Read(row.index, row.Category, row.m_iGrade, row.ItemName, row.IconFileName, row.ItemDescription);
}

void ReadRow(RowReader& cells, ShopTable& row)
{
    cells.Read(row.index, row.Category, row.itemname, row.discription, row.needpricetype, row.needprice, row.gettype,
               row.getvalue, row.googlecode, row.ShopImageName, row.m_UnlockStageIndex, row.NeedPriceText);
}

void ReadRow(RowReader& cells, ChangeTicketTable& row)
{
    cells.Read(row.m_Index, row.m_isShow, row.m_iType, OneOrSix(row.m_Name), row.m_UnLockFloor, row.m_IconFileName,
               row.m_RewardCnt, row.m_NeedRuby, row.m_RewardIndex, row.m_DCString);
}

// m_Gold is not read and stays 0 after loading; the file gives only the multiple.
void ReadRow(RowReader& cells, ChangeGoldTable& row)
{
    cells.Read(row.m_Index, row.m_isShow, row.m_iType, OneOrSix(row.m_Name), row.m_fMultiple, row.m_IconFileName,
               row.m_NeedRuby);
}

void ReadRow(RowReader& cells, SummonLevelTable& row)
{
    cells.Read(row.m_iLevel, row.m_10SummonPrice, row.m_30SummonPrice, row.m_100SummonPrice, row.m_iNextLevelNeedExp,
               row.m_iMinExp);
}

void ReadRow(RowReader& cells, DayRewardTable& row)
{
    cells.Read(row.m_Index, row.m_Type, row.m_RewradRuby);
}

// Differs from a login day by the floor column, which stands between the type and the reward.
void ReadRow(RowReader& cells, FloorRewardTable& row)
{
    cells.Read(row.m_Index, row.m_Type, row.m_Floor, row.m_RewradRuby);
}

void ReadRow(RowReader& cells, DayMissionTable& row)
{
    cells.Read(row.m_Index, row.m_MissionType, row.m_NeedCnt, row.m_RewradRuby, row.m_Name);
}

void ReadRow(RowReader& cells, QuestTable& row)
{
    cells.Read(row.m_Index, row.m_Repeat, row.m_NeedSuccessCnt, row.m_Reward, row.m_MissionTypeIndex,
               OneOrSix(row.m_Description));
}

void ReadRow(RowReader& cells, MissionTable& row)
{
    cells.Read(row.m_Index, row.m_SuccessCnt, row.m_Reward, row.m_MissionType, OneOrSix(row.m_MissionName));
}
} // namespace cobalt
