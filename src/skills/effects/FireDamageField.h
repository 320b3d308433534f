#pragma once

#include "skills/effects/BattleEffect.h"

namespace cobalt
{
/// A patch of fire left on the ground: it burns every monster within 60 of it once a second.
class FireDamage_Field final : public Component
{
public:
    static constexpr float kRange = 60;

    FireDamage_Field() { m_Effect.m_CurAttackInterval = 1; }

    /// `_vPos` is where it lies, so that its flames sort with the figures around it.
    void SetData(double _ATK, Vec2 _vPos);
    void NormalAttack();

    BattleEffect m_Effect;

private:
    void Update() override;
};
} // namespace cobalt
