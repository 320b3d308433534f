#pragma once

#include "skills/buffs/BuffSteps.h"

// The skills that strengthen the turrets that other skills summon. The turrets read the buffs from the hero.

namespace cobalt
{
/// Speeds the summoned turrets' fire for twenty seconds.
class Skill55 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill55>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Strengthens the summoned turrets' shots for twenty seconds.
class Skill58 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill58>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Strengthens the summoned turrets' shots further, for ten seconds.
class Skill59 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill59>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Lengthens the summoned turrets' reach.
class Skill61 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill61>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};
} // namespace cobalt
