/*
 * Runs one monster of the pool: its body, its strength, its choice of target and its attacks.
 * Spawn_Monster builds the model and sets the strength; after that each Update during play
 * corrects the animation, then walks towards GetEnemyPos or attacks. StandAndAttack only starts an
 * attack: the damage is dealt in AttackEvent, and AttackEndEvent closes the animation.
 * m_isAttacking and m_isSkillAttack carry the attack between these steps. Enable and Disable wrap
 * each use, and m_isDie stays true from Disable until Spawn_Monster has a model.
 */
#include "battle/monsters/MonsterCharManager.h"

#include "battle/allies/Dummy.h"
#include "battle/allies/DummyChar.h"
#include "battle/base/MyCharManager.h"
#include "battle/effects/Countdown.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/EffectPack.h"
#include "battle/effects/Figures.h"
#include "battle/effects/Ground.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterLevel.h"
#include "battle/stage/BattleMapManager.h"
#include "battle/stage/Playing.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
namespace
{
/// The table's kind of monster that never acts.
constexpr int kCrystalType = 10;

constexpr float kAttackInterval = 2.5f;
constexpr float kFloorBossAttackInterval = 1;
// Over eight hours, so in practice a dummy does not strike again after its first attack.
constexpr float kTrainingDummyAttackInterval = 30000.5f;
constexpr int kFloorsPerStep = 100;

constexpr int kBossSkillPercent = 30;
constexpr double kBossSkillFactor = 5;
constexpr float kBossSkillPush = 200;
constexpr float kBlowPush = 30;
constexpr float kRangeMarkRadius = 1.5f;
/// A confused monster reaches this much farther than its attack range.
constexpr float kChaosReach = 1.2f;
/// Seconds after a blow before the run may be played again.
constexpr double kRecoverySeconds = 0.5;

/// The weather types that strengthen a boss.
enum Weather
{
    kBloodMoon = 1,
    kSandstorm = 3,
    kRain,
    kSnow,
    kEmbers
};

int CurrentWeather()
{
    return Main::m_BattleMapManager->m_StageWeatherType;
}

double BossHPFactor()
{
    switch (CurrentWeather())
    {
    case kBloodMoon:
        return 3;
    case kRain:
        return 2;
    case kSnow:
        return 4;
    default:
        return 1;
    }
}

double BossFactorAgainstUnits()
{
    switch (CurrentWeather())
    {
    case kBloodMoon:
    case kSandstorm:
        return 3;
    case kEmbers:
        return 2;
    default:
        return 1;
    }
}
} // namespace

// Clears what the last use left behind: tweens, attack flags, targets, statuses and the scales
// that CreateNormalBossMonster shrinks. It leaves m_isDie alone, so the searches skip the monster
// until Spawn_Monster.
void MonsterCharManager::Enable()
{
    Tween::Cancel(GetNode());
    Tween::Cancel(*m_ModelingRoot);
    m_ModelingRoot->SetRotation(0);
    m_CircleCollider2D->SetEnabled(true);
    SetActive(true);
    m_Enable = true;

    m_Activate = m_isAttacking = m_isSkillAttack = false;
    // Walk spends m_RunOnce and renews m_IdleOnce, and StandAndAttack does the reverse, so an
    // animation is asked for when the movement changes and not every frame.
    m_RunOnce = m_IdleOnce = true;
    m_LastAniName.clear();
    m_LastAniNameOri.clear();
    m_AutoDetectMarkObj.SetActive(false);
    m_HitEffectPack->GetNode().SetScale(1);
    m_DamageTextManager->GetNode().SetScale(1);
    m_HPBar->GetNode().SetScale(1);

    m_TargetDummy = nullptr;
    m_TargetDummyChar = nullptr;
    m_TimeBombAggroObj = nullptr;
    m_ChaosTarget = nullptr;
    ClearStatuses();

    // The base chose the monster that this one used to be. It will choose again, and rebind the HUD's bar.
    if (Main::m_MyCharManager->m_CurTarget == this)
        Main::m_MyCharManager->m_CurTarget = nullptr;
}

