#pragma once

#include "core/GameSpeed.h"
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

/// A pull: strikes every monster around the hero and draws it in to the hero, with the MP lying a little farther out.
class Skill14 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kLayingTimeline<Skill14>); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    /// The pull's radius: it widens with the first press at a level of 1 to 5, and stays so.
    float m_fRange = 300;
};

/// A blast in slow motion: the game runs at a tenth of its pace while it gathers, then every monster around the hero
/// is struck and flung out to the edge of the blast, and those that it kills farther.
class Skill19 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill()
    {
        return m_Cast.Timeline(
            *this, {{30, &Skill19::StartSkillEffect}, {35, &Skill19::SkillAttack1}, {120, &Skill19::SkillAttackEnd}});
    }
    void StartSkillEffect();
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;

private:
    /// Held from the effect to the strike of every cast that gathers now.
    TimeHold m_fSaveTimeScale;
    int m_GatheringCasts = 0;
};

/// A culling: a share of the monsters that are not bosses fall at once, the first in the list first.
class Skill36 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, kStandardTimeline<Skill36>); }
    void StartSkillEffect() { m_Cast.StartSkillEffect(); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// A touch of 1 damage on every monster on the field, which wakes them all. It strikes the moment it is pressed and
/// does not hold the hero.
class Skill82 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill() { SkillAttack1(); }
    Task MainSkill() { return m_Cast.Timeline(*this, {}); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};
} // namespace cobalt
