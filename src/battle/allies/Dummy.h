#pragma once

#include "battle/allies/Pursuit.h"
#include "battle/effects/Sorting.h"
#include "battle/effects/StruckEffects.h"

namespace cobalt
{
class CircleCollider2D;
class DamageTextManager;
class HeronTargetPos;
class Missile01;
class ProgressBar;

/// An allied unit. It walks to the nearest monster and fights until it dies or the stage ends.
class Dummy final : public Component
{
public:
    /// Rows 0 to 5 of the character table are the unit kinds, which take their attack and HP from the cards instead.
    void SetData(int _MasterCharIndex, float _LifeTime, double _ATK, double _HP, bool _Aggro, bool _OnceAttack,
                 float _MoveSpeed, float _AttackSpeed, float _AttackRange);

    void AddDamage(double _Damage, bool _isSkillAttack, MonsterCharManager* _Attacker);
    void AddHP(double _HPValue);
    void AttackEvent();
    void AttackEndEvent();
    void DieEnd();
    void SetAnimation(std::string_view _AniName, float _NormalizedTime = 0);

    bool m_Enable = false;
    Ref<ProgressBar> m_HPBar;
    bool m_isDie = false;
    Ref<CircleCollider2D> m_CircleCollider2D;
    StruckEffects m_StruckEffects;
    Ref<DamageTextManager> m_DamageTextManager;
    Ref<Node> m_UIPanel;
    Ref<Node> m_ModelingRoot;
    DepthSorter m_Sorter;
    /// Its model, its target and its rhythm of attack.
    Pursuit m_Pursuit;
    float m_CurMoveSpeed = 40; ///< Units a frame.
    float m_AttackSpeed = 1;
    float m_AttackRangeOri = 0;
    double m_CurATK = 10;
    double m_CurHP = 0;
    double m_MaxHP = 0;
    /// The monsters that it hits turn on it.
    bool m_Aggro = false;
    int m_MasterCharIndex = 0;
    Ref<HeronTargetPos> m_HeronTargetPos;
    Prefab<Missile01> m_MissilePrefab;
    bool m_isHero = false;
    LazyEffect m_BuffEffectObj;
    float m_fUpdateBuffEffectLiftTime = 1;

private:
    void Update() override;

    bool IsUnitKind() const;
    void Dress();
    void Fight();
    Hit RollHit() const;
    void DelayAttack(MonsterCharManager& target);
    void DelayAttackMissile(const MonsterCharManager& target);
    void Die(const MonsterCharManager* attacker);
};

/// Carries the attack events of a unit's model to the unit.
class DummyAniEvent2 final : public Component
{
public:
    void AttackEvent() { m_Dummy->AttackEvent(); }
    void AttackEndEvent() { m_Dummy->AttackEndEvent(); }

    Ref<Dummy> m_Dummy;
};
} // namespace cobalt
