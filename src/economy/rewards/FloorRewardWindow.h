#pragma once

#include "core/GameSpeed.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
class Sprite;
struct FloorRewardTable;

/// One milestone of the climb.
class FloorRewardSlot final : public Component
{
public:
    void SetData(const FloorRewardTable& milestone);
    void ClickBtn();

    const FloorRewardTable* m_pFLR = nullptr;
    /// The reward in words.
    std::string m_strMessage;

    Ref<Sprite> m_ItemImageSprite;
    Ref<Label> m_ItemNameLabel;
    /// The floor.
    Ref<Label> m_PriceLabel;
    Ref<Node> m_GetClearObj;
    Ref<Node> m_AbleObj;
};

/// The rewards for reaching floors, claimed once each and in order. It stops the battle.
class FloorRewardWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();

    /// Also marks the rows as claimed or claimable.
    void UpdateItemList();
    void GetReward(const FloorRewardTable& milestone, const std::string& rewardText);

    /// Keeps the menu's badge up to date. Call it every frame of play.
    void UpdateCheckClearMission();

    bool m_isVisible = false;
    /// The floor of the last reward claimed.
    int m_LastGetFloorIndex = 0;
    float m_fUpdateCheckClearMissionTime = 0;
    /// Holds the battle still while the window is open; its release gives back the speed of before.
    TimeHold m_fSaveTimeScale;

    Ref<Node> m_MainPanel;
    SlotPool<FloorRewardSlot> m_SlotList;
    Ref<Node> m_ExistClearMissionMarkObj;
};
} // namespace cobalt
