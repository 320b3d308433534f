#pragma once

#include "skills/buffs/BuffSteps.h"

// The skills that strengthen the hero itself: its attack, its pace, its reach, its knock-back and its guard.

namespace cobalt
{
/// Speeds the hero on its way for ten seconds.
class Skill15 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill15>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Makes the hero proof against every blow for a while.
class Skill17 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill17>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Raises a shield of hit points that takes the blows until it is used up.
class Skill26 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Charge_01"});
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill26>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Returns the blows dealt to the hero, many times over, to the monsters that dealt them.
class Skill35 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill35>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Doubles the pace of the hero's own attack, and more.
class Skill56 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill56>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// As the haste of two, a step further.
class Skill57 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill57>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Multiplies the damage of the hero's own blows for twenty seconds.
class Skill60 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill60>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Lights the hero's range aura.
class Skill62 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill62>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// As the range aura of three, a step further.
class Skill63 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill63>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Makes the hero's own blows pull monsters in, and lights its range aura.
class Skill68 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { PressWithAura(*this); }
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill68>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Makes every knock-back throw living monsters further, and the hero's aim turn after each blow.
class Skill69 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill69>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Speed, pace and power together, at once. It acts at the press and holds no one.
class Skill77 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { SkillAttack1(); }
    void SkillAttack1();

    SkillCast m_Cast;
};

/// Lights the field-attack aura for ten seconds. It acts at the press and holds no one.
class Skill79 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { SkillAttack1(); }
    void SkillAttack1();

    SkillCast m_Cast;
};
} // namespace cobalt
