// The states of the stages outside the tower: the dungeons, the bosses and the matches.

#include "battle/field/SkillChest.h"
#include "battle/hud/StageWindow.h"
#include "battle/loot/DropItemManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt
{
namespace
{

constexpr int kLevelsPerWave = 5;
constexpr int kFloorsPerLevel = 10;

// The second ranking boss goes round a range of monsters, ever stronger.
constexpr int kFirstRankingBoss2 = 31;
constexpr int kLastRankingBoss2 = 48;
constexpr int kRankingBoss2LevelStep = 10;

// Scaled seconds.
constexpr float kRunStartDelay = 2;
constexpr float kRunEndDelay = 2;
constexpr float kRepeatDelay = 2;
constexpr float kBossEntrance = 1;
constexpr float kRankingBoss2Entrance = 0.2f;
constexpr float kSecondsBetweenChests = 1;
/// Long enough for the last gift box to have flown into the bag.
constexpr float kChestDungeonEndDelay = 4;

/// A wave's level is a row of the level table and ten floors of the stage table, so it stops where either ends.
void RaiseWaveLevel(int& level)
{
    // The smallest of the three wins. With a last level of 100 and 963 floors, integer division
    // gives 96 levels of floors, so 12 goes to 17 but 94 goes to 96 and then stays there.
    level = std::min({level + kLevelsPerWave, Tables().LastLevel(), Tables().LastFloor() / kFloorsPerLevel});
    Main::m_StageWindow->UpdateStageName();
}

} // namespace

// Runs on each step of a mode's state, so whatever a case does must either be harmless to repeat
// or be guarded by the entry flag. The helpers called here consume that flag through Entering().
void StageManager::StepMode()
{
    using enum STAGESTATE;
    switch (m_StageState)
    {
    case SPWAN_SPECIALBOSS:
        return StepBossRun(kBossEntrance, [] { Main::m_EnemyManager->CreateSpecialBossMonster(); });
    case SPWAN_DPS:
        return StepBossRun(kBossEntrance, [] { Main::m_EnemyManager->CreateDPSMonster(); });
    case SPWAN_RANKINGBOSS:
        // The time bar comes up together with the boss, once the entrance delay is over, and not
        // when the state begins. The lambdas capture nothing, which is what lets them pass as
        // plain function pointers.
        return StepBossRun(kBossEntrance, [] {
            Main::m_StageWindow->ShowPlayTimeBar(true);
            Main::m_EnemyManager->CreateRankingBossMonster();
        });
    case SPWAN_RANKINGBOSS2:
        return StepBossRun(kRankingBoss2Entrance, [] { Main::m_EnemyManager->CreateRankingBossMonster2(); });

    case SPAWN_RUBYDUNMON:
        return StepRunStart(&StageManager::AddRubyDungeonLevelAndSpawn);
    case SPAWN_INFINITYMON:
        return StepRunStart(&StageManager::AddInfinityDungeonLevelAndSpawn);
    case SPAWN_DEFENCETOWERMON:
        return StepRunStart(&StageManager::AddDefenceTowerLevelAndSpawn);
    case SPAWN_CHESTDUNGEON:
        return StepRunStart(&StageManager::ArmChestDungeon);
    case SPAWN_PVPCHAR:
        return StepRunStart(&StageManager::PlacePvPTeams);
    case SPAWN_TOTALPVPCHAR:
        return StepRunStart(&StageManager::PlaceTotalPvPTeams);

    case WinPvP:
    case LosePvP:
        // Reads the flag without consuming it. Entering() here would use up the one true answer,
        // and StepRunEnd would then skip its own entry work.
        if (m_ActiveOnce)
            AnnouncePvPResult();
        return StepRunEnd(PvPEndWait);
    case WinTotalPvP:
    case LoseTotalPvP:
        if (m_ActiveOnce)
            AnnounceTotalPvPResult();
        return StepRunEnd(TotalPvPEndWait);
    case SpecialBossEnd:
        m_RunOutcome = RunOutcome::Lost;
        return StepRunEnd(SpecialBossEndWait);
    case InfinityDungeonEnd:
        m_RunOutcome = RunOutcome::Lost;
        return StepRunEnd(InfinityDungeonEndWait);
    case DefenceTowerEnd:
        m_RunOutcome = RunOutcome::Lost;
        return StepRunEnd(DefenceTowerEndWait);
    case DPSEnd:
        // A damage run has no lost ending here: reaching its end counts as won. The value is
        // written again on each step until the delay is over, which changes nothing.
        m_RunOutcome = RunOutcome::Won;
        return StepRunEnd(DPSEndWait);

    // StepRunEnd sets this state itself when it sends the result, so the two seconds before the
    // repeat count from the sending and not from the reply.
    case SpecialBossEndWait:
        return StepRepeat(&StageManager::SpecialBossDungeonRepeat);
    case RubyDungeonEnd:
        // No request is sent for this dungeon, so the end is told at once. The flag is only read,
        // because StepRepeat needs Entering() to be true in this same step.
        if (m_ActiveOnce)
            TellRunEnd(RunOutcome::Lost);
        return StepRepeat(&StageManager::RubyDungeonRepeat);
    case RubyDungeonTimeOver:
        if (Entering())
        {
            Main::m_StageWindow->m_LeftTimeObjRoot->SetActive(true);
            // The base stood until the end: the cave is won.
            TellRunEnd(RunOutcome::Won);
        }
        return;
    default:
        // The rest wait for a reply or for the player.
        return;
    }
}

void StageManager::StepBossRun(float seconds, void (*spawn)())
{
    if (Entering())
        ResetWave();
    // Counts m_ActiveTime alone, so unlike HasWaited it does not hold back for an open dialogue.
    // The boss is spawned once, since the state is left in the same step.
    if (m_ActiveTime > seconds)
    {
        spawn();
        SetState(STAGESTATE::PLAYING);
    }
}

// The reverse order of StepBossRun: everything is placed on entry and then stands for the delay
// before the fight. The set-up must stay inside the entry block, because the dungeons' set-ups
// raise the level, and on every step they would drive it to its cap.
void StageManager::StepRunStart(void (StageManager::*setUp)())
{
    if (Entering())
    {
        ResetWave();
        (this->*setUp)();
    }
    StartFightAfter(kRunStartDelay);
}

void StageManager::StepRunEnd(STAGESTATE waitState)
{
    if (Entering())
        m_PlayTime = 0;
    if (!HasWaited(kRunEndDelay))
        return;

    // The state changes before the request starts, so the next step takes the waiting state's
    // branch and cannot send the result a second time.
    SetState(waitState);
    // The reply opens the mode's ranking; the result is told in front of it, and also when no reply comes.
    ReportAndTell([waitState] {
        // This lambda is called on the spot and only hands on the Task that the chosen window or
        // manager returns, so its capture need not outlive the statement.
        switch (waitState)
        {
        case STAGESTATE::PvPEndWait:
            return Main::m_PvPManager->REQ_EndPvP();
        case STAGESTATE::TotalPvPEndWait:
            return Main::m_TotalPvPManager->REQ_EndTotalPvP();
        case STAGESTATE::SpecialBossEndWait:
            return Main::m_SpecialBossRankingWindow->REQ_EndSpecialBoss();
        case STAGESTATE::InfinityDungeonEndWait:
            return Main::m_InfinityDungeonRankingWindow->REQ_EndInfinityDungeon();
        case STAGESTATE::DefenceTowerEndWait:
            return Main::m_DefenceTowerRankingWindow->REQ_EndDefenceTower();
        // Reached with DPSEndWait, the one remaining state that StepMode passes. A new waiting
        // state without a case of its own would send the damage dungeon's request.
        default:
            return Main::m_DPSDungeonRankingWindow->REQ_EndDPSDungeon();
        }
    }());
}

void StageManager::StepRepeat(void (StageManager::*repeat)())
{
    if (!Entering())
        return;

    m_PlayTime = 0;
    // The toggle is read when the delayed call runs, so the player can still switch the repeat on
    // or off during the delay.
    CallIfStateHolds(kRepeatDelay, [this, repeat] { (this->*repeat)(); });
}

void StageManager::RubyDungeonRepeat()
{
    if (Main::m_StageWindow->m_RubyDungeonRepeatToggle->IsOn())
        Main::m_MainMenuWindow->ClickRubyDungeonBtn();
}

void StageManager::SpecialBossDungeonRepeat()
{
    if (Main::m_StageWindow->m_SpecialBossRepeatToggle->IsOn())
        Main::m_SpecialBossRankingWindow->ClickStartSpecialBoss();
}

// Also sets up the first wave, through StepRunStart, so the raise comes before any monster: a
// counter at 0 starts the fight at level 5 and goes on with 10, as far as the caps allow.
void StageManager::AddRubyDungeonLevelAndSpawn()
{
    RaiseWaveLevel(m_RubyDungeonCurLevel);
    Main::m_EnemyManager->CreateRubyDungeonMonster(false);
}

void StageManager::AddInfinityDungeonLevelAndSpawn()
{
    RaiseWaveLevel(m_InfinityDungeonCurLevel);
    Main::m_EnemyManager->CreateInfinityDungeonMonster(false);
}

void StageManager::AddDefenceTowerLevelAndSpawn()
{
    RaiseWaveLevel(m_DefenceTowerCurLevel);
    Main::m_EnemyManager->CreateDefenceTowerMonster(false);
}

SpecialBossTable& StageManager::SpecialBossInPlay() const
{
    if (!m_CurSBT)
        throw std::logic_error("no special boss has been chosen");
    return *m_CurSBT;
}

void StageManager::AddSpecialBossLevelAndSpawn()
{
    // A reference into the boss's own record, so the raise stays there after the run. It goes up
    // by one level a time and, unlike the dungeons, is capped by the level table alone.
    int& level = SpecialBossInPlay().m_CurClearLevel;
    level = std::min(level + 1, Tables().LastLevel());
    Main::m_StageWindow->UpdateStageName();
    Main::m_EnemyManager->CreateSpecialBossMonster();
}

void StageManager::AddIndexRankingBoss2()
{
    UserData& user = User();
    user.m_SpawnRankingBoss2Level += kRankingBoss2LevelStep;
    // Index 47 goes to 48, and 48 wraps to 31. The level keeps rising through the wrap, so a full
    // round of 18 monsters adds 180 levels. Nothing is spawned here.
    if (++user.m_SpawnRankingBoss2Index > kLastRankingBoss2)
        user.m_SpawnRankingBoss2Index = kFirstRankingBoss2;
}

void StageManager::PlacePvPTeams()
{
    Main::m_PvPRankingWindow->m_PvPResultLabel->SetText("");
    Main::m_PvPManager->SpawnPvPChar();
}

void StageManager::PlaceTotalPvPTeams()
{
    Main::m_TotalPvPRankingWindow->m_TotalPvPResultLabel->SetText("");
    Main::m_TotalPvPManager->SpawnTotalPvPChar();
}

void StageManager::AnnouncePvPResult()
{
    // The state is the only source of the outcome, so this must run before StepRunEnd moves on to
    // the waiting state. m_isWin is thereby set before the end request goes out.
    const bool won = m_StageState == STAGESTATE::WinPvP;
    m_RunOutcome = won ? RunOutcome::Won : RunOutcome::Lost;
    Main::m_PvPManager->PvPBattleEndIdleAni();
    Main::m_PvPManager->m_isWin = won;
    ShowMessage(*Main::m_PvPRankingWindow->m_PvPResultLabel, won ? Msg::PvPWon : Msg::PvPLost);
}

void StageManager::AnnounceTotalPvPResult()
{
    const bool won = m_StageState == STAGESTATE::WinTotalPvP;
    m_RunOutcome = won ? RunOutcome::Won : RunOutcome::Lost;
    Main::m_TotalPvPManager->TotalPvPBattleEndIdleAni();
    Main::m_TotalPvPManager->m_isWin = won;
    ShowMessage(*Main::m_TotalPvPRankingWindow->m_TotalPvPResultLabel, won ? Msg::TeamPvPWon : Msg::TeamPvPLost);
}

void StageManager::ArmChestDungeon()
{
    RsetSkillChest();
    float turn = 0;
    for (SkillChest* chest : m_SkillChest)
    {
        chest->m_NeedOpenRange = EnemyManager::kWholeField;
        // The post-increment leaves the first chest's time as it is: three chests that each need 3
        // seconds end up with 3, 4 and 5, and so open one after another.
        chest->m_NeedOpenTime += turn++ * kSecondsBetweenChests;
    }
}

bool StageManager::AllChestsOpened() const
{
    // none_of is true for an empty list, so without this test a field with no chests would count
    // as fully opened.
    return !m_SkillChest.empty() &&
           std::ranges::none_of(m_SkillChest, [](const SkillChest* chest) { return chest->m_Enable; });
}

void StageManager::OnChestOpened(const SkillChest& chest)
{
    if (m_StageType != StageType::ChestDungeon)
        return;

    // The gift box comes from the player's tower floor, not from the mode's record. The index is
    // capped so that a player past the last floor still gets that floor's row.
    const StageTable& floor = *Tables().Find_SST_Table(std::min(User().m_CurStageIndex, Tables().LastFloor()));
    Main::m_DropItemManager->CreateDropItem(DropItemType::Item, floor.m_DropGiftBoxIndex, chest.GetNode().Position());
    // The chest must have cleared its m_Enable before it reports, or the last one would still
    // count as closed and the end would not be set off. Setting another state within the delay
    // cancels the telling.
    if (AllChestsOpened())
        CallIfStateHolds(kChestDungeonEndDelay, [this] { TellRunEnd(RunOutcome::Won); });
}

} // namespace cobalt