// m_isDie takes it out of the target searches. The model stays until RemoveInstant or the next
// Spawn_Monster deletes it.
void MonsterCharManager::Disable()
{
    m_isDie = true;
    m_Enable = false;
    SetActive(false);
    Tween::Cancel(GetNode());
    Tween::Cancel(*m_ModelingRoot);
    RemoveAbnormalEffect();
    m_DamageTextManager->Disable();
    m_HitEffectPack->StopEffects();
}

void MonsterCharManager::RemoveInstant()
{
    DeleteMonsterModeling();
    Disable();
}

void MonsterCharManager::DeleteMonsterModeling()
{
    if (m_MonObj)
        m_MonObj->SetActive(false);
    m_ModelingRoot->DestroyChildren();
    m_MonObj = nullptr;
    m_Animator = nullptr;
    m_Sorter.Clear();
}

void MonsterCharManager::Spawn_Monster(int _MonsterIndex, double _ATK, double _HP)
{
    m_BossSkillAttackRange = Main::m_StageManager->m_pSST->m_BossSkillRange;
    m_AttackRangeObj.SetActive(false);
    DeleteMonsterModeling();

    // It comes alive only once it has a body, so a row without a model cannot hold up the end of its wave.
    m_isDie = true;
    m_pMon = Tables().Find_MON_Table(_MonsterIndex);
    m_MonObj = ReplaceModel(*m_ModelingRoot, m_pMon->m_ModelingFileName);
    m_isDie = false;

    m_Sorter.Add(*m_MonObj);
    m_Animator = m_MonObj->Get<Animator>();
    if (m_Animator)
    {
        AddAniEvent<MonAniEvent>(*m_Animator).m_MonsterCharManager = this;
        m_Animator->SetFloat("atkspeed", AttackRate());
    }

    // The weather factor comes first and SetStrength multiplies on top: in snow a boss HP of 1000
    // goes in as 4000, and on a Normal_Boss stage of level 10 it ends as 40000.
    SetStrength(_ATK, IsBoss() ? _HP * BossHPFactor() : _HP);
    m_HPBar->SetValue(1);
    m_HPBar->SetActive(true);
    ShowMessage(*m_LevelLabel, Msg::LevelTag, CurrentMonsterLevel());
}

void MonsterCharManager::SetStrength(double attack, double hp)
{
    const StageManager& stage = *Main::m_StageManager;
    // Whole steps of 100 floors: floor 850 gives 8. On a Normal stage that makes a share of 0.4,
    // and on a Normal_Boss stage an attack factor of 1.1, which has no upper limit.
    const auto steps = static_cast<float>(User().m_CurStageIndex / kFloorsPerStep);
    const auto level = static_cast<float>(stage.m_pSST->m_MonLevel);
    float interval = kAttackInterval;

    switch (stage.m_StageType)
    {
    case StageType::Normal:
    {
        // Monsters reach the table's full strength at floor 3200.
        const float share = std::min(steps * 0.025f + 0.2f, 1.f);
        if (m_isBoss == MonsterRank::SubBoss)
            hp *= level * 0.25f + 1;
        attack *= share;
        hp *= share;
        break;
    }
    case StageType::Normal_Boss:
        attack *= steps * 0.1f + 0.3f;
        hp *= level;
        interval = kFloorBossAttackInterval;
        break;
    case StageType::RankingBoss:
        interval = 0;
        break;
    case StageType::DPSDungeon:
        interval = kTrainingDummyAttackInterval;
        break;
    default:
        break;
    }

    m_Stat->m_CurATK = attack;
    m_Stat->m_CurHP = m_Stat->m_MaxHP = hp;
    m_Stat->m_CurAttackInterval = interval;
    // From 0 the first countdown goes below zero, so the first attack needs no wait.
    m_Stat->m_LeftAttackInterval = 0;
    m_Stat->m_LastAttackTime = Time::Now();
}

bool MonsterCharManager::IsCrystal() const
{
    return m_pMon && m_pMon->m_MonType == kCrystalType;
}

float MonsterCharManager::AttackRate() const
{
    return IsBoss() && CurrentWeather() == kBloodMoon ? 2 : 1;
}

