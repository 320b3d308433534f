/*
 * Moves an ally towards its target and starts attacks once it is in range. Step dereferences the
 * target unchecked, so HasLivingTarget has to hold before it is called. It switches between
 * running and standing through m_RunOnce and m_IdleOnce, so that each animation is asked for once
 * per change. NoteBlow records when a blow landed, which holds back the next run.
 */
#include "battle/allies/Pursuit.h"

#include "battle/effects/Figures.h"
#include "battle/monsters/MonsterCharManager.h"

namespace cobalt
{
namespace
{
/// Once it attacks, it goes on until the target is this far beyond its range.
constexpr float kRangeSlack = 50;
/// Seconds after a blow before the run may be played again.
constexpr double kRecoverySeconds = 0.25;
} // namespace

void Pursuit::Begin(Node& model)
{
    m_ModelingObj = model;
    m_Animator = model.Get<Animator>();
    m_LastAniName.clear();
    m_CurTarget = nullptr;
    m_AttackedMonsterList.clear();
    m_AttackEndTime = 0;
    m_RunOnce = m_IdleOnce = true;
}

bool Pursuit::HasLivingTarget() const
{
    const MonsterCharManager* target = m_CurTarget;
    // Monsters are pooled, so the same object can come back as another monster; a changed m_Index
    // gives that away.
    return target && !target->isDie() && target->m_Index == m_TargetIndex;
}

void Pursuit::Pursue(MonsterCharManager* monster)
{
    if (!monster)
        return;
    m_CurTarget = monster;
    m_TargetIndex = monster->m_Index;
}

bool Pursuit::Step(Node& self, float range, float speed)
{
    const Vec2 goal = m_CurTarget->Position();
    Face(self, goal);
    // With a range of 200 it stops at 200 but sets off again only beyond 250, so a target
    // shuffling at the edge does not make it flicker between the two states.
    if (Distance(goal, self.Position()) > m_fAttackRange)
    {
        m_fAttackRange = range;
        StepTowards(self, goal, speed);
        m_IdleOnce = true;
        // The time test comes first so that m_RunOnce is spent only when the run may really start.
        if (Time::Now() - m_AttackEndTime > kRecoverySeconds && std::exchange(m_RunOnce, false))
            SetAnimation("run");
        return true;
    }

    m_fAttackRange = range + kRangeSlack;
    m_RunOnce = true;
    if (std::exchange(m_IdleOnce, false))
        SetAnimation("idle");
    if (m_LeftAttackInterval < 0)
    {
        // Refilled even if NormalAttack then declines, so a refused attack waits a full interval.
        m_LeftAttackInterval = m_CurAttackInterval;
        NormalAttack();
    }
    return false;
}

void Pursuit::NormalAttack()
{
    if (!ClaimAttackMoment(m_fLastAttackTime) || !m_CurTarget->m_Stat->isAlive())
        return;
    m_LastAttackTime = Time::Now();
    SetAnimation(NextAttackAnimation(iLastAttackIndex));
}

void Pursuit::NoteBlow()
{
    m_AttackEndTime = Time::Now();
    if (!m_OnceAttack)
        return;
    m_AttackedMonsterList.push_back(m_TargetIndex);
    m_CurTarget = nullptr;
}

void Pursuit::EndAttack()
{
    // Forgetting the name lets the idle start even if it was the last one asked for.
    m_LastAniName.clear();
    SetAnimation("idle");
    m_RunOnce = true;
}

void Pursuit::Rest()
{
    if (m_LastAniName == "run")
        EndAttack();
}

void Pursuit::Face(const Node& self, Vec2 point)
{
    m_ModelingObj->SetMirrored(point.x <= self.Position().x);
}

void Pursuit::SetAnimation(std::string_view name, float normalizedTime)
{
    PlayIfNew(m_Animator, m_LastAniName, name, normalizedTime);
}

void Pursuit::SetFloat(std::string_view parameter, float value)
{
    if (m_Animator)
        m_Animator->SetFloat(parameter, value);
}
} // namespace cobalt
