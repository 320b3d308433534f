/*
 * Drives four self-acting strikers, each armed by its `SetData` and idle until then. The two
 * turrets and the bullet pass their life and attack countdown to `HeronUpate`, whose answer
 * decides the frame: `Gone` ends it at once, `Act` lets them strike. The guardian keeps its own
 * timers instead. Targets are held from frame to frame, so every use first checks that there still
 * is one. Outside play only the sorting goes on, save that the guardian also ages.
 */
#include "skills/effects/Turrets.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Figures.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "engine/platform/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{
constexpr float kTurnRate = 10; ///< The share of the way that a barrel turns in a second.

MyCharManager& Hero()
{
    return *Main::m_MyCharManager;
}

// An empty reference counts as not living, so one call covers both a target never found and one
// that has died.
bool IsLiving(const Ref<MonsterCharManager>& monster)
{
    return monster && !monster->isDie();
}
} // namespace

// Works in world positions, so the two nodes need not share a parent. Without a target the node
// stays where it is.
void FollowTarget::LateUpdate()
{
    if (target)
        GetNode().SetWorldPosition(target->WorldPosition() + offset);
}

void TurretBarrel::Reset()
{
    for (const Ref<Node>& flash : m_FireEffectObj)
    {
        if (flash)
            flash->SetActive(false);
    }
    m_TurretFireeffectCnt = 0;
}

void TurretBarrel::Flash()
{
    // Wraps before the lookup: the fourth flash leaves the counter at 4, and the fifth call brings
    // it back to 0, so the index stays within the four slots. An empty slot still uses up its
    // turn.
    if (m_TurretFireeffectCnt > 3)
        m_TurretFireeffectCnt = 0;
    if (const Ref<Node>& flash = m_FireEffectObj.at(static_cast<size_t>(m_TurretFireeffectCnt)))
        flash->Restart();
    ++m_TurretFireeffectCnt;
}

void TurretBarrel::ShowTimeLeft(float seconds) const
{
    if (m_LeftTimeLabel)
        m_LeftTimeLabel->SetText(Format("{0:F1}", seconds));
}

void TurretBarrel::TurnTowards(Vec2 direction) const
{
    // A zero direction has no angle to face, so the barrel keeps the one it has.
    if (!m_RotRoot || direction == Vec2(0))
        return;
    // The barrel's up axis comes round to the direction.
    m_RotRoot->SetRotation(BlendRotation(m_RotRoot->Rotation(), RotationFacing(direction), kTurnRate * Time::Delta()));
}

void Turret::SetData(float _AttackInterval, double _ATK, float _Range, float _LifeTime, bool _OneAttack,
                     float _AttackSpeed)
{
    m_Effect.m_CurAttackInterval = _AttackInterval;
    m_Effect.m_CurATK = _ATK;
    m_Range = _Range;
    m_Effect.m_LifeTime = _LifeTime;
    m_OneAttack = _OneAttack;
    m_AttackSpeed = _AttackSpeed;
    m_Effect.Enable();
    if (m_AttackRangeEffect)
        m_AttackRangeEffect->SetActive(true);
    m_Barrel.Reset();
}

void Turret::Update()
{
    if (!m_Effect.m_Enable)
        return;
    if (IsPlaying())
    {
        const MyCharManager& hero = Hero();
        float speed = m_AttackSpeed;
        // The speed buff is added to the rate while the range buff scales: a range of 250 with a
        // buff value of 0.2 searches out to 300. Both are worked out afresh each frame and never
        // written back to the fields, so they lapse with the buff.
        if (hero.m_TurretAttackSpeedBuffTime > 0)
            speed += hero.m_TurretAttackSpeedBuffValue;
        float range = m_Range;
        if (hero.m_TurretAttackRangeBuffTime > 0)
            range *= 1 + hero.m_TurretAttackRangeBuffValue;

        const EffectTick tick = m_Effect.HeronUpate(GetNode(), EndOfLife::Destroy, speed);
        // The node's life is over, so neither the shot, the search nor the sorting below may touch
        // it.
        if (tick == EffectTick::Gone)
            return;
        if (tick == EffectTick::Act)
        {
            // At the target that it held before this frame's search.
            Shoot();
            m_Barrel.ShowTimeLeft(m_Effect.m_LifeTime);
        }

        // The range limits only the search: a target that lives is kept however far it goes.
        const Vec2 place = GetNode().Position();
        // The search may find nothing and leave the target empty, hence the second test before
        // aiming.
        if (!IsLiving(m_pTarget))
            m_pTarget = Main::m_EnemyManager->SearchNearTarget(place, range);
        if (m_pTarget)
        {
            m_vDir = Normalized(m_pTarget->Position() - place);
            m_Barrel.TurnTowards(m_vDir);
        }
    }
    m_Effect.SortStep(GetNode());
}

void Turret::Shoot()
{
    if (!m_pTarget)
        return;
    m_Barrel.Flash();
    const MyCharManager& hero = Hero();
    double damage = m_Effect.m_CurATK;
    // Read at the moment of firing, so a buff that starts during the turret's life counts from the
    // next shot.
    if (hero.m_TurretAttackBuffTime > 0)
        damage *= 1 + hero.m_TurretAttackBuffValue;
    m_pTarget->AddDamage(damage, "cristalexplo", m_TurretType == 2 ? "turretsetFfire" : "turretXfire", false);
    // Comes after the damage, because a push without force matters only if that damage killed.
    m_pTarget->HitBack(GetNode().Position(), 0);
}

