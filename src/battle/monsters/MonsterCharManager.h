#pragma once

#include "battle/effects/LazyEffect.h"
#include "battle/effects/Sorting.h"
#include "battle/monsters/EnemyStat.h"
#include "battle/monsters/Hit.h"

#include <string>

namespace cobalt
{
class Animator;
class CircleCollider2D;
class DamageTextManager;
class Dummy;
class DummyChar;
class EffectPack;
class Label;
class ProgressBar;
class Rigidbody2D;
struct ItemTable;
struct MonsterTable;

/// One pooled monster. It waits until it sees its target or is hit, walks up to it and strikes on a timer.
class MonsterCharManager final : public Component
{
public:
    // The pool

    /// Readies it for a new life, with nothing left of the last.
    void Enable();
    void Disable();
    void RemoveInstant();

    /// Sets it up as a row of the monster table. `m_isBoss` is written first.
    void Spawn_Monster(int _MonsterIndex, double _ATK, double _HP);
    void DeleteMonsterModeling();

    /// Dead, or in the pool.
    bool isDie() const { return m_isDie; }
    bool IsBoss() const { return m_isBoss == MonsterRank::Boss; }
    Vec2 Position() const { return GetNode().Position(); }

    // Behaviour

    /// Where it is heading.
    Vec2 GetEnemyPos();
    void AttackEvent();
    void AttackEndEvent();
    void SetAnimation(std::string_view _AniName);

    // Statuses. Each replaces the one of its kind that is running.

    void Frozen(float _AddTime);
    void SlowDown(float _AddTime);
    void SlowAttack(float _AddTime);
    void Sleep(float _AddTime);
    void BloodDrain(float _AddTime, float _Value);
    void DamageAddPer(float _AddPer, float _AddTime);
    void Chaos(float _AddTime);
    void DamageFieldBuff(float _Time, float _Value);
    void AtkSlowFieldBuff(float _Time, float _Value);
    void RemoveAbnormalEffect();

    // Damage and death

    /// The only way to damage a monster. An empty name plays no effect or sound.
    void AddDamage(double _Damage, std::string_view _HitEffectName, std::string_view _HitSound, bool _isCritial);

    /// `AddDamage`, then `HitBack` from the source.
    void TakeHit(const Hit& hit, Vec2 source);

    /// Pushes a living monster away, unless it is a boss, and flings a dead one.
    void HitBack(Vec2 _vSourcePos, float _BackForce);
    void HitBack_ForBoss(Vec2 _vSourcePos, float _BackForce);
    void HitIn(Vec2 _vSourcePos, float _BackForce);
    void HitInDistance(Vec2 _vSourcePos);

    /// Counts the kill, pays for it and ends the wave when it was the last.
    void Die();

    /// No item or weapon is on the special bosses' drop lists, so these answer -1: no drop.
    static int GetSpecialBossStagetDropItemIndex() { return -1; }
    static int GetSpecialBossStagetDropWeaponIndex() { return -1; }

    /// Whether `a` comes before `b`: the higher grade does.
    static bool ItemListGradeSort(const ItemTable& a, const ItemTable& b);

    bool m_Enable = false;
    /// Different for each time that a monster is taken from the pool.
    int m_Index = 0;
    bool m_isDie = false;
    int m_isBoss = MonsterRank::Normal;
    const MonsterTable* m_pMon = nullptr;
    Ref<EnemyStat> m_Stat;
    /// The deck slot of the allied character whose hit comes next; -1 for any other attacker.
    int m_AttackerCharDeckArrayIndex = -1;
    /// For skills that sort monsters by distance.
    float m_TempForSkillCharDistance = 0;

    Ref<Node> m_ModelingRoot;
    Ref<Node> m_MonObj;
    Ref<Animator> m_Animator;
    Ref<EffectPack> m_HitEffectPack;
    Ref<DamageTextManager> m_DamageTextManager;
    Ref<ProgressBar> m_HPBar;
    Ref<Label> m_LevelLabel;
    /// The parent of the effects that skills put on it.
    Ref<Node> m_AbnormalRoot;
    LazyEffect m_SlowDownEffect;
    LazyEffect m_SlowAttackEffect;
    LazyEffect m_SleepEffect;
    LazyEffect m_BloodDrainEffect;
    LazyEffect m_DamageAddEffect;
    LazyEffect m_ChaosEffect;
    Material m_DefaultMat = Material::Default;
    Material m_IceMat = Material::Ice;
    LazyEffect m_AutoDetectMarkObj;
    LazyEffect m_AttackRangeObj;
    Ref<Rigidbody2D> m_Rigidbody2D;
    Ref<CircleCollider2D> m_CircleCollider2D;
    Ref<Node> m_MiniMapDotObj;

    /// It is chasing and attacking. Otherwise it only watches.
    bool m_Activate = false;
    float m_AutoDetectEnemyRange = 0;
    float m_UpdateSearchEnemyTime = 1;
    float m_MoveSpeed = 0; ///< Units a frame.
    float m_AttackRange = 0;
    float m_BossSkillAttackRange = 0;
    bool m_Flip = false; ///< It faces right.
    bool m_isAttacking = false;
    bool m_isSkillAttack = false;
    double m_AttackEndTime = 0;
    bool m_RunOnce = true;
    bool m_IdleOnce = true;

    // Who has drawn it away from the base.
    Ref<Dummy> m_TargetDummy;
    Ref<DummyChar> m_TargetDummyChar;
    Ref<Node> m_TimeBombAggroObj;
    Ref<MonsterCharManager> m_ChaosTarget;

    // Seconds left of each status.
    float m_FrozenTime = 0;
    float m_SlowdownTime = 0;
    float m_SlowAttackTime = 0;
    float m_SleepTime = 0;
    float m_BloodDrainTime = 0;
    float m_BloodDrainValue = 0; ///< The share of its damage that heals the base.
    float m_ChaosTime = 0;
    float m_DamageFieldTime = 0;
    float m_DamageFieldValue = 0; ///< Percent.
    float m_DamageAddTime = 0;
    float m_DamageAddValue = 0; ///< Percent.
    float m_AtkSlowFieldTime = 0;
    float m_AtkSlowFieldValue = 0; ///< A factor on the attack interval.

    std::string m_LastAniName;
    std::string m_LastAniNameOri; ///< The state last asked for.
    double m_AniChangeLastTimeRun = 0;
    Vec2 vOldPos{0};
    float m_fVIzAutoMoveAutoMoveAniUpdateTime = kCheckInterval;
    DepthSorter m_Sorter;

private:
    /// Seconds between looks for the target, and between checks of the walk.
    static constexpr float kCheckInterval = 0.25f;

    void Update() override;
    void LateUpdate() override { UpdateSortLayer(); }
    void UpdateSortLayer() { m_Sorter.Step(Position().y); }

    void SetStrength(double attack, double hp);
    bool IsCrystal() const;
    float AttackRate() const;
    Dummy* LivingProvoker() const;

    void VIzAutoMoveAutoMoveAni();
    void HeronUpate();
    void AutoActivate();
    void Walk(Vec2 goal);
    void StandAndAttack();
    void DelayAttack();
    void StrikeBase();

    void CountStatusesDown();
    void ClearStatuses();
    void SetMaterial(Material material);
};

/// Carries the attack events of a monster's model to the monster.
class MonAniEvent final : public Component
{
public:
    void AttackEvent() { m_MonsterCharManager->AttackEvent(); }
    void AttackEndEvent() { m_MonsterCharManager->AttackEndEvent(); }

    Ref<MonsterCharManager> m_MonsterCharManager;
};
} // namespace cobalt
