#pragma once

#include "skills/effects/BattleEffect.h"

#include <array>
#include <vector>

// The objects that shoot at monsters by themselves: each picks a single target and keeps it.

namespace cobalt
{
class Label;
class MonsterCharManager;

/// Holds its node at a target's place plus an offset, once a frame after every update.
class FollowTarget final : public Component
{
public:
    Ref<Node> target;
    /// In the battlefield's units.
    Vec2 offset{0};

private:
    void LateUpdate() override;
};

/// What both turrets show when they fire: four muzzle flashes in turn, and the seconds they have left.
struct TurretBarrel
{
    Ref<Node> m_RotRoot;
    std::array<Ref<Node>, 4> m_FireEffectObj;
    int m_TurretFireeffectCnt = 0;
    Ref<Label> m_LeftTimeLabel;

    void Reset();
    void Flash();
    void ShowTimeLeft(float seconds) const;
    /// Turns the barrel towards the direction, by a share of the way each frame.
    void TurnTowards(Vec2 direction) const;
};

/// A turret laid on the ground. It fires at its nearest monster, keeps it while it lives wherever it goes, and is
/// strengthened by the hero's three turret buffs.
class Turret final : public Component
{
public:
    void SetData(float _AttackInterval, double _ATK, float _Range, float _LifeTime, bool _OneAttack,
                 float _AttackSpeed);

    /// `m_HitEffect` is unused.
    BattleEffect m_Effect{.m_CurAttackInterval = 1};
    TurretBarrel m_Barrel;
    /// May be absent.
    Ref<Node> m_AttackRangeEffect;
    float m_AttackSpeed = 1; ///< The rate at which the countdown runs.
    float m_Range = 250;
    Ref<MonsterCharManager> m_pTarget;
    Vec2 m_vDir{0};
    /// 2 fires with another sound; 0 and 1 are alike.
    int m_TurretType = 0;
    /// Kept, but a turret strikes every monster it aims at.
    bool m_OneAttack = false;

private:
    void Update() override;
    void Shoot();
};

/// The hero's escort turret. It rides beside the hero and fires only while the hero has a target: at that target when
/// it is in reach, otherwise at the nearest monster in reach. The turret buffs pass it by.
class MyTurret final : public Component
{
public:
    void SetData(float _AttackInterval, float _AttackSpeed, double _ATK, float _Range, float _LifeTime,
                 bool _OneAttack);

    BattleEffect m_Effect{.m_CurAttackInterval = 1};
    TurretBarrel m_Barrel;
    Ref<Node> m_AttackRangeEffect;
    float m_AttackSpeed = 1;
    float m_Range = 250;
    Ref<MonsterCharManager> m_pTarget;
    Vec2 m_vDir{0};
    bool m_OneAttack = false;
    Ref<FollowTarget> m_Follow;

private:
    void Update() override;
};

/// A guard that nothing summons: it strikes a monster near the hero at close quarters, and otherwise walks back to
/// its place above the hero. It ages in every stage state.
class Guardian final : public Component
{
public:
    static constexpr float kGuardRange = 100;
    static constexpr float kReach = 200;

    void SetData(double _ATK, float _LifeTime, float _Height);

    bool m_Enable = false;
    float m_LifeTime = 0;
    float m_CurAttackInterval = 1;
    float m_LeftAttackInterval = 0;
    float m_CurMoveSpeed = 40; ///< Units a frame at a time scale of 1.
    double m_CurATK = 10;
    Ref<MonsterCharManager> m_CurTarget;
    /// Its resting place, from the hero.
    Vec2 m_vOffset{0};
    float m_YHeight = 0;
    float m_fSortUpdateTime = 0.25f;

private:
    void Update() override;
};

/// A shot that nothing fires: it flies straight on, and every two seconds strikes each monster around it that it has
/// not struck before.
class TurretBullet final : public Component
{
public:
    static constexpr float kSpeed = 300;
    static constexpr float kReach = 100;

    void SetData(double _ATK, Vec2 _vDir, bool _OneAttack);

    /// Its life comes from the template.
    BattleEffect m_Effect;
    Vec2 m_vDir{0};
    /// By `MonsterCharManager::m_Index`.
    std::vector<int> m_AttackedMonsterList;
    Ref<Node> m_RotRoot;
    /// It ends with its first hit.
    bool m_OneAttack = false;

private:
    void Update() override;
    void Strike();
};
} // namespace cobalt
