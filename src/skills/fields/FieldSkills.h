#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

// The skills that strike through what they lay: fields, bombs, blades and tornadoes. None hits a monster itself.

namespace cobalt
{
class ArrowRain_Field;
class AtkBuff_Field;
class AtkSlowBuff_Field;
class Blackhole_Field;
class ElectricDamage_Field;
class HPRecov_Field;
class Ice_Field;
class Meteor_Field;
class Pulsal_Field;
class Snow_Field;
class Sword_Field;
class TimeBomb_Field;
class TimeBombAggro_Field;

/// Lays a field of lightning at the hero's feet.
class Skill7 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill7>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<ElectricDamage_Field> m_ElecDamagePrefab;
};

/// Sets blades circling the hero.
class Skill9 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill9>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Sword_Field> m_SwordFieldPrefab;
};

/// Lays a field of frost at the hero's feet, which strikes and freezes.
class Skill11 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill11>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Ice_Field> m_ElecDamagePrefab;
};

/// Sets a healing spring on the hero, which heals a share of its greatest HP.
class Skill12 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill12>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<HPRecov_Field> m_HPRecovPrefab;
};

/// Opens a black hole at the hero's feet.
class Skill13 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill13>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Blackhole_Field> m_BlackHoleFieldPrefab;
};

/// Lays a time bomb at the hero's feet.
class Skill16 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill16>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<TimeBomb_Field> m_TimeBombPrefab;
};

/// Sets a pulse on the hero, which drives the monsters around it back.
class Skill21 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill21>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Pulsal_Field> m_PursalFieldPrefab;
};

/// Calls a meteor down on a random point of the battlefield.
class Skill25 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill25>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Meteor_Field> m_MeteorPrefab;
};

/// Lays a bomb far to the right, at the hero's height, which draws the monsters around it away from the hero.
class Skill33 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill33>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<TimeBombAggro_Field> m_TimeBombAggroPrefab;
};

/// Brings a blizzard over the whole battlefield.
class Skill34 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill34>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<Snow_Field> m_SnowFieldPrefab;
};

/// Lays a field that makes the monsters in it take more damage.
class Skill40 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill40>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<AtkBuff_Field> m_AtkBuff_FieldPrefab;
};

/// Lays a field that slows the attacks of the monsters in it.
class Skill41 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill41>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<AtkSlowBuff_Field> m_AtkSlowBuff_FieldPrefab;
};

/// Lays a rain of arrows at the hero's feet.
class Skill42 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill()
    {
        m_Cast.Begin();
        StartTask(MainSkill());
    }
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill42>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<ArrowRain_Field> m_ArrowRainFieldPrefab;
};
} // namespace cobalt
