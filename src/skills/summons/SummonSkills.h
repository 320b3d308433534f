#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

// The skills that put allies on the battlefield: allied units of the stage's six kinds, characters with stats of their
// own, and turrets. None strikes a monster itself.

namespace cobalt
{
class Dummy;
class MyTurret;
class Turret;

/// Summons one unit of kind 0, the swordsman, beside the base.
class Skill10 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill10>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Summons one unit of kind 1, the archer.
class Skill83 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill83>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Summons one unit of kind 2, the bombardier, slower and longer-ranged than the others.
class Skill84 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill84>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Summons one unit of kind 3, the lancer.
class Skill85 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill85>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Summons one unit of kind 4, the mage.
class Skill86 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill86>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Summons one unit of kind 5, the paladin.
class Skill87 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill87>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Calls down a guardian angel at the base, far stronger at the higher levels.
class Skill37 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill37>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Sends out an assassin who strikes each monster once.
class Skill38 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill38>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Three berserkers, scattered around the base.
class Skill64 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill64>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Three forest rangers.
class Skill65 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill65>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// Four musketeers.
class Skill66 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill66>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// A coven of five frost witches.
class Skill67 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill67>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Dummy> m_DummyPrefab;
};

/// An escort turret that rides with the base and fires at its target.
class Skill44 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill44>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<MyTurret> m_GuardianPrefab;
};

/// A turret set down where the base stands, growing with the turret cards. Good skill chests fire it too.
class Skill74 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill74>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Turret> m_TurretPrefab;
};

/// A rapid turret, stronger and longer-lived by level.
class Skill75 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill75>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Turret> m_TurretPrefab;
};

/// A flame turret that fires twice as often as the rapid one.
class Skill76 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill76>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Turret> m_TurretPrefab;
};
} // namespace cobalt
