// The two states with which every kind of stage starts: LOADING and SPAWN_MYCHAR.

#include "battle/base/MainTurretManager.h"
#include "battle/base/MyCharManager.h"
#include "battle/field/SkillChest.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/loot/DropMpManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterHPBar.h"
#include "battle/stage/BattleMapManager.h"
#include "battle/stage/CameraRig.h"
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/summons/GotchaWindow.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Memory.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "progression/AddonSettingWindow.h"
#include "ui/title/LoadingWindow.h"

namespace cobalt
{
namespace
{

constexpr std::array kBattleMusic{"A Long Way",  "Another World",  "Dark Side",     "Freedom",
                                  "Stars Ttalk", "Scary Theme #2", "Scary Theme #1"};
// The clean-up falls on every 21st load, as the counter is raised before it is compared.
constexpr int kLoadsBetweenCleanUps = 21;
constexpr float kLoadingSeconds = 0.5f;

// The modes' records have floor numbers of their own.
constexpr int kRubyDungeonFloor = 9999;
constexpr int kArenaFloor = 10000;
constexpr int kDungeonFloor = 10001;

// The level comes from the record of the highest floor in the save. The index is held to the last
// floor, so that a save beyond the table still finds a record to read.
int BestHeroLevel()
{
    return Tables().Find_SST_Table(std::min(User().m_MaxClearStageIndex, Tables().LastFloor()))->m_MyLevel;
}

// Only the map differs between the arenas. The fields that are not named here keep the defaults of
// StageTable.
StageTable ArenaRecord(int map)
{
    return {.m_MyLevel = BestHeroLevel(), .m_MonLevel = 1, .m_bgIndex = 1, .m_mapbgIndex = map, .m_Floor = kArenaFloor};
}

// The level given here is the monsters' alone. The hero's level follows the player's progress in
// the tower.
StageTable DungeonRecord(int level, int map)
{
    return {.m_MyLevel = BestHeroLevel(),
            .m_MonLevel = level,
            .m_iMobSpawnRange = 1100,
            .m_EnemyAutoAttackRange = 2000,
            .m_BossSkillRange = 300,
            .m_bgIndex = 1,
            .m_mapbgIndex = map,
            .m_Floor = kDungeonFloor};
}

// Nothing here depends on the player: the hero's level is fixed at 1, where the other modes take
// it from the tower.
StageTable RubyDungeonRecord()
{
    return {.m_MyLevel = 1,
            .m_MonLevel = 10,
            .m_iMaxMonsterSpawnCnt = 3,
            .m_iMaxSubBossSpawnCnt = 30,
            .m_iMobSpawnRange = 1100,
            .m_BossSkillRange = 300,
            .m_SpawnNormalMonsterIndex = 10,
            .m_bgIndex = 63,
            .m_mapbgIndex = 1,
            .m_Floor = kRubyDungeonFloor};
}

void ApplyDeck(RuneDeckType deck)
{
    User().UpdateMyCharRuneStat(deck);
    User().UpdateMyCharAddLvStat(deck);
}

void ResetResultCounters()
{
    UserData& user = User();
    user.m_Reward_KillMonCnt = user.m_Reward_KillSubBossCnt = user.m_Reward_KillBossCnt = 0;
    user.m_Reward_KillGetGold = user.m_Reward_KillGetRuby = 0;
}

void ResetHud()
{
    StageWindow& hud = *Main::m_StageWindow;
    Main::m_MonsterHPBar->Reset();
    hud.m_StageBar->Reset();
    hud.DisableAllChestSkillSlot();
    hud.ResetActiveSkill();
    hud.ShowLeftTimeBar(false, 0);
    hud.ShowPlayTimeBar(false);
    hud.UpdateTotalDamageLabel();
    hud.ShowSnow(false);
    hud.ShowRain(false);
    hud.UpdateStageName();
    hud.UpdateUnitStatUI();
    hud.ChangeStageBG();
    hud.m_HpRecvObjShowOnce = true;
}

} // namespace

// The first pass does all the work, and later ones wait for the state's clock. BeginLoad has to
// come first, because it settles m_StageType and the floor index, which the clearing of the field
// and PrepareKind go by.
void StageManager::StepLoading()
{
    if (Entering())
    {
        BeginLoad();
        ClearBattlefield();
        ResetResultCounters();
        ResetBase();
        ResetHud();
        // It holds the time while it is open, so the load waits for it.
        if (DayRewardWindow& daily = *Main::m_DayRewardWindow; daily.m_CurDay != daily.m_LastDayRewardGetDay)
            daily.OpenWindow();
        PrepareKind();
    }
    if (m_ActiveTime > kLoadingSeconds)
    {
        Main::m_LoadingWindow->CloseWindow();
        Main::m_StageWindow->OpenWindow();
        SetState(STAGESTATE::SPAWN_MYCHAR);
    }
}

void StageManager::BeginLoad()
{
    // A boss fight that is tried again starts from the floor's first wave.
    if (m_StageType == StageType::Normal_Boss)
        m_StageType = StageType::Normal;
    // m_LoadedKind still names the load before this one, so it is read before it is overwritten.
    // PvP followed by Normal sets m_BackFromMode, and StepFirstWave then leaves out the floor's
    // story. Normal followed by Normal does not set it.
    const bool wasTower = m_LoadedKind == StageType::Normal || m_LoadedKind == StageType::Normal_Boss;
    m_BackFromMode = !wasTower && IsTowerFloor();
    m_LoadedKind = m_StageType;

    Main::m_SFXManager->PlayBGMSound(kBattleMusic[Random::Index(kBattleMusic.size())]);
    User().m_CurMapIndex = 1;
    // A boss's defeat only sets the flag, and the floor advances here, at the next load of any
    // kind. The exchange makes it count once. It must happen before PrepareKind looks up the
    // record by the floor index.
    if (std::exchange(m_StageClear, false))
        AddIndexNormalBoss();
    if (++m_iClearCnt >= kLoadsBetweenCleanUps)
    {
        m_iClearCnt = 0;
        ReleaseUnusedMemory();
    }

    Main::m_BattleMapManager->CreateDayWeather();
    Main::m_GotchaWindow->InitGotchaData();
    // With 0 the camera snaps to its target and does not glide over from where the last stage left
    // it.
    Main::m_CameraFollowChar->m_fLerpValue = 0;
    Main::m_StageWindow->UpdateUIPanelStageType();
    Main::m_LoadingWindow->OpenWindow();
    // This also clears the pending flag, so a result hidden behind its ranking does not come back
    // over the new run.
    m_ModeResultWindow->CloseWindow();
    m_RunJewels = 0;
}

// Serves both a new load and the way to the lobby. The caps come last, because they are computed
// from the add-on window's counts, which are updated just before.
void StageManager::ClearBattlefield()
{
    ClearFieldAbnormal();
    Main::m_EnemyManager->RemoveInstant();
    m_DummmyRoot->DestroyChildren();
    Main::m_DropMpManager->Clear();
    for (SkillChest* chest : m_SkillChest)
        chest->Disable();
    ResetMine();
    Main::m_BattleMapManager->m_BattleCamera->GetNode().SetPosition({0, 0});

    m_TotalAttackPoint = 0;
    m_DamageNumCache.clear();
    Main::m_AddonSettingWindow->UpdateAddOnUnitAddCnt();
    ResetUnitCnt();
    ResetHeroCnt();
    UpdateUnitMaxSpawnCnt();
}

void StageManager::ResetBase()
{
    MyCharManager& base = *Main::m_MyCharManager;
    base.m_isDie = false;
    // A tween still running on the base would move it again after the position is set.
    Tween::Cancel(base.GetNode());
    base.GetNode().SetPosition({0, 0});
    base.m_LastInPos = {0, 0};
    if (base.m_Animator)
    {
        base.m_Animator->GetNode().SetPosition({0, 0});
        base.m_Animator->GetNode().SetRotation(0);
    }

    User().UpdateMyCharSepcialWeaponStat();
    base.UpdateMyTurStatUI();
    Main::m_MainTurretManager->UpdateBuildingSprite(1);
}

// The tower uses a record that belongs to the tables, while most modes build one of their own. In
// both cases the rest of the stage reads it through m_pSST.
void StageManager::PrepareKind()
{
    const auto use = [this](const StageTable& record, std::optional<RuneDeckType> deck) {
        // m_ModeRecord owns the copy and m_pSST only points to it. Assigning a new record frees
        // the old one, so the pointer has to be set again at once.
        m_ModeRecord = std::make_unique<StageTable>(record);
        m_pSST = m_ModeRecord.get();
        if (deck)
            ApplyDeck(*deck);
    };

    using enum StageType;
    switch (m_StageType)
    {
    case Normal:
    case Normal_Boss:
        // A save may come from a game with a taller tower.
        User().m_CurStageIndex = std::min(User().m_CurStageIndex, Tables().LastFloor());
        m_pSST = Tables().Find_SST_Table(User().m_CurStageIndex);
        Main::m_EnemyManager->UpdateSpawnEnemyIndex();
        return ApplyDeck(RuneDeckType::NormalDungeon);
    // The two ranking bosses change only the backdrop here. m_pSST and the deck stay as the load
    // before left them.
    case RankingBoss:
        return Main::m_StageWindow->ChangeRankingBossStageBG();
    case RankingBoss2:
        return Main::m_StageWindow->ChangeRankingBoss2StageBG();
    case SpecialBoss:
        return use(DungeonRecord(SpecialBossInPlay().m_CurClearLevel, 5), RuneDeckType::SpecialBoss);
    case RubyDungeon:
        return use(RubyDungeonRecord(), RuneDeckType::RubyDungeon);
    case PvP:
        return use(ArenaRecord(3), RuneDeckType::PvP);
    case InfinityDungeon:
        return use(DungeonRecord(m_InfinityDungeonCurLevel, 2), RuneDeckType::InfinityDungeon);
    case DefenceTower:
        return use(DungeonRecord(m_DefenceTowerCurLevel, 0), RuneDeckType::DefenceViz);
    case TotalPvP:
        return use(ArenaRecord(0), RuneDeckType::TotalPvP);
    case DPSDungeon:
        return use(DungeonRecord(m_InfinityDungeonCurLevel, 1), RuneDeckType::DPSDungeon);
    case ChestDungeon:
        // The vault names no deck, so the rune stats applied last stay in force.
        return use(DungeonRecord(1, 1), std::nullopt);
    }
}

// Does everything in a single pass and moves on to the spawn state of the stage's kind at its end.
void StageManager::StepSpawnBase()
{
    if (!Entering())
        return;

    Main::m_EnemyManager->RemoveInstant();
    User().m_CurMonsterKillCnt = 0;

    MyCharManager& base = *Main::m_MyCharManager;
    base.SpawnMyChar("");
    base.m_AbnormalRoot->DestroyChildren();
    Main::m_StageWindow->UpdateStageWindowSkillList();
    base.ResetBuff();
    base.Revival();
    Main::m_MainTurretManager->init();
    Main::m_MyHPBar->Reset();
    // The highest DPS starts from 0 with each run, since ResultOfRun tells it as the DPS dungeon's
    // score.
    ResetDPSInfo();

    using enum StageType;
    if (m_StageType == Normal || m_StageType == SpecialBoss || m_StageType == RubyDungeon ||
        m_StageType == InfinityDungeon)
        Main::m_DropMpManager->Clear();
    if (m_StageType == RankingBoss2)
        AddIndexRankingBoss2();
    SetState(SpawnStateOfKind());
}

// The array is indexed by the number of the kind, so its order must match StageType: the kind with
// value 3 gets SPWAN_RANKINGBOSS. A kind put in the middle of the enum shifts the ones after it,
// and one past the end makes at() throw.
STAGESTATE StageManager::SpawnStateOfKind() const
{
    using enum STAGESTATE;
    // By StageType.
    static constexpr std::array kStates{SPAWN_SUB1_NMONSTER, SPAWN_NBOSS,        SPWAN_SPECIALBOSS,
                                        SPWAN_RANKINGBOSS,   SPWAN_RANKINGBOSS2, SPAWN_RUBYDUNMON,
                                        SPAWN_PVPCHAR,       SPAWN_INFINITYMON,  SPAWN_DEFENCETOWERMON,
                                        SPAWN_TOTALPVPCHAR,  SPWAN_DPS,          SPAWN_CHESTDUNGEON};
    return kStates.at(size_t(m_StageType));
}

} // namespace cobalt
