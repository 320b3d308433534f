#pragma once

#include "battle/base/MyStat.h"
#include "battle/effects/Sorting.h"
#include "battle/effects/StruckEffects.h"

#include <string_view>

namespace cobalt
{
class Animator;
class DamageTextManager;
class Label;
class MonsterCharManager;
class ProgressBar;
class Tornado;
struct Collision;
struct SkillTable;

/// The hero's base. Its HP is the life of the stage. It holds the target that the turret and the skills share and the
/// buffs that skills give, and its gunner fires whenever the gunner's animation says so.
class MyCharManager final : public Component
{
public:
    Vec2 Position() const { return GetNode().Position(); }

    /// The only way that the base takes damage. The attacker may be null.
    void AddDamage(double _Damage, bool _isSkillAttack, MonsterCharManager* _Attacker);
    void AddHP(double _AddHP);
    void ShowHealEffect();

    /// Takes the nearest monster, if there is one.
    void NewSearchNearTarget();

    /// Keeps a living target.
    void SearchNearTarget();

    void ShowAttackRangeMark(float _Range, float _ShowTime);
    void DisableAttackRangeMark();
    void ShowSkillTalkBox(const SkillTable* _pSKT);
    void HideCharSkillTalk();
    void UpdateMyTurStatUI();

    /// Makes it whole for a new fight.
    void Revival();

    /// A fortress wears no skin, so this only empties the model root.
    void SpawnMyChar(std::string_view _ModelFileName);

    void SetAttackAni();
    void NormalAttack();
    void AttackEvent();
    void AttackEndEvent() { m_AttackAni = false; }
    void MakeTornado();

    void CalculateBP();
    void CalculateElement();
    void JoyStickMove();

    /// Sends it back when it has run into one of the map's walls.
    void OnCollision(const Collision& collision);

    // A building is never knocked back and strikes no poses.
    void HitBack(Vec2 /*_vSourcePos*/, float /*_HitForce*/) {}
    void SetAnimation(std::string_view /*_AniName*/, float /*_NormalizedTime*/ = 0) {}
    void BattleEndIdleAni() {}
    void UpdateOtherChar() {}
    void PassiveFieldAttack() {}

    // Buffs. A timed one replaces the one of its kind that is running.

    void NormalAttackBuff(float _Time, float _Value);
    void NormalAttackSpeedBuff(float _Time, float _Value);
    void NormalAttackRangeBuff(float _Time, float _Value);
    void TurretAttackBuff(float _Time, float _Value);
    void TurretAttackSpeedBuff(float _Time, float _Value);
    void TurretAttackRangeBuff(float _Time, float _Value);
    void ShieldBuff(float _Time);
    void MoveBuff(float _Time, float _Value);
    void AllyBuff(float _Time, int _BuffGrade);
    void FieldAttackBuff(float _Time, float _Value);
    void DamageReturnBuff(float _Time, float _fValue);
    void NormalAttackHitInBuff(float _Time, float _Value);
    void ChangeSkinBuff(float _Time, int _SkinIndex);
    void MakeTornadoBuff(float _Time, float _Percent);
    void EnemyHItBackBuff(float _Time, float _Value);
    void HPShieldBuff(double _HP);
    void ATKPotionBuff(double _Value);

    /// Ends every buff but the field attack, the damage return and the tornado, which run on into the next fight.
    void ResetBuff();

    Ref<Node> m_ModelingRoot;
    Ref<Animator> m_Animator;
    Ref<Node> m_DashEffect;
    Ref<Node> m_FireEffectObj;
    StruckEffects m_StruckEffects;
    Ref<Node> m_HealEffect;
    Ref<DamageTextManager> m_DamageTextManager;
    Ref<MyStat> m_Stat;

    /// A skill is being cast, and the base's own attack waits.
    bool m_isAttacking = false;
    double m_AttackEndTime = 0;
    bool m_SkillCastingNoMove = false;
    bool m_SkillCastingNoDirChange = false;
    bool m_RunOnce = true;
    bool m_IdleOnce = true;
    Vec2 m_vMoveDir{0};
    bool m_isActiveJoystick = false;
    Ref<MonsterCharManager> m_CurTarget;