Dummy* MonsterCharManager::LivingProvoker() const
{
    Dummy* unit = m_TargetDummy;
    return unit && !unit->m_isDie ? unit : nullptr;
}

// The first that applies wins: time bomb, DummyChar, provoking Dummy, confusion, base. It also
// picks m_ChaosTarget, which DelayAttack strikes later, and looks for a new one only when the old
// one is gone or dead.
Vec2 MonsterCharManager::GetEnemyPos()
{
    if (m_TimeBombAggroObj)
        return m_TimeBombAggroObj->Position();
    if (m_TargetDummyChar && m_TargetDummyChar->m_Enable)
        return m_TargetDummyChar->GetNode().Position();
    if (const Dummy* unit = LivingProvoker())
        return unit->GetNode().Position();

    if (m_ChaosTime > 0)
    {
        if (!m_ChaosTarget || m_ChaosTarget->isDie())
        {
            // Leaves out its own m_Index, or the nearest monster would be itself.
            if (auto* other = Main::m_EnemyManager->SearchNearTargetForEnemy(GetNode(), m_Index))
                m_ChaosTarget = other;
        }
        if (m_ChaosTarget)
            return m_ChaosTarget->Position();
    }
    return Main::m_MyCharManager->Position();
}

void MonsterCharManager::Update()
{
    if (!IsPlaying())
        return;
    VIzAutoMoveAutoMoveAni();
    HeronUpate();
    CountStatusesDown();
}

// Corrects the animation from the distance covered since the last check. Exactly 0 stops a run and
// more than 3 starts one from idle; moves in between change nothing. During an attack neither the
// timer nor vOldPos moves on.
void MonsterCharManager::VIzAutoMoveAutoMoveAni()
{
    constexpr float kLeastWalk = 3;
    if (m_isAttacking || !IsDue(m_fVIzAutoMoveAutoMoveAniUpdateTime, kCheckInterval))
        return;

    if (Time::Now() - m_AniChangeLastTimeRun > kCheckInterval)
    {
        const float moved = Distance(vOldPos, Position());
        if (moved == 0 && m_LastAniNameOri == "run")
            SetAnimation("idle");
        else if (moved > kLeastWalk && m_LastAniNameOri == "idle")
            SetAnimation("run");
    }
    vOldPos = Position();
}

// While the monster is asleep or frozen the attack countdown stands still too. It runs on during a
// walk, so a monster may strike as soon as it arrives.
void MonsterCharManager::HeronUpate()
{
    if (!m_MonObj || m_SleepTime > 0 || m_FrozenTime > 0 || IsCrystal() || m_isDie)
        return;
    if (!m_Activate)
    {
        AutoActivate();
        return;
    }

    m_Stat->m_LeftAttackInterval -= Time::Delta() * AttackRate();
    const Vec2 goal = GetEnemyPos();
    m_Flip = goal.x > Position().x;
    m_MonObj->SetMirrored(m_Flip);

    if (Distance(goal, Position()) > m_AttackRange)
        Walk(goal);
    else
        StandAndAttack();
}

void MonsterCharManager::AutoActivate()
{
    if (m_AutoDetectEnemyRange > 0 && IsDue(m_UpdateSearchEnemyTime, kCheckInterval) &&
        Distance(GetEnemyPos(), Position()) < m_AutoDetectEnemyRange)
    {
        m_Activate = true;
        m_AutoDetectMarkObj.Restart();
    }
}

void MonsterCharManager::Walk(Vec2 goal)
{
    StepTowards(GetNode(), goal, m_SlowdownTime > 0 ? m_MoveSpeed / 2 : m_MoveSpeed);
    GetNode().SetPosition(OnGround(Position()));

    m_IdleOnce = true;
    // The recovery test comes first, so m_RunOnce is not spent while waiting. During an attack it
    // is spent without a run; VIzAutoMoveAutoMoveAni can then turn the idle that follows into a
    // run.
    if (Time::Now() - m_AttackEndTime > kRecoverySeconds && std::exchange(m_RunOnce, false) && !m_isAttacking)
        SetAnimation("run");
}

