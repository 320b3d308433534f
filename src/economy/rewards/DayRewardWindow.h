#pragma once

#include "core/GameSpeed.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
class Sprite;
struct DayRewardTable;

enum class DayRewardKind
{
    Jewels,
    /// A hero unit, which the battle reads off the row's `m_CurGetCnt`.
    ShopItem
};

/// One day of the calendar.
class DayRewardSlot final : public Component
{
public:
    void SetData(const DayRewardTable& day);
    void ClickBtn();

    const DayRewardTable* m_pDAY = nullptr;
    DayRewardKind m_GetType = DayRewardKind::Jewels;
    /// The reward in words.
    std::string m_strMessage;

    Ref<Sprite> m_ItemImageSprite;
    Ref<Label> m_ItemNameLabel;
    /// The day's number.
    Ref<Label> m_PriceLabel;
    Ref<Node> m_GetClearObj;
    Ref<Node> m_ActiveObj;
};

/// A calendar of rewards, of which the next may be claimed once on each of the server's days. It stops the battle.
class DayRewardWindow final : public Component
{
public:
    static constexpr int kDays = 24;

    void OpenWindow();
    void CloseWindow();
    void UpdateItemList();

    /// Marks the rows for that many claims. Set the two days first.
    void LoadDayRewardState(int claims);
    void GetReward(const DayRewardTable& day, DayRewardKind kind, const std::string& rewardText);

    bool m_isVisible = false;
    /// Claims in all, and their count within this round of the calendar.
    int m_CurRewardGetCnt = 0;
    int m_iCurRewardArrayIndex = 0;
    int m_LastDayRewardGetDay = 0;
    /// As of the login.
    int m_CurDay = 0;
    /// Holds the battle still while the window is open; its release gives back the speed of before.
    TimeHold m_fSaveTimeScale;

    Ref<Node> m_MainPanel;
    SlotPool<DayRewardSlot> m_SlotList;
};
} // namespace cobalt
