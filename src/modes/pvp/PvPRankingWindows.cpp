#include "modes/pvp/PvPRankingWindows.h"

#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "modes/pvp/PvPManagers.h"

#include <algorithm>

namespace cobalt
{
namespace
{
/// A player's nickname as it stands; the practice deck's name, which the server wrote in one language, in the player's.
void ShowName(Label& label, const std::string& nickName)
{
    const auto practice = std::ranges::find(ErrorList::m_ErrorList, int(Msg::PracticeDeck), &ErrorListStruct::m_Index);
    if (practice != ErrorList::m_ErrorList.end() && std::ranges::count(practice->m_Text.m_Values, nickName))
        ShowMessage(label, Msg::PracticeDeck);
    else
        label.SetText(nickName);
}

void ShowPlayer(const MatchLabels::Player& player, Label& name, Label& rank, Label& winRate)
{
    ShowName(name, player.nickName);
    // Rank 0 is a player whom the board does not hold yet.
    if (player.rank > 0)
        ShowMessage(rank, Msg::PvPRank, player.rank);
    else
        ShowMessage(rank, Msg::PvPRank, "-");
    ShowMessage(winRate, Msg::PvPWinRate, player.winRate);
}
} // namespace

void MatchLabels::Show(const Player& own, const Player& opponent) const
{
    ShowPlayer(own, *m_AllyNameLabel, *m_AllyRankLabel, *m_AllyKDLabel);
    ShowPlayer(opponent, *m_EnemyNameLabel, *m_EnemyRankLabel, *m_EnemyKDLabel);
}

void PvPRankingWindow::StartAt(int level)
{
    if (!Main::m_PvPManager->CanStart())
        return;
    CloseWindow();
    Main::m_PvPManager->StartPvP(level);
}

void TotalPvPRankingWindow::StartAt(int level)
{
    if (!Main::m_TotalPvPManager->CanStart())
        return;
    CloseWindow();
    Main::m_TotalPvPManager->StartTotalPvP(level);
}
} // namespace cobalt
