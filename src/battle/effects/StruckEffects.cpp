/*
 * Picks the effects of a strike: a skill attack shows its own alone, and any other the common one,
 * joined by the boss's if the attacker is given and is a boss.
 */
#include "battle/effects/StruckEffects.h"

#include "battle/monsters/MonsterCharManager.h"

namespace cobalt
{
void StruckEffects::Play(bool isSkillAttack, const MonsterCharManager* attacker)
{
    if (isSkillAttack)
    {
        m_SkillHitEffect.Restart();
        return;
    }
    if (attacker && attacker->IsBoss())
        m_HitEffectBoss.Restart();
    m_HitEffect.Restart();
}

void StruckEffects::Hide()
{
    for (LazyEffect* effect : {&m_HitEffect, &m_HitEffectBoss, &m_SkillHitEffect})
        effect->SetActive(false);
}
} // namespace cobalt
