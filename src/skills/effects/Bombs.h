#pragma once

#include "skills/effects/BattleEffect.h"

#include <initializer_list>

// The bombs: each shows its countdown in digits above it, then goes off once.

namespace cobalt
{
class SpriteRenderer;

/// The digits above a bomb: tens, units and tenths of the seconds left, redrawn ten times a second in every stage
/// state.
struct BombCountdown
{
    Ref<SpriteRenderer> m_Sprite000;
    Ref<SpriteRenderer> m_Sprite00;
    Ref<SpriteRenderer> m_Sprite0;
    /// The panel that holds the digits.
    Ref<Node> m_TimePanel;
    float m_TimeLabelUpdateTime = 0;

    /// Call it first in each frame, with the countdown as the last frame left it.
    void Step(float secondsLeft);
    void Hide();
};

/// A bomb's frame: its countdown display in every stage state, then its fuse while the stage plays. When the fuse runs
/// out in this frame, the bomb is disabled, its blast shown and its markers and digits hidden, and this answers true.
/// A bomb has no interval step and no depth step.
bool BurnFuse(BattleEffect& bomb, BombCountdown& countdown, const Ref<Node>& blast,
              std::initializer_list<Ref<Node>> markers);

/// Lies where it was laid and, when its countdown runs out, strikes everything within 500 of it once.
class TimeBomb_Field final : public Component
{
public:
    static constexpr float kRange = 500;

    void SetData(double _ATK);
    void NormalAttack();

    /// `m_HitEffect` is unused: the blast and the ring take its place. The countdown comes from the template.
    BattleEffect m_Effect;
    Ref<Node> m_ExplotionEffect;
    Ref<Node> m_CircleEffect;
    BombCountdown m_Countdown;

private:
    void Update() override;
};

/// Draws the monsters around it to itself when it is laid, and they leave the hero alone until it goes off. Then it
/// strikes them, they wait where they stand, and a second later it is gone.
class TimeBombAggro_Field final : public Component
{
public:
    static constexpr float kEndSeconds = 1;

    /// It must already lie where it was laid.
    void SetData(double _ATK, float _AttackRange);
    void NormalAttack();
    void End();

    BattleEffect m_Effect;
    Ref<Node> m_ExplotionEffect;
    /// Drawn so that a scale of R shows the radius R.
    Ref<Node> m_AttackRangeEffect;
    float m_AttackRange = 0;
    BombCountdown m_Countdown;

private:
    void Update() override;
};

/// Falls from the sky when its countdown runs out: what lies within the inner radius takes both blows, what lies
/// within the outer one the lesser.
class Meteor_Field final : public Component
{
public:
    void SetData(double _ATKA, double _ATKB, float _Time, float _DieRange, float _DamageRange);
    void NormalAttack();

    BattleEffect m_Effect;
    Ref<Node> m_ExplotionEffect;
    /// The markers of the two radii, each drawn so that a scale of R shows the radius R.
    Ref<Node> m_DieRangeeffect;
    Ref<Node> m_AttackRangeeffect;
    float m_fDieRange = 0;
    float m_fDamageRange = 0;
    double m_CurATKA = 10; ///< Within the inner radius.
    double m_CurATKB = 10; ///< Within the outer radius.
    BombCountdown m_Countdown;

private:
    void Update() override;
};
} // namespace cobalt
