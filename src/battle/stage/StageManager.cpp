/*
 * Runs a stage as a state machine: each Update adds the frame's time to the state's clock and
 * calls the step of the current state. A step does its entry work once, by way of Entering, waits
 * on the clock and leaves through SetState. On the tower the path goes from loading through the
 * base and the waves to the boss, whose defeat leads over the card pick to the next load.
 * Follow-ups that come later are tied to m_StateSerial, so a change of state drops them. States
 * without a case in Update go to StepMode.
 */
#include "battle/stage/StageManager.h"

#include "battle/base/MyCharManager.h"
#include "battle/field/Mine.h"
#include "battle/field/SkillChest.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterHPBar.h"
#include "core/ErrorList.h"
#include "core/LobbyManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "engine/platform/Format.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "progression/cards/CardWindow.h"
#include "ui/framework/WindowCloser.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"
#include "ui/story/TalkWindowManager.h"
#include "ui/title/LoadingWindow.h"
#include "ui/title/LobbyWindow.h"

namespace cobalt
{
namespace
{

constexpr int kHighestFloor = 26300;
/// Up to this floor every clear asks for the rank, and above it only every few.
constexpr int kLastFloorRankedAtOnce = 29;
// Counted in clears above kLastFloorRankedAtOnce: the sixth asks and starts the count again.
constexpr int kClearsBetweenRanks = 6;

// Scaled seconds.
constexpr float kFirstWaveDelay = 0.5f;
constexpr float kNextWaveDelay = 1;
constexpr float kAutoBossDelay = 3;
constexpr float kBossEntrance = 1;
constexpr float kCardPickDelay = 2;
constexpr float kKillBossCycle = 3.2f;
constexpr float kGameOverDelay = 2;
constexpr float kLobbyLoading = 1;
/// How often a window that waits for the player looks again.
constexpr float kBusyRecheck = 0.25f;

} // namespace

StageManager::StageManager()
{
    for (int kind = 0; kind < kUnitKinds; ++kind)
    {
        m_iUnitATKCADIndex[kind] = Card::kUnits[kind].attack;
        m_iUnitHPCADIndex[kind] = Card::kUnits[kind].hp;
        m_iUnitCriCADIndex[kind] = Card::kUnits[kind].critical;
    }
}

StageManager::~StageManager() = default;

// Setting the state that already holds is a full restart too: the clock goes to 0, the entry work
// runs again and the calls still waiting are dropped.
void StageManager::SetState(STAGESTATE _StageState)
{
    m_ActiveTime = 0;
    m_ActiveOnce = true;
    m_StageState = _StageState;
    ++m_StateSerial;
}

void StageManager::EnterStage(StageType _StageType)
{
    m_StageType = _StageType;
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::STAGE);
}

// Only marks the load. StepLoading does the work when Update next runs that state.
void StageManager::Load(StageType kind)
{
    m_StageType = kind;
    SetState(STAGESTATE::LOADING);
}

// Remembers the serial at the time of the request. If it was 7 and SetState has made it 8, the
// call is dropped, even when the same state has been entered again.
void StageManager::CallIfStateHolds(float seconds, std::function<void()> call)
{
    Tween::DelayedCall(GetNode(), seconds, [this, serial = m_StateSerial, call = std::move(call)] {
        if (serial == m_StateSerial)
            call();
    });
}

// Opens at once when the player is free, and otherwise asks again every 0.25 seconds. Each new try
// goes through CallIfStateHolds, so a change of state ends the asking.
void StageManager::OpenWhenFree(std::function<void()> open)
{
    if (!PlayerIsBusy())
        return open();
    CallIfStateHolds(kBusyRecheck, [this, open = std::move(open)]() mutable { OpenWhenFree(std::move(open)); });
}

// Answers true once for each SetState and uses the answer up, so a step must not ask twice in one
// pass.
bool StageManager::Entering()
{
    return std::exchange(m_ActiveOnce, false);
}

void StageManager::Update()
{
    m_ActiveTime += Time::Delta();

    using enum STAGESTATE;
    switch (m_StageState)
    {
    case LOADING:
        return StepLoading();
    case SPAWN_MYCHAR:
        return StepSpawnBase();
    case SPAWN_SUB1_NMONSTER:
        return StepFirstWave();
    case SPAWN_NMONSTER:
        return StepNextWave();
    case SPAWN_NBOSS:
        return StepBoss();
    case PLAYING:
        return StepPlaying();
    case KillAllMonster:
        return StepWaveCleared();
    case KILLBOSS:
        // The card pick and the result lead on from here.
        m_ActiveOnce = false;
        // Only the clock is turned back. Going through SetState would change the serial and drop
        // the card pick that StepWaveCleared has scheduled.
        if (HasWaited(kKillBossCycle))
            m_ActiveTime = 0;
        return;
    case GAMEOVER:
        if (Entering())
            CallIfStateHolds(kGameOverDelay, [this] { DelayGameOver(); });
        return;
    case LOADINGLOBBY:
        return StepLoadingLobby();
    default:
        return StepMode();
    }
}

