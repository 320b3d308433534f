#pragma once

#include "modes/rankings/RankingWindow.h"

namespace cobalt
{
class Label;

/// The two players of a match, as the battle screen shows them.
struct MatchLabels
{
    struct Player
    {
        std::string nickName;
        int rank;
        float winRate;
    };

    void Show(const Player& own, const Player& opponent) const;

    Ref<Label> m_AllyNameLabel;
    Ref<Label> m_AllyRankLabel;
    Ref<Label> m_AllyKDLabel;
    Ref<Label> m_EnemyNameLabel;
    Ref<Label> m_EnemyRankLabel;
    Ref<Label> m_EnemyKDLabel;
};

/// The lobby of PvP. Its board's score is the win rate.
class PvPRankingWindow final : public Component
{
public:
    void OpenWindow() { OpenRanking(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    // By the strength of the opponent that is asked for.
    void ClickStartPvP0() { StartAt(0); }
    void ClickStartPvP1() { StartAt(1); }
    void ClickStartPvP2() { StartAt(2); }
    void ClickStartPvP3() { StartAt(3); }

    void UpdateNickNameAndRankUI(const MatchLabels::Player& own, const MatchLabels::Player& opponent)
    {
        m_Labels.Show(own, opponent);
    }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    RankingBoard m_Board{*this, RankingKind::kPvP};
    MatchLabels m_Labels;
    Ref<Label> m_PvPResultLabel;

private:
    void StartAt(int level);
};

/// The lobby of team PvP.
class TotalPvPRankingWindow final : public Component
{
public:
    void OpenWindow() { OpenRanking(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickTodayRanking() { m_Board.Choose(RankingBoard::Day::Today); }
    void ClickYesterdayRanking() { m_Board.Choose(RankingBoard::Day::Yesterday); }
    void ClickListReflash() { m_Board.Refresh(); }
    Task Req_Ranking() { return m_Board.RequestChosenDay(); }

    // By the strength of the opponent that is asked for.
    void ClickStartTotalPvP0() { StartAt(0); }
    void ClickStartTotalPvP1() { StartAt(1); }
    void ClickStartTotalPvP2() { StartAt(2); }
    void ClickStartTotalPvP3() { StartAt(3); }

    void UpdateNickNameAndRankUI(const MatchLabels::Player& own, const MatchLabels::Player& opponent)
    {
        m_Labels.Show(own, opponent);
    }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    RankingBoard m_Board{*this, RankingKind::kTotalPvP};
    MatchLabels m_Labels;
    Ref<Label> m_TotalPvPResultLabel;

private:
    void StartAt(int level);
};
} // namespace cobalt
