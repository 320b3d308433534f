#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

// The skills that loose one hunting arrow from the hero. They differ only in its damage and its life.

namespace cobalt
{
class OneAttackArrow;

/// A quick arrow, listed among the running skills.
class Skill52 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{31, &Skill52::SkillAttack1}, {33, &Skill52::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<OneAttackArrow> m_OneAttackArrowPrefab;
};

/// A heavier arrow.
class Skill53 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{31, &Skill53::SkillAttack1}, {33, &Skill53::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<OneAttackArrow> m_OneAttackArrowPrefab;
};

/// An arrow that lives longer with the level, and strikes far harder at the top levels.
class Skill54 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{31, &Skill54::SkillAttack1}, {33, &Skill54::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<OneAttackArrow> m_OneAttackArrowPrefab;
};
} // namespace cobalt
