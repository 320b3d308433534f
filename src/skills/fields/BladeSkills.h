#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

// The skills that send blades and whirlwinds out from the hero. None strikes a monster itself.

namespace cobalt
{
class BigDirectSword_Field;
class FlowSword_Field;
class MiniDirectSword_Field;
class Tornado;

/// Looses three whirlwinds about the hero, which hunt the nearest monsters.
class Skill8 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{31, &Skill8::SkillAttack1}, {33, &Skill8::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Tornado> m_TornadoPrefab;
};

/// Sets a blade bouncing about the hero.
class Skill18 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill18>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<FlowSword_Field> m_FlowSwordPrefab;
};

/// Sends four small blades flying out from the hero, nearly straight up, left, down and right.
class Skill27 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill27>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<MiniDirectSword_Field> m_MiniDirectSword_FieldPrefab;
};

/// Sends six small blades flying out from the hero.
class Skill28 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill28>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<MiniDirectSword_Field> m_MiniDirectSword_FieldPrefab;
};

/// Sends eight small blades flying out from the hero.
class Skill29 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill29>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<MiniDirectSword_Field> m_MiniDirectSword_FieldPrefab;
};

/// Sends a great blade flying from the hero at its target, or the way it is heading.
class Skill39 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill39>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<BigDirectSword_Field> m_BigDirectSword_FieldPrefab;
};
} // namespace cobalt
