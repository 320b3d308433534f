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

/// Strikes every monster within 700 of it with a shower of arrows.
class ArrowRain_Field final : public Component
{
public:
    static constexpr float kRange = 700;

    void SetData(double _ATK);
    void NormalAttack();

    BattleEffect m_Effect;

private:
    void Update() override;
};

/// Marks every monster within 600 of it, so that for a while each hit deals `m_Value` percent more.
class AtkBuff_Field final : public Component
{
public:
    static constexpr float kRange = 600;
    /// Seconds that each mark holds: with the interval of 2, it lapses for the rest of each interval.
    static constexpr float kMarkSeconds = 1.23f;

    void SetData(double _Value, float _Time);
    void NormalAttack();

    BattleEffect m_Effect;
    double m_Value = 10; ///< Percent.

private:
    void Update() override;
};

/// Marks every monster within 600 of it, so that for a while its attack interval is `m_Value` times as long.
class AtkSlowBuff_Field final : public Component
{
public:
    static constexpr float kRange = AtkBuff_Field::kRange;
    static constexpr float kMarkSeconds = AtkBuff_Field::kMarkSeconds;

    void SetData(double _Value, float _Time);
    void NormalAttack();

    BattleEffect m_Effect;
    double m_Value = 10; ///< A factor on the attack interval.

private:
    void Update() override;
};

/// Swallows the monsters within its range: the lesser ones vanish into it and die at once, and a boss only takes the
/// damage. It keeps the depth at which it was laid.
class Blackhole_Field final : public Component
{
public:
    static constexpr float kSwallowSeconds = 1;

    void SetData(double _ATK, float _LifeTime, float _fAttackRange);
    void NormalAttack();

    BattleEffect m_Effect;
    float m_fAttackRange = 0;
    /// The radius at which its body is drawn, which the set-up scales to its range; 0 leaves the body as it is.
    float m_DrawnRadius = 0;

private:
    void Update() override;
};

/// A pulse around the hero that nothing lays: a scene may hold one that is enabled. It acts until its root is cleared.
class Explotion_Field final : public Component
{
public:
    void SetData(double _ATK);
    void NormalAttack();

    BattleEffect m_Effect{.m_CurAttackInterval = 1};

private:
    void Update() override;
};

/// Heals the hero by `m_CurATK` at each action; it touches no monster.
class HPRecov_Field final : public Component
{
public:
    void SetData(double _ATK, float _Time);
    void NormalAttack();

    BattleEffect m_Effect{.m_CurAttackInterval = 5};

private:
    void Update() override;
};

/// Strikes and freezes every monster, bosses too, within its range.
class Ice_Field final : public Component
{
public:
    static constexpr float kFrozenSeconds = 1.5f;

    void SetData(double _ATK, float _Range);
    void NormalAttack();

    BattleEffect m_Effect;
    /// The visible ring, drawn so that a scale of R shows the radius R.
    Ref<Node> m_AuraRoot;
    float m_Range = 250;

private:
    void Update() override;
};

/// A pulse around the hero: every monster within 300 takes the damage and is driven out to the ring, and one that it
/// kills is thrown far beyond.
class Pulsal_Field final : public Component
{
public:
    void SetData(double _ATK, float _Time);
    void NormalAttack();

    BattleEffect m_Effect{.m_CurAttackInterval = 1};

private:
    void Update() override;
};

/// A storm over the whole battlefield that nothing lays: it strikes every monster, and all but the bosses lose sight of
/// their target. It shows the weather overlay while it lasts, and is destroyed when it ends.
class Rain_Field final : public Component
{
public:
    void SetData(double _ATK);
    void NormalAttack();

    BattleEffect m_Effect;

private:
    void Update() override;
};

/// A blizzard over the whole battlefield: as the storm, and one that it kills is thrown towards -x. It keeps the depth
/// at which it was laid.
class Snow_Field final : public Component
{
public:
    void SetData(double _ATK);
    void NormalAttack();

    BattleEffect m_Effect;

private:
    void Update() override;
};

/// Blades that circle the hero and strike everything within their reach five times a second, times their speed.
class Sword_Field final : public Component
{
public:
    static constexpr float kInterval = 0.2f;

    void SetData(double _ATK, float _LifeTime, float _fAttackSpeed, float _AttackRange);
    void NormalAttack();

    BattleEffect m_Effect;
    float m_AttackRange = 150;
    /// The rate at which the countdown runs.
    float m_fAttackSpeed = 1;

private:
    void Update() override;
};

/// The area hit of the fields and bombs: every living monster within the radius of the centre takes the damage, and one
/// that it kills is thrown away from the centre.
void StrikeAround(Vec2 centre, float radius, double damage, std::string_view hitEffect);

/// A field's frame, while it is enabled: its acting step, its action when due, then its depth step. `rate` speeds its
/// interval.
template <class Field>
EffectTick RunField(Field& field, EndOfLife end, bool sorts = true, float rate = 1)
{
    if (!field.m_Effect.m_Enable)
        return EffectTick::Wait;
    const EffectTick tick = field.m_Effect.HeronUpate(field.GetNode(), end, rate);
    if (tick == EffectTick::Gone)
        return tick;
    if (tick == EffectTick::Act)
        field.NormalAttack();
    if (sorts)
        field.m_Effect.SortStep(field.GetNode());
    return tick;
}
} // namespace cobalt