void StageManager::ResetWave()
{
    m_PlayTime = 0;
    Main::m_StageWindow->m_StageBar->UpdateStageProgressBar();
    Main::m_EnemyManager->RemoveInstant();
}

// The base looks for its nearest target only now, when the wave has been created.
void StageManager::StartFightAfter(float seconds)
{
    if (!HasWaited(seconds))
        return;

    Main::m_MyCharManager->NewSearchNearTarget();
    SetState(STAGESTATE::PLAYING);
}

// Null when the floor has no story.
StoryTable* StageManager::FindStageSTT() const
{
    return Tables().m_STT.FindFirst(&StoryTable::m_ShowStageIndex, User().m_CurStageIndex);
}

void StageManager::StepFirstWave()
{
    if (Entering())
    {
        ResetWave();
        // The floor that a mode comes back to has told its story already.
        if (const StoryTable* story = FindStageSTT(); story && !m_BackFromMode)
            Main::m_TalkWindowManager->OpenWindow(story->Talk.Current(), 0);
        Main::m_EnemyManager->CreateNormalMonster(false);
    }
    StartFightAfter(kFirstWaveDelay);
}

void StageManager::NNSpawn()
{
    ClearFieldAbnormal();
    SetState(STAGESTATE::SPAWN_NMONSTER);
}

void StageManager::StepNextWave()
{
    if (Entering())
        ResetWave();
    // While time stands still the clock stays at 0, and the wave is not created until it runs
    // again.
    if (m_ActiveTime > 0)
    {
        Main::m_EnemyManager->CreateNormalMonster(false);
        SetState(STAGESTATE::PLAYING);
    }
}

void StageManager::StepBoss()
{
    // The boss button can still be pressed over a ruin, which could neither win nor lose again.
    if (Main::m_MyCharManager->m_isDie)
        return SetState(STAGESTATE::GAMEOVER);

    if (Entering())
    {
        User().m_CurMonsterKillCnt = 0;
        ResetWave();
        ShowToast(Msg::BossAppears);
    }
    if (HasWaited(kBossEntrance))
    {
        Main::m_EnemyManager->CreateNormalBossMonster();
        SetState(STAGESTATE::PLAYING);
    }
}

void StageManager::StepPlaying()
{
    m_ActiveOnce = false;
    Main::m_FloorRewardWindow->UpdateCheckClearMission();
    Main::m_DayMissionRewardWindow->UpdateCheckClearMission();
    // m_PlayTime is the time of this wave, which ResetWave sets back to 0, while the user's own
    // goes on adding up.
    m_PlayTime += Time::Delta();
    User().m_PlayTime += Time::Delta();

    const StageWindow& hud = *Main::m_StageWindow;
    // The limit lives in the HUD, and it counts only while the time bar is shown.
    if (m_StageType == StageType::RubyDungeon && hud.m_isTimeBarShow && m_PlayTime > hud.m_LeftTimeValue)
        SetState(STAGESTATE::RubyDungeonTimeOver);

    UpdateDPSWindow();
}

void StageManager::StepWaveCleared()
{
    StageWindow& hud = *Main::m_StageWindow;
    if (m_ActiveOnce)
        hud.ShowLeftTimeBar(false, 0);
    // The follow-up waits for time to run.
    if (m_ActiveTime <= 0 || !Entering())
        return;

    Main::m_MonsterHPBar->SetActive(false);
    if (m_StageType == StageType::Normal)
    {
        hud.m_NormalBossBtnObj->SetActive(true);
        // The toggle is read when the wave falls: the boss comes after 3 seconds, or the next wave
        // after 1.
        if (hud.m_BossAutoToggleBtn->IsOn())
            CallIfStateHolds(kAutoBossDelay, [] { Main::m_StageWindow->ClickBossSpawnBtn(); });
        else
            CallIfStateHolds(kNextWaveDelay, [this] { NNSpawn(); });
    }
    else if (m_StageType == StageType::Normal_Boss)
    {
        // The state is set before the call is scheduled. In the other order the call would hold
        // the old serial and never run.
        SetState(STAGESTATE::KILLBOSS);
        m_StageClear = true;
        CallIfStateHolds(kCardPickDelay, [this] { ShowNormalStageClearWindow(); });
    }
}

