#pragma once

#include "skills/model/SkillCast.h"

// The skills that act at once on every monster around the hero.

namespace cobalt
{
/// A blast that strikes every monster around the hero and throws it back, bosses too.
class Skill3 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill3>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};
} // namespace cobalt
