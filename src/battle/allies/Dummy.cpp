/*
 * Runs an allied unit from its spawn to the removal of its corpse. SetData settles the stats and
 * has Dress build the model; from then on Update picks and chases a target through the Pursuit.
 * The blow itself comes from the model's animation, whose events call AttackEvent and
 * AttackEndEvent. Damage goes through AddHP to Die, which gives back the stage counts that SetData
 * took and leaves the node to DieEnd.
 */
#include "battle/allies/Dummy.h"

#include "battle/allies/Missile01.h"
#include "battle/base/CardLevel.h"
#include "battle/base/MyCharManager.h"
#include "battle/effects/Countdown.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/Figures.h"
#include "battle/effects/Muzzles.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/SFXManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
namespace
{
constexpr int kBombardierKind = 2;
constexpr double kHeroFactor = 3;
constexpr double kCriticalFactor = 2;
/// The speed that the run animation is drawn for.
constexpr float kRunSpeed = 6;
constexpr float kThrowDistance = 800;
constexpr float kThrowSeconds = 1;
constexpr float kCorpseSeconds = 3;

bool IsAllyBuffOn()
{
    return Main::m_MyCharManager->m_AllyBuffTime > 0;
}

/// The factor on a unit's pace and damage.
float AllyBuffFactor()
{
    return IsAllyBuffOn() ? 3 : 1;
}
} // namespace

// Guards the indexing of Card::kUnits and of the stage's counts per kind. A row outside the range
// keeps the attack and HP handed to SetData.
bool Dummy::IsUnitKind() const
{
    return m_MasterCharIndex >= 0 && m_MasterCharIndex < std::ssize(Card::kUnits);
}

// Call it once per life, since a unit kind adds one to the stage's count here and Die takes off
// just one.
void Dummy::SetData(int _MasterCharIndex, float, double _ATK, double _HP, bool _Aggro, bool _OnceAttack,
                    float _MoveSpeed, float _AttackSpeed, float _AttackRange)
{
    m_MasterCharIndex = _MasterCharIndex;
    m_isHero = m_isDie = false;
    if (IsUnitKind())
    {
        StageManager& stage = *Main::m_StageManager;
        const int kind = m_MasterCharIndex;
        stage.AddUnitCnt(kind, 1);
        // Heroes fill the free places first: with 2 places and 1 hero standing, this unit becomes
        // a hero and the next one does not. It must be settled before Dress, which picks the model
        // by it.
        m_isHero = stage.m_iCurSpawnHeroUnitCnt[kind] < stage.m_iHeroUnitCnt[kind];
        if (m_isHero)
            ++stage.m_iCurSpawnHeroUnitCnt[kind];
        const double factor = m_isHero ? kHeroFactor : 1;
        _ATK = stage.GetUnitATK(kind) * factor;
        _HP = stage.GetUnitHP(kind) * factor;
    }

    m_CurATK = _ATK;
    m_CurHP = m_MaxHP = _HP;
    m_HPBar->SetValue(1);
    m_Aggro = _Aggro;
    m_Pursuit.m_OnceAttack = _OnceAttack;
    m_CurMoveSpeed = _MoveSpeed;
    m_AttackSpeed = _AttackSpeed;
    m_AttackRangeOri = m_Pursuit.m_fAttackRange = _AttackRange;
    Dress();
    m_Enable = true;
}

void Dummy::Dress()
{
    const CHTTable& row = *Tables().m_CHT[m_MasterCharIndex];
    m_CircleCollider2D->SetRadius(row.m_fRadius);
    // A radius of 0 in the table means a unit without a collider.
    m_CircleCollider2D->SetEnabled(row.m_fRadius != 0);
    m_UIPanel->SetPosition({0, row.m_fUIHeight});

    Node& model = ReplaceModel(*m_ModelingRoot, row.m_ModelingFileName + (m_isHero ? "_Hero" : ""));
    model.SetScale(row.m_fScale);
    m_HeronTargetPos = HeronTargetPos::Of(model);
    m_Sorter.Clear();
    m_Sorter.Add(model);
    m_Pursuit.Begin(model);
    if (m_Pursuit.m_Animator)
        AddAniEvent<DummyAniEvent2>(*m_Pursuit.m_Animator).m_Dummy = this;
}

void Dummy::Update()
{
    if (!m_Enable)
        return;

    if (IsPlaying())
        Fight();
    else
        m_Pursuit.Rest();
    m_Sorter.Step(GetNode().Position().y);

    // The effect follows the buff only at these checks and may lag behind it, while pace and
    // damage read the buff directly.
    if (IsDue(m_fUpdateBuffEffectLiftTime, 1))
    {
        m_BuffEffectObj.SetActive(IsAllyBuffOn());
        if (IsAllyBuffOn())
            m_BuffEffectObj.Object().SetScale(m_Pursuit.m_ModelingObj->Scale());
    }
}

