#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

// The skills that strike through what they lay: fields, bombs, blades and tornadoes. None hits a monster itself.

namespace cobalt
{
class ElectricDamage_Field;

/// Lays a field of lightning at the hero's feet.
class Skill7 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill7>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<ElectricDamage_Field> m_ElecDamagePrefab;
};
} // namespace cobalt
