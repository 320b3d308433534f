#pragma once

#include "skills/model/SkillCast.h"

// What the buff and debuff skills share: the aura and the charge with which most of them start.

namespace cobalt
{
/// Holds the hero, plays the aura and the charge, and starts the skill's timeline.
template <class Skill>
void PressWithAura(Skill& skill)
{
    skill.m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01", "SFX_Charge_01"});
    skill.StartTask(skill.MainSkill());
}

/// The standard timeline with its end step at 60 sixtieths: the heals wait a little longer.
template <class Skill>
constexpr std::initializer_list<CastStep<Skill>> kHealTimeline = {
    {30, &Skill::StartSkillEffect}, {35, &Skill::SkillAttack1}, {60, &Skill::SkillAttackEnd}};
} // namespace cobalt
