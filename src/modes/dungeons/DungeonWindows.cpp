/*
 * Starts dungeon runs from their lobbies and reports how they ended. A start closes the window,
 * hands any starting level to the stage manager and has it load or enter the stage; the report
 * later reads the run's counter back from the same manager. The windows share one helper for
 * sending, and three of them share another that may reopen the lobby when the answer arrives.
 */
#include "modes/dungeons/DungeonWindows.h"

#include "battle/effects/Countdown.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "server/Messages.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt
{
namespace
{
/// Reports a run by one of the stage's counters, as it stands now: the player may start another before this is sent.
template <class Number>
Task ReportRun(const RankingBoard& board, const char* command, const char* key, Number score)
{
    // `key` is captured as a bare pointer, so it must outlive the task, as the string literals
    // passed below do.
    return board.Report(command, [key, score] { return TextDictionary{{key, FormText(score)}}; });
}

// Only a true result from ReceiveReport reopens the window; the code goes back to the caller
// unchanged either way.
template <class Window>
std::string ReopenAfterReport(Window& window, const std::string& code, const std::string& payload)
{
    if (window.m_Board.ReceiveReport(code, payload))
        window.OpenWindow();
    return code;
}
} // namespace

// A best of 100 and 5 levels give 94, which the stage raises to 99. A best of 3 would give -3 and
// is clamped to 0.
int LevelBelowBest(double myClearLevel, int levels)
{
    // The stage raises the level by five before the first wave: a run from six below the best first fights the level
    // just below it, as its button says.
    return int(std::clamp(myClearLevel - levels - 1, 0.0, double(Tables().LastFloor())));
}

void InfinityDungeonRankingWindow::ClickStartInfinityDungeonLv1()
{
    // When the ticket cannot be spent, the window stays open and no stage is loaded.
    if (Main::m_MainMenuWindow->SpendTicketOrToast(Ticket::InfinityDungeon))
        StartAt(0);
}

void InfinityDungeonRankingWindow::StartAt(int level)
{
    CloseWindow();
    // This counter is also what REQ_EndInfinityDungeon reports, so it holds the start level now
    // and the result later.
    Main::m_StageManager->m_InfinityDungeonCurLevel = level;
    Main::m_StageManager->Load(StageType::InfinityDungeon);
}

Task InfinityDungeonRankingWindow::REQ_EndInfinityDungeon()
{
    return ReportRun(m_Board, "endinfinitydungeon", "ClearLevel", Main::m_StageManager->m_InfinityDungeonCurLevel);
}

std::string InfinityDungeonRankingWindow::RES_EndInfinityDungeon(const std::string& code, const std::string& payload)
{
    return ReopenAfterReport(*this, code, payload);
}

void DefenceTowerRankingWindow::ClickStartDefenceTowerLv1()
{
    if (Main::m_MainMenuWindow->SpendTicketOrToast(Ticket::RubyDungeon))
        StartAt(0);
}

void DefenceTowerRankingWindow::StartAt(int level)
{
    CloseWindow();
    Main::m_StageManager->m_DefenceTowerCurLevel = level;
    Main::m_StageManager->Load(StageType::DefenceTower);
}

Task DefenceTowerRankingWindow::REQ_EndDefenceTower()
{
    return ReportRun(m_Board, "enddefencetower", "ClearLevel", Main::m_StageManager->m_DefenceTowerCurLevel);
}

std::string DefenceTowerRankingWindow::RES_EndDefenceTower(const std::string& code, const std::string& payload)
{
    return ReopenAfterReport(*this, code, payload);
}

// Unlike the two lobbies above, this start spends no ticket and sets no level.
void DPSDungeonRankingWindow::ClickStartDPSDungeon()
{
    CloseWindow();
    Main::m_StageManager->Load(StageType::DPSDungeon);
}

Task DPSDungeonRankingWindow::REQ_EndDPSDungeon()
{
    return ReportRun(m_Board, "enddpsdungeon", "DPS", Main::m_StageManager->m_CurMaxDPS);
}

std::string DPSDungeonRankingWindow::RES_EndDPSDungeon(const std::string& code, const std::string& payload)
{
    return ReopenAfterReport(*this, code, payload);
}

void InfinityDungeon2RankingWindow::OpenWindow()
{
    // The board and the time label are filled before the panel is shown, so it does not appear
    // with old contents; the fetch follows once the window counts as visible.
    m_Board.Redraw();
    ShowTimeLeft();
    m_PanelShowManager->Show();
    m_isVisible = true;
    m_Board.Fetch();
}

void InfinityDungeon2RankingWindow::CloseWindow()
{
    // Clearing the flag within the test keeps a repeated close from calling Hide again.
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void InfinityDungeon2RankingWindow::Update()
{
    // Visibility is tested first, so the one-second timer is not touched while the window is
    // closed.
    if (m_isVisible && IsDue(m_SecondsToRefresh, 1))
        ShowTimeLeft();
}

void InfinityDungeon2RankingWindow::ShowTimeLeft()
{
    constexpr int64_t kWeek = 604800;
    // A reference, so moving the week's end below changes the user's data and not a local copy.
    int64_t& weekEnd = User().m_iWeekEndTime;
    const double left = static_cast<double>(weekEnd) - std::trunc(Main::m_ServerTime);
    if (left < 0)
        weekEnd += kWeek;

    const auto seconds = static_cast<int64_t>(std::max(left, -double(kWeek)));
    // Hours are not wrapped at a day: 93784 seconds are shown as 26, 3 and 4.
    m_SeasonLeftTimeLabel->SetText(
        Format(ErrorList::GetErrorText(Msg::SeasonTimeLeft), seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void InfinityDungeon2RankingWindow::ClickStartInfinityDungeon()
{
    CloseWindow();
    Main::m_StageManager->EnterStage(StageType::RankingBoss2);
}

Task InfinityDungeon2RankingWindow::REQ_EndInfinityDungeon2()
{
    return ReportRun(m_Board, "endinfinitydungeon2", "Point", Main::m_StageManager->m_TotalAttackPoint);
}

std::string InfinityDungeon2RankingWindow::RES_EndInfinityDungeon2(const std::string& code, const std::string& payload)
{
    // The result is ignored, so this window, unlike the others here, does not reopen after a
    // report.
    m_Board.ReceiveReport(code, payload);
    return code;
}
} // namespace cobalt
