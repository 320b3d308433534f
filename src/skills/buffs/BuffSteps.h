#pragma once

#include "skills/model/SkillCast.h"

// What the buff and debuff skills share: the aura and the charge with which most of them start, and the step that
// starts a timed buff on the hero.

namespace cobalt
{
class MyCharManager;

/// A buff of the hero that runs for a time, with a value.
using HeroBuff = void (MyCharManager::*)(float _Time, float _Value);

/// Shows the cast as running for the buff's time, in the HUD's list too if asked, and then starts the buff.
void RunHeroBuff(const SkillCast& cast, HeroBuff buff, float seconds, float value, bool listInHud);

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
