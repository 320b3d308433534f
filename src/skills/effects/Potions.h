#pragma once

#include "skills/effects/BattleEffect.h"

// Pick-ups that a skill drops on the battlefield. The hero takes one by coming within 50 of it; one left lying is gone
// when its life runs out.

namespace cobalt
{
/// Adds its value to the hero's potion attack bonus.
class AtkPotion final : public Component
{
public:
    void SetData(double _Value);

    BattleEffect m_Effect;
    double m_Value = 10;

private:
    void Update() override;
};

/// Heals the hero by its value, in percent of the hero's greatest HP.
class HpPotion final : public Component
{
public:
    void SetData(double _Value);

    BattleEffect m_Effect;
    double m_Value = 10;

private:
    void Update() override;
};
} // namespace cobalt