    /// The parent of the effects that skills put on it.
    Ref<Node> m_AbnormalRoot;
    Prefab<Tornado> m_TornadoPrefab;
    Ref<Node> m_AttackRangeMark;
    Ref<Node> m_SkillCastingEffect;
    Ref<Node> m_HPShieldEffect;
    double m_CurShieldHP = 0;
    double m_MaxShieldHP = 0;
    Ref<ProgressBar> m_HPShieldBar;
    Ref<ProgressBar> m_HPBar;

    // What the stage's potions have given, in percent.
    float m_StageATKPotion = 0;
    float m_StageASPotion = 0;
    float m_StageMovePotion = 0;
    double m_AtKPotionValue = 0;
    float m_FieldATKPercent = 0;

    DepthSorter m_Sorter;
    Ref<Node> m_ModelingObj;
    Ref<Node> m_FireEffectRootObj;
    int m_AllyMaxLevel = 100;
    int m_AllyMaxCardCnt = 10;
    bool m_VIzAutoMove = false;
    double m_CalcuateBP = 0;
    double m_CalcuateElementPoint = 0;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_SkillNameLabel;
    Ref<Node> m_SkillNameRoot;
    bool m_AttackAni = false;
    bool m_isDie = false;
    /// Where a wall sends it back to.
    Vec2 m_LastInPos{0};
    float m_MoveSpeed = 0; ///< Units a frame.
    int iLastAttackIndex = -1;
    double m_fLastAttackTime = 0;

    // A buff runs while its time, in seconds, is above 0.
    float m_NormalAttackBuffTime = 0;
    float m_NormalAttackBuffValue = 0;
    Ref<Node> m_NormalAttackBuffEffect;
    float m_NormalAttackSpeedBuffTime = 0;
    float m_NormalAttackSpeedBuffValue = 0;
    Ref<Node> m_NormalAttackSpeedBuffEffect;
    float m_NormalAttackRangeBuffTime = 0;
    float m_NormalAttackRangeBuffValue = 0;
    Ref<Node> m_NormalAttackRangeBuffEffect;
    float m_TurretAttackBuffTime = 0;
    float m_TurretAttackBuffValue = 0;
    float m_TurretAttackSpeedBuffTime = 0;
    float m_TurretAttackSpeedBuffValue = 0;
    float m_TurretAttackRangeBuffTime = 0;
    float m_TurretAttackRangeBuffValue = 0;
    float m_ShieldBuffTime = 0;
    Ref<Node> m_ShieldEffect;
    float m_MoveBuffTime = 0;
    float m_MoveBuffValue = 0;
    Ref<Node> m_MoveBuffEffect;
    float m_AllyBuffTime = 0;
    int m_AllyBuffLimitMode = 0;
    float m_FieldAttackBuffTime = 0;
    float m_FieldAttackBuffValue = 0;
    Ref<Node> m_FieldAttackBuffEffect;
    float m_DamageReturnTime = 0;
    float m_DamageReturnValue = 0;
    Ref<Node> m_DamageReturnEffect;
    float m_NormalAttackHitInBuffTime = 0;
    float m_SkinChangeTime = 0;
    int m_SkinChaneIndex = -1; ///< 0 to 2 add one to three hits to each attack.
    float m_MakeTornadoBuffTime = 0;
    float m_MakeTornadoBuffValue = 0; ///< Percent.
    float m_EnemyHItBackTime = 0;
    float m_EnemyHItBackValue = 1;

private:
    void Update() override;
    void LateUpdate() override { m_Sorter.Step(Position().y); }

    void HeronUpate();
    float AttackSpeedFactor() const;
    void UpdateMoveSpeed();
    void Face(float towardsX);
    void DelayAttack();
    void AbsorbWithShield(double damage);
    void Fall();
    void CountBuffsDown();
    void UpdateTurretBuff();
};

/// Carries the attack events of the base's gunner to the base.
class MyAniEvent final : public Component
{
public:
    void AttackEvent() { m_MyCharManager->AttackEvent(); }
    void AttackEndEvent() { m_MyCharManager->AttackEndEvent(); }

    Ref<MyCharManager> m_MyCharManager;
};
} // namespace cobalt
