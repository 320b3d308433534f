/*
 * Ties the floor board to a window: opening draws what is known and fetches anew, and the server's
 * reply goes through the board's Receive, which redraws.
 */
#pragma once

#include "modes/rankings/RankingWindow.h"

namespace cobalt
{
/// Today's ranking by the highest floor cleared.
class StageRankingWindow final : public Component
{
public:
    StageRankingWindow();

    void OpenWindow() { OpenRanking(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow() { m_Board.Redraw(); }
    void ClickListReflash() { m_Board.Refresh(); }

    Task REQ_stageranking() { return m_Board.RequestChosenDay(); }
    std::string RES_stageranking(const std::string& code, const std::string& payload)
    {
        return m_Board.Receive(code, payload);
    }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    // Keeps a reference to this window, on which it starts its requests.
    RankingBoard m_Board{*this, RankingKind::kFloors};
};
} // namespace cobalt
