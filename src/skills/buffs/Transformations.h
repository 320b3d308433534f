#pragma once

#include "skills/buffs/BuffSteps.h"

// The skills that change the hero for a few seconds: each attack of its own strikes again at fresh targets, faster and
// harder. The HUD's overlay is asked for at the press, and the change comes at the strike.

namespace cobalt
{
/// The first transformation: one more blow after each of the hero's own.
class Skill70 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill70>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// The second: two more blows.
class Skill71 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill71>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// The third: three more blows.
class Skill72 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill72>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Looks like a transformation at the press, but only quickens and strengthens the hero; it changes no skin.
class Skill73 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill73>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};
} // namespace cobalt
