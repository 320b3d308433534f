#pragma once

#include "battle/effects/LazyEffect.h"

namespace cobalt
{
class MonsterCharManager;

/// What shows on the base, or on an allied unit, when a monster strikes it.
struct StruckEffects
{
    void Play(bool isSkillAttack, const MonsterCharManager* attacker);
    void Hide();

    LazyEffect m_HitEffect;
    LazyEffect m_HitEffectBoss;
    LazyEffect m_SkillHitEffect;
};
} // namespace cobalt
