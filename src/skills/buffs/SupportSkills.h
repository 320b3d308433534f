#pragma once

#include "skills/buffs/BuffSteps.h"

// The skills that mend the hero, fill its MP, or drive the allied units on. None of them lasts on the hero itself,
// apart from the allies' buff.

namespace cobalt
{
/// Heals a share of the hero's maximum HP.
class Skill20 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kHealTimeline<Skill20>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Heals a tenth of the hero's maximum HP at every level.
class Skill81 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kHealTimeline<Skill81>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Fills the hero's MP at the press.
class Skill78 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { SkillAttack1(); }
    void SkillAttack1();

    SkillCast m_Cast;
};

/// Drives the allied units on, three times as fast and as hard, for a time that grows with the level.
class Skill43 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { SkillAttack1(); }
    void SkillAttack1();

    SkillCast m_Cast;
};

/// The same for ten seconds at every level.
class Skill80 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { SkillAttack1(); }
    void SkillAttack1();

    SkillCast m_Cast;
};
} // namespace cobalt
