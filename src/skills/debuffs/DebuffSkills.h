#pragma once

#include "skills/buffs/BuffSteps.h"

// The skills that strike no blow but lay a status on monsters: around the hero, or on the bosses wherever they are.

namespace cobalt
{
/// The timeline of a debuff without a strike effect of its own: the casting effect goes as the status lands.
template <class Skill>
constexpr std::initializer_list<CastStep<Skill>> kDebuffTimeline = {
    {35, &Skill::StartSkillEffect}, {35, &Skill::SkillAttack1}, {55, &Skill::SkillAttackEnd}};

/// Slows every monster around the hero.
class Skill22 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kDebuffTimeline<Skill22>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Slows the attacks of every monster near the hero.
class Skill23 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill23>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Turns the monsters around the hero against one another.
class Skill24 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kDebuffTimeline<Skill24>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Makes the monsters around the hero take more from every hit.
class Skill30 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kDebuffTimeline<Skill30>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Makes every hit on the monsters around the hero heal the hero a little.
class Skill31 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kDebuffTimeline<Skill31>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Puts the monsters around the hero to sleep until they are struck.
class Skill32 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kDebuffTimeline<Skill32>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Slows every boss and sub-boss of the field.
class Skill48 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill48>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Slows the attacks of every boss and sub-boss of the field.
class Skill49 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill49>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};
} // namespace cobalt