void StageManager::ShowNormalStageClearWindow()
{
    OpenWhenFree([] { Main::m_CardWindow->OpenWindow(CardWindowOpenType::BattleEndNormal); });
}

void StageManager::AddIndexNormalBoss()
{
    UserData& user = User();
    ShowToast(Format(ErrorList::GetErrorText(Msg::FloorCleared), user.m_CurStageIndex));
    // The last floor is repeated once it is reached. With 500 floors, clearing 500 gives min(501,
    // 26300, 500) = 500. The toast comes before this line, so it names the floor that was cleared.
    user.m_CurStageIndex = std::min({user.m_CurStageIndex + 1, kHighestFloor, Tables().LastFloor()});
    user.m_MaxClearStageIndex = std::max(user.m_MaxClearStageIndex, user.m_CurStageIndex);

    // Clears that lead up to floor 29 ask each time and keep the counter at 0. After that, the
    // steps to floors 30 to 34 count 1 to 5, and the step to 35 asks.
    if (user.m_CurStageIndex <= kLastFloorRankedAtOnce || ++m_GetStageRankForCnt >= kClearsBetweenRanks)
    {
        m_GetStageRankForCnt = 0;
        user.GetStageRank();
    }
    Main::m_StageWindow->UpdateStageName();
}

// A fallen base on the tower is revived if the toggle is on, and otherwise the floor loads again
// from its first wave.
void StageManager::DelayGameOver()
{
    StageWindow& hud = *Main::m_StageWindow;
    hud.ShowLeftTimeBar(false, 0);
    if (IsTowerFloor())
    {
        if (!hud.m_NormalRevivialAutoToggle->IsOn())
            return Load(StageType::Normal);
        return Main::m_MainMenuWindow->Revive();
    }

    using enum StageType;
    if (m_StageType == SpecialBoss || m_StageType == RankingBoss || m_StageType == RankingBoss2)
        Main::m_SpecialBossGameOverWindow->OpenWindow();
    // Not an alternative to the test above: RankingBoss2 opens the window and also sends its
    // report.
    if (m_StageType == RankingBoss2)
        StartTask(Main::m_InfinityDungeon2RankingWindow->REQ_EndInfinityDungeon2());
}

void StageManager::StepLoadingLobby()
{
    if (Entering())
    {
        // The stopped fight leaves nothing of itself behind the lobby.
        ClearBattlefield();
        Main::m_MonsterHPBar->SetActive(false);
        Main::m_LoadingWindow->OpenWindow();
        Main::m_StageWindow->CloseWindow();
    }
    if (m_ActiveTime > kLobbyLoading)
    {
        // The lobby opens before the loading window closes, so the emptied field does not show
        // between them.
        Main::m_LobbyWindow->OpenWindow();
        Main::m_LoadingWindow->CloseWindow();
        SetState(STAGESTATE::NONE);
    }
}

void StageManager::ClearFieldAbnormal()
{
    // The storms go with the rest, and their weather with them.
    m_StageAbnormalRoot->DestroyChildren();
    Main::m_StageWindow->ShowSnow(false);
}

void StageManager::DisableFieldBuff()
{
    for (StageHpPotion* potion : m_StageHPpotion)
        potion->SetActive(false);
    for (StageMovePotion* potion : m_StageMovePotion)
        potion->SetActive(false);
}

void StageManager::RsetSkillChest()
{
    for (SkillChest* chest : m_SkillChest)
        chest->Reset();
}

// The time runs down only for a chest that is not enabled, as the test stops before the
// subtraction otherwise. With 0.02 seconds left, a frame of 0.03 brings it to -0.01 and the chest
// is reset.
void StageManager::RegenSkillChest()
{
    for (SkillChest* chest : m_SkillChest)
    {
        if (!chest->m_Enable && (chest->m_RegenTime -= Time::Delta()) <= 0)
            chest->Reset();
    }
}

// Each mine is reset in every kind of stage, but it and its m_Dron are active only on the tower's
// floors. m_StageType must therefore be settled before this is called.
void StageManager::ResetMine()
{
    for (Mine* mine : m_StageMine)
    {
        mine->Reset();
        mine->SetActive(IsTowerFloor());
        mine->m_Dron->SetActive(IsTowerFloor());
    }
}

} // namespace cobalt
