#pragma once

// The lobbies of the dungeons. Each starts its runs, reports their ends, and shows its ranking.

#include "modes/rankings/RankingWindow.h"

namespace cobalt
{
class Label;
class PanelShowManager;

/// The stage's level counter for a run that begins that many levels below the player's best.
int LevelBelowBest(double myClearLevel, int levels);

/// Waves that rise without end.
class InfinityDungeonRankingWindow final : public Component
{
public:
    void OpenWindow() { OpenRanking(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    /// From the first level, for a ticket.
    void ClickStartInfinityDungeonLv1();

    // Free, from that many levels below the player's best.
    void ClickStartInfinityDungeonLv5() { StartAt(LevelBelowBest(m_iMyClearLevel, 5)); }
    void ClickStartInfinityDungeonLv20() { StartAt(LevelBelowBest(m_iMyClearLevel, 20)); }
    void ClickStartInfinityDungeonLv40() { StartAt(LevelBelowBest(m_iMyClearLevel, 40)); }

    Task REQ_infinitydungeonranking() { return m_Board.Request(RankingBoard::Day::Today); }
    Task REQ_infinitydungeonranking_Yesterday() { return m_Board.Request(RankingBoard::Day::Yesterday); }
    std::string RES_infinitydungeonranking(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    std::string RES_infinitydungeonranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    Task REQ_EndInfinityDungeon();
    std::string RES_EndInfinityDungeon(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    /// The player's best level, as the server last reported it.
    double m_iMyClearLevel = 0;
    RankingBoard m_Board{*this, RankingKind::kInfinityDungeon, m_iMyClearLevel};

private:
    void StartAt(int level);
};

/// Rising waves, fought with the defence towers.
class DefenceTowerRankingWindow final : public Component
{
public:
    void OpenWindow() { OpenRanking(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    /// From the first level, for a ticket.
    void ClickStartDefenceTowerLv1();

    // Free, from that many levels below the player's best.
    void ClickStartDefenceTowerLv5() { StartAt(LevelBelowBest(m_iMyClearLevel, 5)); }
    void ClickStartDefenceTowerLv20() { StartAt(LevelBelowBest(m_iMyClearLevel, 20)); }
    void ClickStartDefenceTowerLv40() { StartAt(LevelBelowBest(m_iMyClearLevel, 40)); }

    Task REQ_defencetowerranking() { return m_Board.Request(RankingBoard::Day::Today); }
    Task REQ_defencetowerranking_Yesterday() { return m_Board.Request(RankingBoard::Day::Yesterday); }
    std::string RES_defencetowerranking(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    std::string RES_defencetowerranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    Task REQ_EndDefenceTower();
    std::string RES_EndDefenceTower(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    /// The player's best level, as the server last reported it.
    double m_iMyClearLevel = 0;
    RankingBoard m_Board{*this, RankingKind::kDefenceTower, m_iMyClearLevel};

private:
    void StartAt(int level);
};

/// A trial of the damage dealt in one second.
class DPSDungeonRankingWindow final : public Component
{
public:
    void OpenWindow() { OpenRanking(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    void ClickStartDPSDungeon();

    Task REQ_dpsdungeonranking() { return m_Board.Request(RankingBoard::Day::Today); }
    Task REQ_dpsdungeonranking_Yesterday() { return m_Board.Request(RankingBoard::Day::Yesterday); }
    std::string RES_dpsdungeonranking(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    std::string RES_dpsdungeonranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    Task REQ_EndDPSDungeon();
    std::string RES_EndDPSDungeon(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    /// The player's best damage in one second, as the server last reported it.
    double m_iMyMaxDPS = 0;
    RankingBoard m_Board{*this, RankingKind::kDPSDungeon, m_iMyMaxDPS};
};

/// The board of boss points, with the time left in the week. The game does not open it.
class InfinityDungeon2RankingWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    void ClickStartInfinityDungeon();

    Task REQ_infinitydungeon2ranking() { return m_Board.Request(RankingBoard::Day::Today); }
    Task REQ_infinitydungeon2ranking_Yesterday() { return m_Board.Request(RankingBoard::Day::Yesterday); }
    std::string RES_infinitydungeon2ranking(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    std::string RES_infinitydungeon2ranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }
    Task REQ_EndInfinityDungeon2();
    std::string RES_EndInfinityDungeon2(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    /// The player's boss points of the week, as the server last reported them.
    double m_iMyPoint = 0;
    RankingBoard m_Board{*this, RankingKind::kBossPoints, m_iMyPoint};
    Ref<PanelShowManager> m_PanelShowManager;
    Ref<Label> m_SeasonLeftTimeLabel;

private:
    void Update() override;
    void ShowTimeLeft();

    float m_SecondsToRefresh = 1;
};
} // namespace cobalt