void Dummy::Fight()
{
    const float buff = AllyBuffFactor();
    // The wait also runs down while there is no target. At attack speed 2 under the buff, a frame
    // of 0.02 seconds takes off 2 * 3 * 0.02 = 0.12.
    m_Pursuit.m_LeftAttackInterval -= m_AttackSpeed * buff * Time::Delta();
    // Only a unit that hits each monster once has any on its list.
    if (!m_Pursuit.HasLivingTarget())
        m_Pursuit.Pursue(Main::m_EnemyManager->SearchNearTargetListPass(GetNode(), m_Pursuit.m_AttackedMonsterList));
    if (!m_Pursuit.HasLivingTarget())
    {
        m_Pursuit.Rest();
        return;
    }

    // The animation keeps pace with the walk: a move speed of 6 plays the run at 1, and at 3 under
    // the buff.
    if (m_Pursuit.Step(GetNode(), m_AttackRangeOri, m_CurMoveSpeed * buff))
        m_Pursuit.SetFloat("runspeed", m_CurMoveSpeed * buff / kRunSpeed);
    else
        m_Pursuit.SetFloat("atkspeed", m_AttackSpeed * buff);
}

// The target is read when the blow lands, not when the swing began, so it may be gone by then and
// the blow is dropped.
void Dummy::AttackEvent()
{
    m_HeronTargetPos->ShowFireEffect();
    MonsterCharManager* target = m_Pursuit.m_CurTarget;
    if (!target)
        return;

    // A monster already busy with a living unit is left to it. Comparing with exactly 0 works
    // because AddHP clamps there.
    if (m_Aggro && (!target->m_TargetDummy || target->m_TargetDummy->m_CurHP == 0))
        target->m_TargetDummy = this;
    if (m_MasterCharIndex == kBombardierKind)
        DelayAttackMissile(*target);
    else
        DelayAttack(*target);
    m_Pursuit.NoteBlow();
}

// The chance is a percentage, and 0 can't succeed because the roll is never below 0. An attack of
// 10 under the buff deals 30, or 60 when critical.
Hit Dummy::RollHit() const
{
    const float chance = IsUnitKind() ? CardLevel(Card::kUnits[m_MasterCharIndex].critical) : 0;
    const bool isCritical = Random::Range(0.f, 100.f) < chance;
    return {.damage = m_CurATK * AllyBuffFactor() * (isCritical ? kCriticalFactor : 1),
            .sound = "playershot",
            .isCritical = isCritical};
}

void Dummy::DelayAttack(MonsterCharManager& target)
{
    target.TakeHit(RollHit(), GetNode().Position());
}

// The missile gets the target's position at launch, not the monster, and of the roll only the
// damage, with any critical factor already in it.
void Dummy::DelayAttackMissile(const MonsterCharManager& target)
{
    const Vec2 from = GetNode().Position();
    m_MissilePrefab.Instantiate(*Main::m_StageManager->m_StageAbnormalRoot, from)
        .SetData(RollHit().damage, from, target.Position(), m_isHero);
}

// An event that still arrives after Die is dropped, so it can't disturb the death animation.
void Dummy::AttackEndEvent()
{
    if (m_Enable)
        m_Pursuit.EndAttack();
}

void Dummy::SetAnimation(std::string_view _AniName, float _NormalizedTime)
{
    if (m_Enable)
        m_Pursuit.SetAnimation(_AniName, _NormalizedTime);
}

// Heals with a positive value and hurts with a negative one. HP of 0 is final, so healing can't
// revive a unit; 30 HP less 50 ends at 0, not -20.
void Dummy::AddHP(double _HPValue)
{
    if (m_CurHP == 0)
        return;
    m_CurHP = std::clamp(m_CurHP + _HPValue, 0.0, m_MaxHP);
    m_HPBar->SetValue(m_CurHP / m_MaxHP);
}

void Dummy::AddDamage(double _Damage, bool _isSkillAttack, MonsterCharManager* _Attacker)
{
    // Without the m_isDie test, a hit on a corpse would find HP at 0 and run Die again, lowering
    // the stage counts twice.
    if (!IsPlaying() || m_isDie)
        return;

    Main::m_SFXManager->Play3DSound(GetNode().Position(), "playerhit");
    AddHP(-_Damage);
    m_StruckEffects.Play(_isSkillAttack, _Attacker);
    m_DamageTextManager->AddDamageText(_Damage, false);
    if (m_CurHP == 0)
        Die(_Attacker);
}

void Dummy::Die(const MonsterCharManager* attacker)
{
    Tween::DelayedCall(GetNode(), kCorpseSeconds, [this] { DieEnd(); });
    if (IsUnitKind())
    {
        StageManager& stage = *Main::m_StageManager;
        // Frees the hero place, so a later spawn of this kind can take it.
        if (std::exchange(m_isHero, false))
            --stage.m_iCurSpawnHeroUnitCnt[m_MasterCharIndex];
        stage.AddUnitCnt(m_MasterCharIndex, -1);

        const Vec2 place = GetNode().Position();
        // Throws the body straight away from the attacker. The flight ends after 1 second, well
        // before the corpse goes at 3; without an attacker it falls where it stood.
        if (attacker)
            Tween::Move(GetNode(), place + Normalized(place - attacker->Position()) * kThrowDistance, kThrowSeconds)
                .Eased(Ease::OutCirc);
    }

    // Must come before m_Enable is cleared, because SetAnimation ignores calls on a disabled unit.
    SetAnimation("die");
    m_isDie = true;
    m_Enable = false;
    m_CircleCollider2D->SetEnabled(false);
    m_HPBar->SetActive(false);
    m_BuffEffectObj.SetActive(false);
}

void Dummy::DieEnd()
{
    GetNode().Destroy();
}
} // namespace cobalt