void MyTurret::SetData(float _AttackInterval, float _AttackSpeed, double _ATK, float _Range, float _LifeTime,
                       bool _OneAttack)
{
    m_Effect.m_CurAttackInterval = _AttackInterval;
    m_AttackSpeed = _AttackSpeed;
    m_Effect.m_CurATK = _ATK;
    m_Range = _Range;
    m_Effect.m_LifeTime = _LifeTime;
    m_OneAttack = _OneAttack;
    m_Effect.Enable();
    if (m_AttackRangeEffect)
        m_AttackRangeEffect->SetActive(true);
    m_Barrel.Reset();
    if (m_Follow)
        m_Follow->target = &Hero().GetNode();
}

void MyTurret::Update()
{
    if (!m_Effect.m_Enable)
        return;
    if (IsPlaying())
    {
        const EffectTick tick = m_Effect.HeronUpate(GetNode(), EndOfLife::Destroy, m_AttackSpeed);
        if (tick == EffectTick::Gone)
            return;

        // It waits for the hero to choose: at the hero's target when that is in reach, else at its own nearest.
        const Ref<MonsterCharManager>& chosen = Hero().m_CurTarget;
        // Needed besides `m_pTarget`, which may still hold a monster from an earlier frame: once
        // the hero has no living target, the turret must not go on firing at that one.
        const bool aims = IsLiving(chosen);
        if (aims)
        {
            const Vec2 place = GetNode().Position();
            m_vDir = chosen->Position() - place;
            if (Distance(place, chosen->Position()) <= m_Range)
                m_pTarget = chosen;
            else if ((m_pTarget = Main::m_EnemyManager->SearchNearTarget(place, m_Range)))
                m_vDir = m_pTarget->Position() - place;
            m_Barrel.TurnTowards(Normalized(m_vDir));
        }

        // Fires after aiming, so the shot goes to the target chosen in this frame.
        if (tick == EffectTick::Act)
        {
            if (aims && m_pTarget)
            {
                m_Barrel.Flash();
                m_pTarget->AddDamage(m_Effect.m_CurATK, "hit-blue-2_1", "hometurretfire", false);
                m_pTarget->HitBack(GetNode().Position(), 0);
            }
            m_Barrel.ShowTimeLeft(m_Effect.m_LifeTime);
        }
    }
    m_Effect.SortStep(GetNode());
}

void Guardian::SetData(double _ATK, float _LifeTime, float _Height)
{
    m_vOffset = {0, _Height};
    m_YHeight = _Height;
    m_CurATK = _ATK;
    m_LifeTime = _LifeTime;
    m_Enable = true;
}

void Guardian::Update()
{
    if (!m_Enable)
        return;
    m_LifeTime -= Time::Delta();
    if (m_LifeTime < 0)
    {
        m_Enable = false;
        GetNode().Destroy();
        return;
    }

    if (IsPlaying())
    {
        // Runs on while the guardian walks or has no target, so it may be well below zero on
        // arrival and the first blow then falls at once.
        m_LeftAttackInterval -= Time::Delta();
        if (m_CurTarget && m_CurTarget->isDie())
            m_CurTarget = nullptr;
        // It guards the hero: it looks for monsters around the hero, not around itself.
        if (!m_CurTarget)
            m_CurTarget = Main::m_EnemyManager->SearchNearTarget(Hero().Position(), kGuardRange);

        // One act a frame: go home, close in, or strike. A target 250 away is walked towards; at
        // 200 or nearer the guardian stands still, even while its interval is still running.
        if (!m_CurTarget)
            StepTowards(GetNode(), Hero().Position() + m_vOffset, m_CurMoveSpeed);
        else if (Distance(GetNode().Position(), m_CurTarget->Position()) > kReach)
            StepTowards(GetNode(), m_CurTarget->Position(), m_CurMoveSpeed);
        else if (m_LeftAttackInterval < 0)
        {
            // Restarts from the full interval; time overrun below zero is not carried over to the
            // next blow.
            m_LeftAttackInterval = m_CurAttackInterval;
            m_CurTarget->AddDamage(m_CurATK, "hit-blue-2_2", "hometurretfire", false);
        }
    }

    // It sorts a little behind what it stands on.
    SortByHeight(GetNode(), m_fSortUpdateTime, 10);
}

void TurretBullet::SetData(double _ATK, Vec2 _vDir, bool _OneAttack)
{
    m_vDir = _vDir;
    m_OneAttack = _OneAttack;
    // Forgets whom an earlier flight struck, so that a shot set up again can hit them.
    m_AttackedMonsterList.clear();
    if (m_RotRoot && _vDir != Vec2(0))
        m_RotRoot->SetRotation(RotationFacing(_vDir));
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void TurretBullet::Update()
{
    if (!m_Effect.m_Enable)
        return;
    if (IsPlaying())
    {
        // Moves before the tick, so a strike is measured from the new place. The direction is used
        // at the length given: (0.6, 0.8) covers 180 across and 240 up in a second, and a longer
        // one would fly faster.
        GetNode().SetPosition(GetNode().Position() + m_vDir * kSpeed * Time::Delta());
        const EffectTick tick = m_Effect.HeronUpate(GetNode(), EndOfLife::Destroy);
        if (tick == EffectTick::Gone)
            return;
        if (tick == EffectTick::Act)
            Strike();
    }
    m_Effect.SortStep(GetNode());
}

void TurretBullet::Strike()
{
    const Vec2 place = GetNode().Position();
    const int struck =
        StrikeEachOnce(m_AttackedMonsterList, place, kReach, m_OneAttack, [&](MonsterCharManager& monster) {
            monster.AddDamage(m_Effect.m_CurATK, "hit-blue-2_1", "hometurretfire", false);
            monster.HitBack(place, 0);
        });
    // Only runs the life down and leaves the ending to a later life step, so the node is still
    // there for this frame's sorting.
    if (m_OneAttack && struck > 0)
        m_Effect.m_LifeTime = 0;
}
} // namespace cobalt
