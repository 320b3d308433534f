/*
 * Starts the player unranked, with blank rank and reward, and reads the score from local user
 * data.
 */
#include "modes/rankings/StageRankingWindow.h"

#include "core/Main.h"
#include "core/UserData.h"

namespace cobalt
{
StageRankingWindow::StageRankingWindow()
{
    m_Board.m_iMyRanking = 0;
    m_Board.m_OwnScore = [] { return User().m_MaxClearStageIndex; };
}
} // namespace cobalt
