/*
 * Connects two modes, one fought with the deck and one with the roster, to their matches, ranking
 * boards and tickets. A start checks the player's own snapshot, spends a ticket and sends the
 * request; the reply fills the match and its labels. The reply to the end of a match pays the
 * reward through PvPMatch, renews the win rate from the board and then either starts the next
 * match or opens the ranking window. Both managers follow the same path, but each has its own
 * match, board and win rate.
 */
#include "modes/pvp/PvPManagers.h"

#include "battle/hud/StageWindow.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/widgets/Button.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "progression/characters/MyCharWindow.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/MessageBoxManager.h"

namespace cobalt
{
namespace
{
// The level that an automatic rematch asks for, the same as that of ClickStartPvP1 and
// ClickStartTotalPvP1.
constexpr int kAutoMatchLevel = 1;

/// A match with no fighter of the player's would be lost before it began: instead the player is sent to fill the
/// deck with a character that they own, or, owning none, to the summons that give one.
bool FieldsAFighter(const DeckSnapshot& own)
{
    if (own.HasFighter())
        return true;
    // A character counts as owned when its row is in use and its current level is above 0.
    const bool ownsOne =
        std::ranges::any_of(Tables().m_CHT, [](const CHTTable& row) { return row.m_Use != 0 && row.m_CurLevel > 0; });
    if (ownsOne)
        Main::m_MessageBoxManager->AskToGo(ErrorList::GetErrorText(Msg::DeckIsEmpty), [] {
            Main::m_MainMenuWindow->HideAllWindow();
            Main::m_MyCharWindow->OpenToFillDeck();
        });
    else
        Main::m_MessageBoxManager->AskToGo(ErrorList::GetErrorText(Msg::NoCharacterOwned),
                                           [] { Main::m_MainMenuWindow->ClickSummonBtn(); });
    // Holds even if the player agrees to go: the start is dropped and has to be asked for again.
    return false;
}

MatchLabels::Player OwnPlayer(const RankingBoard& board, float winRate)
{
    return {User().m_NickName, board.m_iMyRanking, winRate};
}

// The match keeps these values until the next start reply, so they still name the right opponent
// when the end is reported.
MatchLabels::Player OpponentOf(const PvPMatch& match)
{
    return {match.m_EnemyNickName, match.m_iEnemyRank, match.m_EnemyKD};
}
} // namespace

RankingBoard& PvPManager::Board()
{
    return Main::m_PvPRankingWindow->m_Board;
}

bool PvPManager::CanStart()
{
    return FieldsAFighter(DeckSnapshot::OfDeck());
}

void PvPManager::StartPvP(int level)
{
    // The order matters: a player without a fighter is turned away before a ticket is spent.
    // StartAt has made the same check, but an automatic rematch comes here directly.
    if (CanStart() && Main::m_MainMenuWindow->SpendTicketOrToast(Ticket::PvP))
        StartTask(REQ_StartPvP(level));
}

void PvPManager::SpawnPvPChar()
{
    m_Match.Spawn(DeckSnapshot::OfDeck());
}

Task PvPManager::REQ_EndPvP()
{
    // m_isWin is read at this call, so the result must be set beforehand.
    return m_Match.RequestEnd(DeckSnapshot::OfDeck(), m_isWin);
}

std::string PvPManager::RES_StartPvP(const std::string& code, const std::string& payload)
{
    if (m_Match.ReceiveStart(code, payload))
        Main::m_PvPRankingWindow->UpdateNickNameAndRankUI(OwnPlayer(Board(), m_iMyPvPKD), OpponentOf(m_Match));
    return code;
}

std::string PvPManager::RES_pvpranking(const std::string& code, const std::string& payload)
{
    // The board has to take the reply first, or the win rate would be copied from the score before
    // it.
    Board().Receive(code, payload);
    m_iMyPvPKD = float(Board().m_MyScore);
    return code;
}

std::string PvPManager::RES_EndPvP(const std::string& code, const std::string& payload)
{
    // A result that was not accepted also ends a run of automatic matches, as no rematch is
    // started.
    if (!PvPMatch::ReceiveEnd(Board(), code, payload))
        return code;
    // The match's labels tell the standing that the player has now, not the one before the match.
    m_iMyPvPKD = float(Board().m_MyScore);
    Main::m_PvPRankingWindow->UpdateNickNameAndRankUI(OwnPlayer(Board(), m_iMyPvPKD), OpponentOf(m_Match));
    // A rematch goes through StartPvP and so costs a ticket like any other match.
    if (Main::m_StageWindow->m_PvPAutoToggle->IsOn())
        StartPvP(kAutoMatchLevel);
    else
        Main::m_PvPRankingWindow->OpenWindow();
    return code;
}

RankingBoard& TotalPvPManager::Board()
{
    return Main::m_TotalPvPRankingWindow->m_Board;
}

bool TotalPvPManager::CanStart()
{
    // Judges the roster and not the deck, unlike PvPManager, so what stands in the deck does not
    // decide here.
    return FieldsAFighter(DeckSnapshot::OfRoster());
}

void TotalPvPManager::StartTotalPvP(int level)
{
    if (CanStart() && Main::m_MainMenuWindow->SpendTicketOrToast(Ticket::TotalPvP))
        StartTask(REQ_StartTotalPvP(level));
}

void TotalPvPManager::SpawnTotalPvPChar()
{
    m_Match.Spawn(DeckSnapshot::OfRoster());
}

Task TotalPvPManager::REQ_EndTotalPvP()
{
    return m_Match.RequestEnd(DeckSnapshot::OfRoster(), m_isWin);
}

std::string TotalPvPManager::RES_StartTotalPvP(const std::string& code, const std::string& payload)
{
    // The labels change only once the match holds the new opponent; after a failed or empty reply
    // they stay as they were.
    if (m_Match.ReceiveStart(code, payload))
        Main::m_TotalPvPRankingWindow->UpdateNickNameAndRankUI(OwnPlayer(Board(), m_iMyTotalPvPKD),
                                                               OpponentOf(m_Match));
    return code;
}

std::string TotalPvPManager::RES_totalpvpranking(const std::string& code, const std::string& payload)
{
    Board().Receive(code, payload);
    m_iMyTotalPvPKD = float(Board().m_MyScore);
    return code;
}

std::string TotalPvPManager::RES_EndTotalPvP(const std::string& code, const std::string& payload)
{
    // On failure the win rate, the labels and the windows are left alone.
    if (!PvPMatch::ReceiveEnd(Board(), code, payload))
        return code;
    m_iMyTotalPvPKD = float(Board().m_MyScore);
    Main::m_TotalPvPRankingWindow->UpdateNickNameAndRankUI(OwnPlayer(Board(), m_iMyTotalPvPKD), OpponentOf(m_Match));
    if (Main::m_StageWindow->m_TotalPvPAutoToggle->IsOn())
        StartTotalPvP(kAutoMatchLevel);
    else
        Main::m_TotalPvPRankingWindow->OpenWindow();
    return code;
}
} // namespace cobalt
