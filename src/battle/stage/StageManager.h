#pragma once

#include "battle/field/StagePotions.h"
#include "battle/stage/StageTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cobalt
{

class Camera;
class Mine;
class ModeResultWindow;
struct ModeResult;
class SkillChest;
struct SpecialBossTable;
struct StageTable;
struct StoryTable;

/// The formatted text of one damage number.
struct DamageNumCache
{
    double m_DamageValue = 0;
    std::string m_DamageString;
};

/// Runs the battle: a state machine that loads a stage of some kind, spawns its waves and ends it. Others set the kind,
/// call SetState, or react to the state. It also keeps the counters that the battle's components share.
///
/// Its sources go by topic: StageManager.cpp is the machine and the tower's floors, StageLoading.cpp what every stage
/// starts with, StageModes.cpp the other kinds, and StageCounters.cpp the unit caps and the damage meter.
class StageManager final : public Component
{
public:
    static constexpr int kUnitKinds = 6;
    template <class T>
    using ByUnitKind = std::array<T, kUnitKinds>;

    StageManager();
    ~StageManager() override;

    /// The state's entry work runs at the stage's next step. Whatever the old state had put off is dropped.
    void SetState(STAGESTATE _StageState);
    /// Leaves the lobby for a stage of that kind.
    void EnterStage(StageType _StageType);
    void SetStageType(StageType _StageType) { m_StageType = _StageType; }
    /// Sets the kind, and then LOADING.
    void Load(StageType kind);
    bool IsPlaying() const { return m_StageState == STAGESTATE::PLAYING; }
    /// Whether the stage is a floor of the tower, with or without its boss.
    bool IsTowerFloor() const { return m_StageType == StageType::Normal || m_StageType == StageType::Normal_Boss; }

    // The tower
    void AddIndexNormalBoss();
    StoryTable* FindStageSTT() const;
    void ClearFieldAbnormal();
    void NNSpawn();
    void DelayGameOver();
    void ShowNormalStageClearWindow();
    /// Makes the call after that many scaled seconds, unless a state is set before then.
    void CallIfStateHolds(float seconds, std::function<void()> call);
    /// Opens a window that comes up by itself once the player is not busy in another (PlayerIsBusy), unless a state
    /// is set before then.
    void OpenWhenFree(std::function<void()> open);

    // Things on the field
    void DisableFieldBuff();
    void CreateFieldBuff() {}
    void RsetSkillChest();
    void RegenSkillChest();
    void ResetMine();

    // The modes
    void AddRubyDungeonLevelAndSpawn();
    void AddInfinityDungeonLevelAndSpawn();
    void AddDefenceTowerLevelAndSpawn();
    void AddSpecialBossLevelAndSpawn();
    void AddIndexRankingBoss2();
    void RubyDungeonRepeat();
    void SpecialBossDungeonRepeat();
    void ShowSpecialStageRewardWindow() {}
    /// In the chest dungeon a chest also drops a gift box, and the last one ends the run.
    void OnChestOpened(const SkillChest& chest);
    /// Tells how the run of the mode has ended, with the way back to the tower.
    void TellRunEnd(RunOutcome outcome);
    /// A run of a mode is being fought, and has not ended.
    bool IsRunUnderway() const;
    /// The run has ended, and its result is on its way.
    bool IsRunEnding() const;
    /// Ends the run under way, as given up, and tells it.
    void GiveUpRun();
    /// Back to the tower: a run under way is given up and told first; while a run's result is on its way, nothing.
    void LeaveForTower();

    // Allied units
    bool isUnitSpawnAble(int _index) const;
    void AddUnitCnt(int _Index, int _AddCnt);
    void ResetUnitCnt() { m_UnitSpawnCnt = {}; }
    void ResetHeroCnt() { m_iCurSpawnHeroUnitCnt = {}; }
    void UpdateUnitMaxSpawnCnt();
    double GetUnitATK(int _UnitIndex) const;
    double GetUnitHP(int _UnitIndex) const;
    /// The factor of the unit kind whose attack card that is, or 1.
    float GetUnitATKMultiple(int _CADIndex) const;
    float GetUnitHPMultiple(int _CADIndex) const;
    double GetBaseATK() const;
    double GetBaseHP() const;

    // Damage
    /// Counts one hit on a monster or a fighter. The attacker is -1 for the base.
    void AddDPS(double _Damge, int _iCharArrayIndex);
    void ResetDPSInfo();
    void AddDamgeText(double _fValue, std::string _String);
    /// The text stored for exactly that value, or an empty one.
    std::string FindDamageNumText(double _fValue) const;

    STAGESTATE m_StageState = STAGESTATE::NONE;
    StageType m_StageType = StageType::Normal;
    /// Scaled seconds in the current state.
    float m_ActiveTime = 0;
    /// The current state's entry work is still to run.
    bool m_ActiveOnce = true;
    /// Scaled seconds of fighting in this wave or run.
    float m_PlayTime = 0;
    /// The story's dialogue is open.
    bool m_isTalking = false;
    /// The floor's row, or the record made up for a mode. Null before the first load.
    StageTable* m_pSST = nullptr;
    /// The floor's boss is dead, so the next load goes up a floor.
    bool m_StageClear = false;
    /// Loads since memory was last given back.
    int m_iClearCnt = 0;
    /// Floors cleared since the rank was last asked for.
    int m_GetStageRankForCnt = 10;

    /// The jewels that this stage has earned: its kills' drops, and a match's reward.
    double m_RunJewels = 0;
    RunOutcome m_RunOutcome = RunOutcome::Lost;
    int m_InfinityDungeonCurLevel = 0;
    int m_RubyDungeonCurLevel = 0;
    int m_DefenceTowerCurLevel = 0;
    SpecialBossTable* m_CurSBT = nullptr;
    int64_t m_TotalAttackPoint = 0;

    ByUnitKind<int> m_UnitSpawnCnt{};
    ByUnitKind<int> m_UnitMaxSpawnCnt{};
    /// How many of the kind spawn as heroes, and how many such are alive.
    ByUnitKind<int> m_iHeroUnitCnt{};
    ByUnitKind<int> m_iCurSpawnHeroUnitCnt{};
    ByUnitKind<int> m_iUnitATKCADIndex{};
    ByUnitKind<int> m_iUnitHPCADIndex{};
    ByUnitKind<int> m_iUnitCriCADIndex{};
    ByUnitKind<float> m_fUnitATKBuf{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1};
    ByUnitKind<float> m_fUnitHPBuf = m_fUnitATKBuf;

    /// The damage of the one-second window that is open, of the last one, and of the run's best.
    double m_AddDPS = 0;
    double m_CurDPS = 0;
    double m_CurMaxDPS = 0;
    /// The game time at which the open window began.
    double m_LastDPSTime = 0;
    int m_AttackCnt = 0;
    /// The meter has not started yet.
    bool m_DPSOnce = true;
    bool m_DPSCheckActive = false;
    /// Hits since the damage mission's display was refreshed.
    int m_DealRewardUpdateCnt = 20;
    std::unordered_map<double, DamageNumCache> m_DamageNumCache;

    /// The parents of the field effects, and of the allied units. Each load empties them.
    Ref<Node> m_StageAbnormalRoot;
    Ref<Node> m_DummmyRoot;
    Ref<Camera> m_BattleCamera;
    std::vector<Ref<Node>> m_MapObjList;
    std::vector<Ref<Mine>> m_StageMine;
    std::vector<Ref<SkillChest>> m_SkillChest;
    std::vector<Ref<StageHpPotion>> m_StageHPpotion;
    std::vector<Ref<StageMovePotion>> m_StageMovePotion;
    Ref<ModeResultWindow> m_ModeResultWindow;

private:
    void Update() override;

    /// True once for each SetState.
    bool Entering();
    /// The state has lasted more than that many seconds, and no dialogue is open.
    bool HasWaited(float seconds) const { return m_ActiveTime > seconds && !m_isTalking; }
    /// What every spawn state begins with.
    void ResetWave();
    void StartFightAfter(float seconds);

    void StepLoading();
    void StepSpawnBase();
    void BeginLoad();
    void ClearBattlefield();
    void ResetBase();
    void PrepareKind();
    STAGESTATE SpawnStateOfKind() const;

    void StepFirstWave();
    void StepNextWave();
    void StepBoss();
    void StepPlaying();
    void StepWaveCleared();
    void StepLoadingLobby();

    void StepMode();
    void StepBossRun(float seconds, void (*spawn)());
    void StepRunStart(void (StageManager::*setUp)());
    /// Sends the run's result, and waits for the reply in that state.
    void StepRunEnd(STAGESTATE waitState);
    void StepRepeat(void (StageManager::*repeat)());
    void PlacePvPTeams();
    void PlaceTotalPvPTeams();
    void AnnouncePvPResult();
    void AnnounceTotalPvPResult();
    void ArmChestDungeon();
    bool AllChestsOpened() const;
    ModeResult ResultOfRun() const;
    /// Starts the end request of the run, and tells the end once it has its answer, or has none.
    void ReportAndTell(Task report);
    /// Throws while none has been chosen.
    SpecialBossTable& SpecialBossInPlay() const;

    void UpdateDPSWindow();

    std::unique_ptr<StageTable> m_ModeRecord;
    /// The kind of the last load, and whether this load comes back to the tower from a mode.
    StageType m_LoadedKind = StageType::Normal;
    bool m_BackFromMode = false;
    /// Counts the calls of SetState.
    uint32_t m_StateSerial = 0;
};

} // namespace cobalt
