#include "skills/effects/DamageOverTime.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Sorting.h"
#include "battle/monsters/MonsterCharManager.h"
#include "core/Main.h"
#include "engine/animation/ParticleSystem.h"

namespace cobalt
{
namespace
{
/// Either kind's frame: the life step, then, when due, one blow on the target while it has HP, knocked back from
/// `source` with no force, so that only a kill throws it. A blow may still come in the frame in which its life ends.
template <class Kind>
void WearDown(Kind& kind, std::string_view hitEffect, Vec2 source)
{
    BattleEffect& effect = kind.m_Effect;
    if (!effect.m_Enable || !kind.m_CurTarget)
        return;
    MonsterCharManager& target = *kind.m_CurTarget;
    if (effect.HeronUpate(kind.GetNode(), EndOfLife::Hide) == EffectTick::Act && target.m_Stat->isAlive())
    {
        target.AddDamage(effect.m_CurATK, hitEffect, "hometurretfire", false);
        target.HitBack(source, 0);
    }
    effect.SortStep(kind.GetNode());
}
} // namespace

void FireDamage::SetData(MonsterCharManager* _Target, double _ATK)
{
    m_CurTarget = _Target;
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
    if (!m_Effect.m_HitEffect || !_Target)
        return;
    const int order = OrderAtHeight(_Target->Position().y);
    for (ParticleSystem* particles : m_Effect.m_HitEffect->GetAllInChildren<ParticleSystem>())
    {
        particles->SetLayer(SortingLayer::Char);
        particles->SetOrder(order);
    }
}

void FireDamage::Update()
{
    WearDown(*this, "e-fire-hit-1", Main::m_MyCharManager->Position());
}

void PoisonDamage::SetData(MonsterCharManager* _Target, double _ATK)
{
    m_CurTarget = _Target;
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void PoisonDamage::Update()
{
    // From where it sits, the origin of the monster's status root.
    WearDown(*this, "hit-blue-2_1", GetNode().Position());
}
} // namespace cobalt
