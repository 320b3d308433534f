#pragma once

#include "core/Language.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

// The records of shops, rewards and missions. Each lists its columns first, in the order of its file, and then, after a
// blank line, what the game keeps on the row while it runs.

namespace cobalt
{
class QuestListSlot;
class RowReader;

/// An item of the inventory (ITM).
struct ItemTable
{
    int index = 0;
    int Category = 0;
    int m_iGrade = 0;
    LocalizedText ItemName;
    std::string IconFileName;
    std::string ItemDescription;

    int m_CurCnt = 0;
};

/// A product of the shops (SHT).
struct ShopTable
{
    int index = 0;
    int Category = 0; ///< The shop that lists it.
    LocalizedText itemname;
    LocalizedText discription;
    int needpricetype = 0;
    int needprice = 0;
    int gettype = 0;
    int getvalue = 0;
    std::string googlecode; ///< The product id at the store.
    std::string ShopImageName;
    int m_UnlockStageIndex = 0;
    LocalizedText NeedPriceText;

    int m_BuyCnt = 0;

    /// The name and description in the player's language, with the amount that the product gives.
    std::string Name() const;
    std::string Description() const;
};

/// An offer of tickets for jewels (EXT).
struct ChangeTicketTable
{
    int m_Index = 0;
    int m_isShow = 0;
    int m_iType = 0;
    LocalizedText m_Name;
    int m_UnLockFloor = 0;
    std::string m_IconFileName;
    int m_RewardCnt = 0;
    int m_NeedRuby = 0;
    int m_RewardIndex = 0;
    std::string m_DCString; ///< The discount text.
};

/// An offer of gold for jewels (EXG).
struct ChangeGoldTable
{
    int m_Index = 0;
    int m_isShow = 0;
    int m_iType = 0;
    LocalizedText m_Name;
    float m_fMultiple = 0; ///< Of the gold price of a level-up.
    std::string m_IconFileName;
    int m_NeedRuby = 0;

    double m_Gold = 0; ///< What it pays, as last shown.
};

/// A summon level (SLV).
struct SummonLevelTable
{
    int m_iLevel = 0;
    int m_10SummonPrice = 0;
    int m_30SummonPrice = 0;
    int m_100SummonPrice = 0;
    int64_t m_iNextLevelNeedExp = 0;
    int64_t m_iMinExp = 0; ///< The total experience at which the level starts.
};

/// A day of the login calendar (DAY).
struct DayRewardTable
{
    int m_Index = 0;
    int m_Type = 0; ///< 0 for jewels, or the shop row that is the prize.
    int m_RewradRuby = 0;

    int m_CurGetCnt = 0;
    int m_isClear = 0;
    int m_ClickAble = 0;
};

/// A reward for reaching a floor (FLR).
struct FloorRewardTable
{
    int m_Index = 0;
    int m_Type = 0; ///< 0 for jewels, or the shop row that is the prize.
    int m_Floor = 0;
    int m_RewradRuby = 0;

    int m_isClear = 0;
    int m_ClickAble = 0;
};

/// A daily mission (DMT).
struct DayMissionTable
{
    int m_Index = 0;
    int m_MissionType = 0;
    int m_NeedCnt = 0;
    int m_RewradRuby = 0;
    LocalizedText m_Name;

    int m_CurCnt = 0;
    int m_GetState = 0; ///< 1 once the reward is taken.
    int m_ClickAble = 0;
};

/// A quest (QST).
struct QuestTable
{
    int m_Index = 0;
    int m_Repeat = 0;
    int m_NeedSuccessCnt = 0;
    int m_Reward = 0;
    int m_MissionTypeIndex = 0;
    LocalizedText m_Description;

    int m_CurSuccessCnt = 0;
    int m_RewardGetCnt = 0;
    Ref<QuestListSlot> m_QuestListSlot;
};

/// A mission of the battle screen (MST).
struct MissionTable
{
    int m_Index = 0;
    int m_SuccessCnt = 0;
    int m_Reward = 0;
    int m_MissionType = 0;
    LocalizedText m_MissionName;

    int m_CurSuccessCnt = 0;
};

void ReadRow(RowReader& cells, ItemTable& row);
void ReadRow(RowReader& cells, ShopTable& row);
void ReadRow(RowReader& cells, ChangeTicketTable& row);
void ReadRow(RowReader& cells, ChangeGoldTable& row);
void ReadRow(RowReader& cells, SummonLevelTable& row);
void ReadRow(RowReader& cells, DayRewardTable& row);
void ReadRow(RowReader& cells, FloorRewardTable& row);
void ReadRow(RowReader& cells, DayMissionTable& row);
void ReadRow(RowReader& cells, QuestTable& row);
void ReadRow(RowReader& cells, MissionTable& row);
} // namespace cobalt