void MonsterCharManager::StandAndAttack()
{
    m_RunOnce = true;
    if (std::exchange(m_IdleOnce, false) && !m_isAttacking)
        SetAnimation("idle");
    if (m_Stat->m_LeftAttackInterval >= 0)
        return;

    // A slow field takes precedence over the slow-attack status, and the two do not add up. The
    // status turns 2.5 seconds into 5.
    const float slowness = m_AtkSlowFieldTime > 0 ? m_AtkSlowFieldValue : m_SlowAttackTime > 0 ? 2 : 1;
    m_Stat->m_LeftAttackInterval = m_Stat->m_CurAttackInterval * slowness;
    m_isAttacking = true;
    m_isSkillAttack = IsBoss() && Random::Range(0, 100) < kBossSkillPercent;
    SetAnimation(m_isSkillAttack ? "skill" : "attack1");

    // With a skill range of 300 and a boss scale of 2 the mark is scaled by 300 / 1.5 / 2 = 100.
    m_AttackRangeObj.SetActive(m_isSkillAttack);
    // The mark shows the true reach, however large the boss is drawn.
    if (m_isSkillAttack)
        m_AttackRangeObj.Object().SetScale(Vec2(m_BossSkillAttackRange / kRangeMarkRadius) / GetNode().Scale());
}

void MonsterCharManager::AttackEvent()
{
    DelayAttack();
    if (IsBoss())
        Main::m_SFXManager->Play3DSound(Position(), "bossswing");
}

// Clears m_isAttacking first, so a monster drawn to a bomb, which strikes nothing, is still free
// to act again. A provoker takes the plain attack even from a skill, and the boss's weather factor
// applies there alone. A confused monster with a range of 100 reaches 120; if its victim is
// farther away the blow misses and does not fall on the base instead.
void MonsterCharManager::DelayAttack()
{
    m_isAttacking = false;
    if (m_isDie || m_TimeBombAggroObj)
        return;

    const double attack = m_Stat->m_CurATK;
    if (Dummy* unit = LivingProvoker())
        unit->AddDamage(IsBoss() ? attack * BossFactorAgainstUnits() : attack, false, this);
    else if (m_ChaosTime > 0 && m_ChaosTarget)
    {
        if (Distance(m_ChaosTarget->Position(), Position()) <= m_AttackRange * kChaosReach)
            m_ChaosTarget->TakeHit({.damage = m_isSkillAttack ? attack * kBossSkillFactor : attack}, Position());
    }
    else
        StrikeBase();
    m_AttackEndTime = Time::Now();
}

// Measures again when the blow lands, because the distance may have changed since the attack
// began. An attack of 100 does 500 as a skill.
void MonsterCharManager::StrikeBase()
{
    MyCharManager& base = *Main::m_MyCharManager;
    const bool isSkill = m_isSkillAttack;
    if (Distance(base.Position(), Position()) > (isSkill ? m_BossSkillAttackRange : m_AttackRange))
        return;
    base.AddDamage(m_Stat->m_CurATK * (isSkill ? kBossSkillFactor : 1), isSkill, this);
    base.HitBack(Position(), isSkill ? kBossSkillPush : kBlowPush);
}

// DelayAttack has cleared m_isAttacking by now, unless a new attack began before this animation
// ended. The mark then stays only if the new attack is a skill.
void MonsterCharManager::AttackEndEvent()
{
    m_AttackRangeObj.SetActive(m_isAttacking && m_isSkillAttack);
    if (!m_isAttacking)
        SetAnimation("idle");
    else if (m_Animator)
    {
        // The next attack asked for the state that was still playing. Without this it would never land.
        m_Animator->Play(m_LastAniName);
    }
}

// The name and the time are noted before playing, so a request that PlayIfNew turns down still
// counts as a change for VIzAutoMoveAutoMoveAni. Without an animator nothing is noted.
void MonsterCharManager::SetAnimation(std::string_view _AniName)
{
    if (!m_Animator)
        return;
    m_LastAniNameOri = _AniName;
    m_AniChangeLastTimeRun = Time::Now();
    if (!PlayIfNew(m_Animator, m_LastAniName, _AniName))
        Log::Line(Format("return ani {0}  {1}", m_LastAniName, _AniName));
}
} // namespace cobalt
