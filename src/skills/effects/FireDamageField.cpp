#include "skills/effects/FireDamageField.h"

#include "battle/effects/Sorting.h"
#include "engine/animation/ParticleSystem.h"
#include "skills/effects/AreaFields.h"

namespace cobalt
{
void FireDamage_Field::SetData(double _ATK, Vec2 _vPos)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
    if (!m_Effect.m_HitEffect)
        return;
    // The flames sort among the figures by the height at which the field lies.
    for (const Ref<ParticleSystem>& flames : m_Effect.m_HitEffect->GetAllInChildren<ParticleSystem>())
    {
        flames->SetLayer(SortingLayer::Char);
        flames->SetOrder(OrderAtHeight(_vPos.y));
    }
}

void FireDamage_Field::NormalAttack()
{
    StrikeAround(GetNode().Position(), kRange, m_Effect.m_CurATK, "e-fire-hit-1");
}

void FireDamage_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}
} // namespace cobalt
