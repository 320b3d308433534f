#pragma once

#include "skills/effects/BattleEffect.h"

#include <vector>

// What a skill sends across the battlefield: blades that fly or bounce, a ring that grows, a whirlwind and an arrow
// that hunt. Each strikes the monsters that it reaches, and only while the stage is playing, unless it says otherwise.

namespace cobalt
{
class MonsterCharManager;

/// A large blade that flies straight on and strikes each monster within its range once, bosses too, throwing it back.
class BigDirectSword_Field final : public Component
{
public:
    static constexpr float kSpeed = 200; ///< Units a second.
    /// The range at which the blade is drawn at its own size.
    static constexpr float kDrawnRange = 150;

    void SetData(double _ATK, Vec2 _vDir, float _fAttackRange);

    BattleEffect m_Effect;
    Vec2 m_vDir{0};
    /// Turned to look along the flight.
    Ref<Node> m_RotRoot;
    /// The monsters that this blade has struck, by their `m_Index`.
    std::vector<int> m_AttackedMonsterList;
    float m_fAttackRange = 0;

private:
    void Update() override;
};

/// A small blade that flies straight on and strikes each monster within 100 once; with `m_OneAttack` only the first.
class MiniDirectSword_Field final : public Component
{
public:
    static constexpr float kSpeed = 300; ///< Units a second.
    static constexpr float kReach = 100;

    void SetData(double _ATK, Vec2 _vDir, bool _OneAttack);

    BattleEffect m_Effect;
    Vec2 m_vDir{0};
    Ref<Node> m_RotRoot;
    std::vector<int> m_AttackedMonsterList;
    bool m_OneAttack = false;

private:
    void Update() override;
};

/// A blade that bounces about inside a square around the hero, following it, and strikes whatever is within 100 at
/// every interval.
class FlowSword_Field final : public Component
{
public:
    /// Half the side of the square.
    static constexpr float kHalfSize = 400;
    static constexpr float kSpeed = 300; ///< Units a second along each axis.
    static constexpr float kReach = 100;

    void SetData(double _ATK, float _Time);

    BattleEffect m_Effect;
    /// Units a second.
    Vec2 m_vAddPos{-kSpeed, -kSpeed};
    /// Where the blade was at the start of the frame.
    Vec2 m_vSavePos{0};

private:
    void Update() override;
};

/// A ring that grows from its centre to its greatest radius and strikes each monster that it reaches once. It grows in
/// every stage state, and is gone at its full size.
class ShockWave_Field final : public Component
{
public:
    void SetData(double _ATK, float _MaxRange);

    bool m_Enable = false;
    /// Drawn so that a scale of R shows the radius R.
    Ref<Node> m_AuraRoot;
    float m_MaxRange = 250;
    float m_CurRange = 0;
    float m_ExploSpeed = 1; ///< Units a second.
    double m_CurATK = 10;
    std::vector<int> m_AttackedMonsterList;

private:
    void Update() override;
};

/// A whirlwind that chases the nearest monster and, beside it, strikes it at every interval and draws it in.
class Tornado final : public Component
{
public:
    static constexpr float kReach = 100;
    static constexpr float kPull = 70;
    /// The whirl stands this far off the middle of its object along each axis, drawn anew at each set-up.
    static constexpr int kRootSpread = 50;

    void SetData(double _ATK, float _LifeTime, float _MoveSpeed);

    /// Its attack interval is 1 s unless the template says otherwise.
    BattleEffect m_Effect{.m_CurAttackInterval = 1};
    float m_CurMoveSpeed = 40; ///< Units a frame at the normal pace.
    Ref<MonsterCharManager> m_CurTarget;
    /// The visible whirl, a little off the object's centre.
    Ref<Node> m_Root;

private:
    void Update() override;
};

/// An arrow that visits the monsters one after another, nearest first, and strikes each once in a round; when every
/// living monster has been struck a new round begins.
class OneAttackArrow final : public Component
{
public:
    static constexpr float kReach = 120;
    static constexpr float kSpeed = 20; ///< Units a frame at the normal pace.

    void SetData(double _ATK, float _LifeTime);

    /// Its attack interval is 1 s unless the template says otherwise, and 1 s from its second round on.
    BattleEffect m_Effect{.m_CurAttackInterval = 1};
    float m_CurMoveSpeed = 40;
    Ref<MonsterCharManager> m_CurTarget;
    /// The monsters struck in this round, by their `m_Index`.
    std::vector<int> m_AttackedMonsterList;

private:
    void Update() override;
};
} // namespace cobalt
