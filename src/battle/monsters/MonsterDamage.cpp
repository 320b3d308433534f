/*
 * Takes a hit from its damage to the death and the pay. AddDamage raises the damage by the running
 * statuses, lowers the HP and, once that is gone, calls Die, which counts the kill, ends the wave
 * if it was the last and then pays by stage type. The helpers above them hold what depends on the
 * stage type or the monster's rank. The push and pull methods only start tweens on the node;
 * HitBack reads the HP, so TakeHit calls it after AddDamage.
 */
#include "battle/monsters/MonsterCharManager.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/EffectPack.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/loot/DropItemManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ProgressBar.h"

#include <limits>

namespace cobalt
{
namespace
{
// A killed monster is sent this far over five seconds, but its model is deleted after one, so only
// the start of the flight and of the spin is seen.
constexpr float kFlingDistance = 900;
constexpr float kFlingSeconds = 5;
constexpr float kSpinSeconds = 1.25f;
constexpr float kPushSeconds = 0.5f;
constexpr float kPullSeconds = 0.25f;
constexpr float kSnatchSeconds = 0.1f;
constexpr float kCorpseSeconds = 1;
constexpr float kBackInPoolSeconds = 1.1f;

/// What the stage result pays for each rank. The rank is also the row of the item that it drops.
constexpr double kJewelsPerMonster = 1;
constexpr double kJewelsPerSubBoss = 5;
constexpr double kJewelsPerBoss = 100;
constexpr int kJewelsPerSpecialBossLevel = 10;
constexpr int kItemChancePerMille = 2;
constexpr int kMostItemsHeld = 500;

void Drop(DropItemType type, double value, Vec2 place)
{
    Main::m_DropItemManager->CreateDropItem(type, value, place);
}

// With 2 in 1000, about one kill in 500 drops the item. The table is looked up only after a lucky
// roll, and an item already held 500 times drops nothing.
void RollItem(int row, Vec2 place)
{
    if (Random::Range(0, 1000) < kItemChancePerMille && Tables().Find_ITM_Table(row)->m_CurCnt < kMostItemsHeld)
        Drop(DropItemType::Item, row, place);
}

// The jewels here go into the totals of the stage result, not onto the ground. A boss drops its
// item without a roll or a check of the number held, but gives no MP.
void RewardTowerKill(int rank, Vec2 place)
{
    UserData& user = User();
    if (rank == MonsterRank::Boss)
    {
        ++user.m_Reward_KillBossCnt;
        user.m_Reward_KillGetRuby += kJewelsPerBoss;
        Drop(DropItemType::Item, rank, place);
    }
    else
    {
        const bool isSubBoss = rank == MonsterRank::SubBoss;
        ++(isSubBoss ? user.m_Reward_KillSubBossCnt : user.m_Reward_KillMonCnt);
        user.m_Reward_KillGetRuby += isSubBoss ? kJewelsPerSubBoss : kJewelsPerMonster;
        Main::m_MyCharManager->m_Stat->AddMP(MyStat::MPPerKill());
        RollItem(rank, place);
    }
    Main::m_StageWindow->AddMonsterSkillAddRandomSkill();
    Main::m_RewardWindow->UpdateWindow();
}

/// Each level pays only the first time that it is cleared.
void RewardSpecialBossKill(SpecialBossTable& boss, Vec2 place)
{
    // With m_ClearMaxLevel at 6, killing level 7 pays 7 * 10 = 70 jewels and raises the maximum to
    // 7, so level 7 pays nothing the next time.
    if (boss.m_CurClearLevel <= boss.m_ClearMaxLevel)
        return;
    const double jewels = boss.m_CurClearLevel * kJewelsPerSpecialBossLevel;
    Drop(DropItemType::Ruby, jewels, place);
    Main::m_StageManager->m_RunJewels += jewels;
    boss.m_ClearMaxLevel = boss.m_CurClearLevel;
}

void RewardDungeonKill(double jewels, Vec2 place)
{
    Drop(DropItemType::Ruby, jewels, place);
    Main::m_StageManager->m_RunJewels += jewels;
    Main::m_MyCharManager->m_Stat->AddMP(1);
}

// Runs after EndWave, so a dungeon may already be on its next level; the amounts paid there are
// fixed and don't depend on it. Stage types without a case pay nothing.
void RewardKill(StageManager& stage, int rank, Vec2 place)
{
    switch (stage.m_StageType)
    {
    case StageType::Normal:
        RewardTowerKill(rank, place);
        break;
    case StageType::Normal_Boss:
        // Whatever the rank of the monster killed, this stage type pays as for a boss.
        RewardTowerKill(MonsterRank::Boss, place);
        break;
    case StageType::SpecialBoss:
        RewardSpecialBossKill(*stage.m_CurSBT, place);
        break;
    case StageType::RubyDungeon:
        RewardDungeonKill(2, place);
        break;
    case StageType::InfinityDungeon:
    case StageType::DefenceTower:
        RewardDungeonKill(1, place);
        break;
    default:
        break;
    }
}

void EndWave(StageManager& stage)
{
    switch (stage.m_StageType)
    {
    case StageType::Normal:
    case StageType::Normal_Boss:
        if (IsPlaying())
            stage.SetState(STAGESTATE::KillAllMonster);
        break;
    case StageType::SpecialBoss:
        // Not at once: this level is still to be rewarded.
        stage.CallIfStateHolds(0, [&stage] { stage.AddSpecialBossLevelAndSpawn(); });
        break;
    case StageType::RubyDungeon:
        stage.AddRubyDungeonLevelAndSpawn();
        break;
    case StageType::InfinityDungeon:
        stage.AddInfinityDungeonLevelAndSpawn();
        break;
    case StageType::DefenceTower:
        stage.AddDefenceTowerLevelAndSpawn();
        break;
    case StageType::DPSDungeon:
        stage.SetState(STAGESTATE::DPSEnd);
        break;
    default:
        break;
    }
}

/// The daily missions' kinds 0, 1 and 2 count any kill, a sub-boss's and a boss's.
void CountForDayMissions([[maybe_unused]] int rank)
{
    // A sub-boss or boss counts twice: once as any kill and once under its own rank, which doubles
    // as the mission kind.
    Main::m_DayMissionRewardWindow->AddDayMissionCnt(DayMission::KillAny, 1);
    if (rank != MonsterRank::Normal)
        Main::m_DayMissionRewardWindow->AddDayMissionCnt(rank, 1);
}
} // namespace

void MonsterCharManager::AddDamage(double _Damage, std::string_view _HitEffectName, std::string_view _HitSound,
                                   bool _isCritial)
{
    // Hits on a corpse stop here, so one life can't be rewarded twice.
    if (!IsPlaying() || m_isDie)
        return;

    m_Activate = true;
    // Zero or negative damage still counts as 1. Both bonuses below are taken from this figure and
    // don't compound: 200 with a field of 30 and an add of 50 gives 200 + 60 + 100 = 360.
    const double plain = std::max(1.0, _Damage);
    double damage = plain;
    if (m_DamageFieldTime > 0)
        damage += plain * m_DamageFieldValue / 100;
    if (m_DamageAddTime > 0)
        damage += plain * m_DamageAddValue / 100;

    // Any hit that gets this far wakes a sleeping monster. The effect is switched off here because
    // the countdown won't see this sleep run out.
    m_SleepTime = 0;
    m_SleepEffect.SetActive(false);
    if (m_BloodDrainTime > 0 && damage != 0)
        Main::m_MyCharManager->AddHP(damage * m_BloodDrainValue);

    StageManager& stage = *Main::m_StageManager;
    if (stage.m_StageType == StageType::RankingBoss2)
    {
        // Capped before the cast, as converting a double beyond the range of int is undefined
        // behaviour.
        stage.m_TotalAttackPoint += static_cast<int>(std::min<double>(damage, std::numeric_limits<int>::max()));
        Main::m_StageWindow->UpdateTotalDamageLabel();
    }
    m_HitEffectPack->PlayEffect(_HitEffectName);
    // The slot is used up by this hit. Without the reset to -1, a later hit from another source
    // would be credited to the same character.
    stage.AddDPS(damage, std::exchange(m_AttackerCharDeckArrayIndex, -1));

    m_Stat->AddHP(-damage);
    m_HPBar->SetValue(m_Stat->m_CurHP / m_Stat->m_MaxHP);
    Main::m_SFXManager->Play3DSound(Position(), std::string(_HitSound));
    m_DamageTextManager->AddDamageText(damage, _isCritial);
    if (m_Stat->isAlive())
        return;

    // A crystal bursts and loses its model at once instead of leaving a corpse for a second.
    if (IsCrystal())
    {
        m_HitEffectPack->PlayEffect("cristalexplo");
        DeleteMonsterModeling();
    }
    CountForDayMissions(m_isBoss);
    // Before Die, which may start a wave that takes this very monster from the pool again.
    RemoveAbnormalEffect();
    SetAnimation("die");
    Die();
}

// The damage comes first so that HitBack sees the HP it leaves: a killing blow flings even a boss,
// which a living one would resist.
void MonsterCharManager::TakeHit(const Hit& hit, Vec2 source)
{
    AddDamage(hit.damage, hit.effect, hit.sound, hit.isCritical);
    HitBack(source, hit.pushBack);
}

void MonsterCharManager::Die()
{
    // Sets the flag and tests its old value in one step, so a second call can't lower the monster
    // count or pay again.
    if (std::exchange(m_isDie, true))
        return;

    m_CircleCollider2D->SetEnabled(false);
    m_HPBar->SetActive(false);
    m_AttackRangeObj.SetActive(false);
    ++User().m_CurMonsterKillCnt;
    if (Main::m_StageManager->IsTowerFloor())
    {
        ++User().m_MonsterKillCnt;
        Main::m_StageWindow->m_StageBar->UpdateStageProgressBar();
    }
    // The model goes first and the node returns to the pool a tenth of a second later.
    Tween::DelayedCall(GetNode(), kCorpseSeconds, [this] { DeleteMonsterModeling(); });
    Tween::DelayedCall(GetNode(), kBackInPoolSeconds, [this] { Disable(); });

    EnemyManager& enemies = *Main::m_EnemyManager;
    --enemies.m_CurMonCnt;
    Main::m_StageWindow->UpdateLeftMonsterCntLabel();
    Main::m_StageWindow->UpdateKillMissionPanel();

    // Copied before EndWave, since a new wave may give this object another rank and position
    // before RewardKill needs them.
    const int rank = m_isBoss;
    const Vec2 place = Position();
    if (enemies.isAllDie())
        EndWave(*Main::m_StageManager);
    RewardKill(*Main::m_StageManager, rank, place);
}

void MonsterCharManager::HitBack(Vec2 _vSourcePos, float _BackForce)
{
    if (!IsBoss() || !m_Stat->isAlive())
        HitBack_ForBoss(_vSourcePos, _BackForce);
}

// Moves even a living boss; HitBack is the one that spares them. The goal lies on the line away
// from the source: hit from (0, 0) with a force of 50, a monster at (100, 0) goes to (150, 0).
void MonsterCharManager::HitBack_ForBoss(Vec2 _vSourcePos, float _BackForce)
{
    const MyCharManager& base = *Main::m_MyCharManager;
    float distance = base.m_EnemyHItBackTime > 0 ? _BackForce * base.m_EnemyHItBackValue : _BackForce;
    float seconds = kPushSeconds;
    if (!m_Stat->isAlive())
    {
        // Death replaces the given force and the base's multiplier, so even a hit with no push
        // flings the corpse.
        distance = kFlingDistance;
        seconds = kFlingSeconds;
        if (!IsBoss())
            Tween::Rotate(*m_ModelingRoot, static_cast<float>(Random::Range(10, 360)), kSpinSeconds)
                .Eased(Ease::OutCirc);
    }
    if (distance != 0)
        Tween::Move(GetNode(), Position() - Normalized(_vSourcePos - Position()) * distance, seconds)
            .Eased(Ease::OutCirc);
}

// The reverse of the push: pulled from (0, 0) with a force of 30, a monster at (100, 0) goes to
// (70, 0). Bosses stay put.
void MonsterCharManager::HitIn(Vec2 _vSourcePos, float _BackForce)
{
    if (IsBoss())
        return;
    const Vec2 goal = Position() + Normalized(_vSourcePos - Position()) * _BackForce;
    Tween::Move(GetNode(), goal, kPullSeconds).Eased(Ease::OutExpo);
}

// Brings the monster right onto the point, however far off it is, and bosses too.
void MonsterCharManager::HitInDistance(Vec2 _vSourcePos)
{
    Tween::Move(GetNode(), _vSourcePos, kSnatchSeconds).Eased(Ease::OutExpo);
}

// Equal grades answer false both ways, as the strict ordering of std::sort requires.
bool MonsterCharManager::ItemListGradeSort(const ItemTable& a, const ItemTable& b)
{
    return a.m_iGrade > b.m_iGrade;
}
} // namespace cobalt
