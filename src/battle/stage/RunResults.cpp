// How the runs of the modes end, as the player is told.

#include "battle/field/SkillChest.h"
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/pvp/PvPRankingWindows.h"

#include <utility>

namespace cobalt
{
namespace
{
template <class... Arguments>
std::string Text(int message, const Arguments&... arguments)
{
    return Format(ErrorList::GetErrorText(message), arguments...);
}

/// What happened, by the kind of stage and how it ended.
int HappenedMessage(StageType kind, RunOutcome outcome)
{
    const bool match = kind == StageType::PvP || kind == StageType::TotalPvP;
    switch (outcome)
    {
    case RunOutcome::GaveUp:
        return Msg::RunGivenUp;
    case RunOutcome::Lost:
        return match ? Msg::MatchLost : Msg::BaseFell;
    case RunOutcome::Won:
        break;
    }
    switch (kind)
    {
    case StageType::ChestDungeon:
        return Msg::VaultEmptied;
    case StageType::RubyDungeon:
        return Msg::CaveHeldOut;
    case StageType::DPSDungeon:
        return Msg::TargetDown;
    default:
        return Msg::MatchWon;
    }
}

/// A best level from the server: none before the mode's first run has been reported.
std::string BestLevel(double best)
{
    return best > 0 ? Text(Msg::SpecialBossLevel, best) : "";
}

/// The board's window, opened over the result by `open`.
template <class Window, class Open>
void WithRanking(ModeResult& result, Window& window, Open open)
{
    result.openRanking = std::move(open);
    result.rankingIsOpen = [&window] { return window.m_isVisible; };
    result.closeRanking = [&window] { window.CloseWindow(); };
}

template <class Window>
void WithRanking(ModeResult& result, Window& window)
{
    WithRanking(result, window, [&window] { window.OpenWindow(); });
}

/// A run of rising levels: the level that it reached, and the best that the server knows.
template <class Window>
void TellRisingRun(ModeResult& result, int level, Window& window)
{
    result.reached = Text(Msg::LevelReached, level);
    result.best = BestLevel(window.m_iMyClearLevel);
    WithRanking(result, window);
}

void TellMatch(ModeResult& result, const RankingBoard& board, float winRate)
{
    // The server says where the player stands once a match is reported; before, nothing is known.
    if (board.m_iMyRanking > 0 && board.m_iMyRanking < 999)
        result.reached = Text(Msg::PvPRank, board.m_iMyRanking);
    result.best = Text(Msg::PvPWinRate, winRate);
}
} // namespace

ModeResult StageManager::ResultOfRun() const
{
    ModeResult result{
        .outcome = m_RunOutcome, .happened = Text(HappenedMessage(m_StageType, m_RunOutcome)), .jewels = m_RunJewels};
    switch (m_StageType)
    {
    case StageType::RubyDungeon:
        result.reached = Text(Msg::LevelReached, m_RubyDungeonCurLevel);
        break;
    case StageType::InfinityDungeon:
        TellRisingRun(result, m_InfinityDungeonCurLevel, *Main::m_InfinityDungeonRankingWindow);
        break;
    case StageType::DefenceTower:
        TellRisingRun(result, m_DefenceTowerCurLevel, *Main::m_DefenceTowerRankingWindow);
        break;
    case StageType::SpecialBoss:
    {
        const SpecialBossTable& boss = SpecialBossInPlay();
        result.reached = Text(Msg::LevelReached, boss.m_CurClearLevel);
        if (boss.HasBest())
            result.best = Text(Msg::SpecialBossLevel, boss.m_ClearMaxLevel);
        SpecialBossRankingWindow& window = *Main::m_SpecialBossRankingWindow;
        WithRanking(result, window, [&window, &boss = SpecialBossInPlay()] { window.OpenWindow(boss); });
        break;
    }
    case StageType::DPSDungeon:
    {
        DPSDungeonRankingWindow& window = *Main::m_DPSDungeonRankingWindow;
        result.reached = Text(Msg::RunDPS, CommonFuctions::GetMoneyStringDamage(m_CurMaxDPS));
        if (window.m_iMyMaxDPS > 0)
            result.best = Text(Msg::BestDPS, CommonFuctions::GetMoneyStringDamage(window.m_iMyMaxDPS));
        WithRanking(result, window);
        break;
    }
    case StageType::PvP:
        TellMatch(result, Main::m_PvPRankingWindow->m_Board, Main::m_PvPManager->m_iMyPvPKD);
        WithRanking(result, *Main::m_PvPRankingWindow);
        break;
    case StageType::TotalPvP:
        TellMatch(result, Main::m_TotalPvPRankingWindow->m_Board, Main::m_TotalPvPManager->m_iMyTotalPvPKD);
        WithRanking(result, *Main::m_TotalPvPRankingWindow);
        break;
    case StageType::ChestDungeon:
    {
        const auto opened =
            std::ranges::count_if(m_SkillChest, [](const SkillChest* chest) { return !chest->m_Enable; });
        result.reached = Text(Msg::ChestsOpened, opened, m_SkillChest.size());
        // Each chest of the vault drops a gift box.
        if (opened > 0)
            result.otherEarnings = Text(Msg::GiftBoxesEarned, opened);
        break;
    }
    default:
        break;
    }
    return result;
}

void StageManager::TellRunEnd(RunOutcome outcome)
{
    m_RunOutcome = outcome;
    m_ModeResultWindow->OpenWindow(ResultOfRun());
}

bool StageManager::IsRunUnderway() const
{
    using enum STAGESTATE;
    switch (m_StageType)
    {
    case StageType::Normal:
    case StageType::Normal_Boss:
    case StageType::RankingBoss:
    case StageType::RankingBoss2:
        return false;
    default:
        break;
    }
    if (m_ModeResultWindow->m_isPending)
        return false;
    switch (m_StageState)
    {
    case LOADING:
    case SPAWN_MYCHAR:
    case SPWAN_SPECIALBOSS:
    case SPAWN_PVPCHAR:
    case SPAWN_INFINITYMON:
    case SPAWN_RUBYDUNMON:
    case SPAWN_DEFENCETOWERMON:
    case SPAWN_TOTALPVPCHAR:
    case SPWAN_DPS:
    case SPAWN_CHESTDUNGEON:
    case PLAYING:
        return true;
    default:
        return false;
    }
}

bool StageManager::IsRunEnding() const
{
    using enum STAGESTATE;
    // The vault's last chest is open, and its result comes a moment later.
    if (m_StageType == StageType::ChestDungeon && m_StageState == PLAYING && !m_ModeResultWindow->m_isPending &&
        AllChestsOpened())
        return true;
    switch (m_StageState)
    {
    case WinPvP:
    case LosePvP:
    case WinTotalPvP:
    case LoseTotalPvP:
    case SpecialBossEnd:
    case InfinityDungeonEnd:
    case DefenceTowerEnd:
    case DPSEnd:
        return true;
    case PvPEndWait:
    case TotalPvPEndWait:
    case SpecialBossEndWait:
    case InfinityDungeonEndWait:
    case DefenceTowerEndWait:
    case DPSEndWait:
        // Its report is on its way, and the result comes with the answer.
        return !m_ModeResultWindow->m_isPending;
    default:
        return false;
    }
}

void StageManager::GiveUpRun()
{
    // Nothing fights on beneath the result, and nothing is reported: the run did not reach its end.
    SetState(STAGESTATE::NONE);
    TellRunEnd(RunOutcome::GaveUp);
}

void StageManager::LeaveForTower()
{
    if (IsRunEnding())
        return;
    if (IsRunUnderway())
        GiveUpRun();
    else
        Load(StageType::Normal);
}

void StageManager::ReportAndTell(Task report)
{
    StartTask([](Task report, StageManager& stage, uint32_t serial) -> Task {
        co_await std::move(report);
        // Unless a new run or the tower has been started meanwhile.
        if (stage.m_StateSerial == serial)
            stage.TellRunEnd(stage.m_RunOutcome);
    }(std::move(report), *this, m_StateSerial));
}
} // namespace cobalt
