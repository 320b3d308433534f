#include "skills/effects/BattleEffect.h"

#include "battle/stage/Playing.h"
#include "engine/scene/Time.h"

namespace cobalt
{
void BattleEffect::Enable()
{
    m_Enable = true;
    if (m_HitEffect)
        m_HitEffect->SetActive(true);
}

EffectTick BattleEffect::HeronUpate(Node& node, EndOfLife end, float rate)
{
    if (!m_Enable || !IsPlaying())
        return EffectTick::Wait;

    if (end != EndOfLife::Never)
    {
        m_LifeTime -= Time::Delta();
        if (m_LifeTime < 0)
        {
            m_Enable = false;
            if (end == EndOfLife::Destroy)
            {
                node.Destroy();
                return EffectTick::Gone;
            }
            if (m_HitEffect)
                m_HitEffect->SetActive(false);
        }
    }

    m_LeftAttackInterval -= Time::Delta() * rate;
    if (m_LeftAttackInterval >= 0)
        return EffectTick::Wait;
    m_LeftAttackInterval = m_CurAttackInterval;
    return EffectTick::Act;
}

void BattleEffect::SortStep(Node& node, float lift)
{
    m_fSortUpdateTime -= Time::Delta();
    if (m_fSortUpdateTime > 0)
        return;
    m_fSortUpdateTime = 0.25f;
    node.SetDepth(node.Position().y + lift);
}
} // namespace cobalt
