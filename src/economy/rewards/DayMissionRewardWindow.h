#pragma once

#include "core/GameSpeed.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
class Sprite;
struct DayMissionTable;

/// What a daily mission counts: the values of `DayMissionTable::m_MissionType`.
namespace DayMission
{
enum : int
{
    KillAny,
    KillSubBoss,
    KillBoss,
    OpenGiftBox,
    PickCard,
    ClaimMission
};
} // namespace DayMission

/// One daily mission.
class DayMissionSlot final : public Component
{
public:
    void SetData(DayMissionTable& mission);
    void ClickBtn();

    DayMissionTable* m_pDMT = nullptr;
    /// The reward in words.
    std::string m_strMessage;

    /// The reward.
    Ref<Label> m_ItemNameLabel;
    /// What is to be done.
    Ref<Label> m_PriceLabel;
    Ref<Label> m_CurCntLabel;
    Ref<Sprite> m_BtnImage;
    Ref<Label> m_BtnName;
    Ref<Node> m_GetClearObj;
    Ref<Node> m_AbleObj;
};

/// Counts the day's deeds and pays each finished mission once. Only a login brings a new day. It stops the battle.
class DayMissionRewardWindow final : public Component
{
public:
    void AddDayMissionCnt(int kind, int count);

    void OpenWindow();
    void CloseWindow();
    void UpdateItemList();
    void GetReward(DayMissionTable& mission);

    /// Keeps the menu's badge up to date. Call it every frame of play.
    void UpdateCheckClearMission();

    std::string CreateCurState() const;
    std::string CreateGetState() const;
    void LoadCurState(std::string_view text);
    void LoadGetState(std::string_view text);

    bool m_isVisible = false;
    float m_fUpdateCheckClearMissionTime = 0;
    /// Holds the battle still while the window is open; its release gives back the speed of before.
    TimeHold m_fSaveTimeScale;

    Ref<Node> m_MainPanel;
    SlotPool<DayMissionSlot> m_SlotList;
    Ref<Node> m_ExistClearMissionMarkObj;
};
} // namespace cobalt
