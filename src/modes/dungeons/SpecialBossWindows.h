#pragma once

#include "modes/rankings/RankingWindow.h"

namespace cobalt
{
class ItemListSlot;
class Label;
class PanelShowManager_Up;
class Sprite;
struct BossStageTable;
struct SpecialBossTable;

/// One boss with the player's best level against it.
class SpecialBossStageListSlot final : public Component
{
public:
    void SetData(SpecialBossTable& boss);
    void ClickBtn();

    SpecialBossTable* m_pSBT = nullptr;
    Ref<Label> m_BossNameLabel;
    Ref<Label> m_BossLevelLabel;
    Ref<Label> m_ExplainLabel;
    Ref<Sprite> m_BossSprite;
};

/// Lists the special bosses; each leads to its own ranking.
class SpecialBossStageListWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateBossStageList();
    void ClickAreaBoss();
    void ClickBossKing();
    void ClickTitle() {}

    bool m_isVisible = false;
    /// The chosen tab. Both show the same list.
    int m_BossStageType = 0;
    Ref<Node> m_MainPanel;
    SlotPool<SpecialBossStageListSlot> m_SlotList;
};

/// One boss's ranking, and the start of a run against it.
class SpecialBossRankingWindow final : public Component
{
public:
    SpecialBossRankingWindow();

    /// Makes the boss the stage's current one.
    void OpenWindow(SpecialBossTable& boss);
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    void ClickStartSpecialBoss();

    Task REQ_specialbossranking() { return m_Board.Request(RankingBoard::Day::Today); }
    Task REQ_specialbossranking_Yesterday() { return m_Board.Request(RankingBoard::Day::Yesterday); }
    std::string RES_specialbossranking(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    std::string RES_specialbossranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    Task REQ_EndSpecialBoss();
    std::string RES_EndSpecialBoss(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    /// The player's best level against the boss, as the server last reported it.
    double m_iMyClearLevel = 0;
    RankingBoard m_Board{*this, RankingKind::kSpecialBoss, m_iMyClearLevel};
    Ref<SpecialBossStageListSlot> m_CurSpecialBossStageListSlot;
};

/// The game over of the boss modes. Its button returns to the lobby.
class SpecialBossGameOverWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickEnd();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_DieingMessageLabel;
    Ref<PanelShowManager_Up> m_PanelShowManager_Up;
};

/// Marks the place of a weapon in a window. It has no behaviour.
class WeaponSlot final : public Component
{
};

/// A panel for a boss's drops, which only shows and hides. The game does not open it.
class SpecialBossStageRewardWindow final : public Component
{
public:
    void OpenWindow() { OpenPlainly(*this); }
    void CloseWindow() { ClosePlainly(*this); }

    bool m_isVisible = false;
    const BossStageTable* m_pBST = nullptr;
    Ref<Node> m_MainPanel;
    Ref<WeaponSlot> m_DropWeaponSlot;
    Ref<ItemListSlot> m_ItemListSlot;
};
} // namespace cobalt
