#pragma once

#include "skills/effects/BattleEffect.h"

#include <string_view>

// The fields that a skill lays: each repeats one action at its interval for a while, on the monsters around a point.

namespace cobalt
{
/// Strikes every monster within 600 of it with lightning.
class ElectricDamage_Field final : public Component
{
public:
    static constexpr float kRange = 600;

    void SetData(double _ATK);
    void NormalAttack();

    BattleEffect m_Effect;

private:
    void Update() override;
};

/// The area hit of the fields and bombs: every living monster within the radius of the centre takes the damage, and one
/// that it kills is thrown away from the centre.
void StrikeAround(Vec2 centre, float radius, double damage, std::string_view hitEffect);

/// A field's frame: its acting step, its action when due, then its depth step.
template <class Field>
void RunField(Field& field, EndOfLife end, bool sorts = true)
{
    const EffectTick tick = field.m_Effect.HeronUpate(field.GetNode(), end);
    if (tick == EffectTick::Gone)
        return;
    if (tick == EffectTick::Act)
        field.NormalAttack();
    if (sorts)
        field.m_Effect.SortStep(field.GetNode());
}
} // namespace cobalt
