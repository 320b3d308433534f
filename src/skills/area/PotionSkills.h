#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

// The skills that need a living monster: two drop a pick-up somewhere on the field, one poisons the strongest monster.

namespace cobalt
{
class AtkPotion;
class HpPotion;
class PoisonDamage;

/// Drops a potion of attack somewhere in the floor's spawn square.
class Skill45 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill();
    void StartSkillEffect();
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<AtkPotion> m_ATKPotionPrefab;
};

/// Drops a potion of healing somewhere in the floor's spawn square.
class Skill46 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill();
    void StartSkillEffect();
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<HpPotion> m_HPPotionPrefab;
};

/// Poisons the boss, or else a sub-boss, or else any monster.
class Skill47 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill();
    void StartSkillEffect();
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<PoisonDamage> m_PoisonDamagePrefab;
};
} // namespace cobalt
