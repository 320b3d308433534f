/*
 * Drives one fighter of a match from its dressing to its death. SetData rebuilds the model and the
 * stats, after which Update runs HeronUpate frame by frame: it seeks a foe through the match,
 * walks up to it and starts the attack animation. The blow itself falls later, when that animation
 * raises AttackEvent, which calls AddDamage and, unless the hit is critical, HitBack on the
 * target. m_isDie ties the steps together: it stops moves and blows, and the match reads it to
 * find foes and to tell when a side has fallen.
 */
#include "modes/pvp/PvPDummyChar.h"

#include "battle/allies/DummyChar.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/Figures.h"
#include "battle/stage/Playing.h"
#include "core/SFXManager.h"
#include "core/tables/GameTableManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Format.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "modes/pvp/PvPMatch.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"

namespace cobalt
{
namespace
{
constexpr float kSearchRange = 10000;
constexpr float kRangeSlack = 50;
// Measured from the last blow dealt, so that the run animation does not cut off the end of a
// swing.
constexpr double kRecoverySeconds = 0.25;
constexpr float kRunAnimationPerSpeed = 0.25f;
constexpr float kThrownDistance = 200;
constexpr float kThrownSeconds = 0.25f;
constexpr const char* kHeavySound = "SwordHitCritical_4";
} // namespace

void PvPDummyChar::SetData(const FighterData& data)
{
    Node& node = GetNode();
    // A throw from HitBack may still be under way and would carry the fighter off its place again.
    // The first call records where the scene put the node; later calls return it there.
    Tween::Cancel(node);
    vStartPos = vStartPos.value_or(node.Position());
    node.SetPosition(*vStartPos);

    m_CurTarget = nullptr;
    m_RunOnce = m_IdleOnce = true;
    m_Level = data.level;
    m_pCHT = data.character;
    Dress(data);

    m_Enable = true;
    m_isDie = false;
    m_HPBar->SetActive(true);
    m_HPBar->SetValue(1);
    m_HitEffect.SetActive(false);
    m_HitEffect_Cri.SetActive(false);
    m_DamageTextManager->Disable();
    node.SetActive(true);
    m_Collider2D->SetEnabled(true);
    // Comes after Dress, because it hands the speeds to the animator of the new model.
    UpdateStat(data);

    const bool isEnemy = m_TeamIndex == PvPMatch::kEnemySide;
    m_AllyMark->SetActive(!isEnemy);
    m_EnemyMark->SetActive(isEnemy);
    m_ModelingObj->SetMirrored(isEnemy);
}

void PvPDummyChar::Dress([[maybe_unused]] const FighterData& data)
{
    m_ModelingObj = ReplaceModel(*m_ModelingRoot, m_pCHT->m_ModelingFileName);
    m_LastAniName.clear();
    m_Sorter.Clear();
    m_Sorter.Add(*m_ModelingObj);
    m_Animator = m_ModelingObj->Get<Animator>();
    if (m_Animator)
        AddAniEvent<DummyAniEvent>(*m_Animator).m_PvPDummyChar = this;
    Main::m_SpecialWeaponSettingWindow->ChangeWeaponImg(*m_ModelingObj, data.specialWeapon);
}

void PvPDummyChar::UpdateStat(const FighterData& data)
{
    // Levels outside the table are pulled to its nearest row: level 0 reads row 1, and a level
    // past the end reads the last. The clamp comes before the cast, so a large 64-bit level cannot
    // wrap.
    const auto row = [levels = data.TableLevels()](size_t stat) {
        return Tables().Find_LVT_Table(int(std::clamp<int64_t>(levels[stat], 1, Tables().LastLevel())));
    };
    m_CurATK = row(0)->m_CHT_Atk + float(data.relicAttack);
    m_AttackSpeed = row(1)->m_CHT_AS / 100;
    m_CurMoveSpeed = row(2)->m_CHT_Mov;
    m_AttackRange = row(3)->m_CHT_AtkRange;
    m_CurHP = m_MaxHP = row(4)->m_CHT_PvPHP;
    m_CriPer = row(5)->m_CHT_CriPer;

    if (m_Animator)
    {
        m_Animator->SetFloat("runspeed", m_CurMoveSpeed * kRunAnimationPerSpeed);
        m_Animator->SetFloat("atkspeed", m_AttackSpeed);
    }
    m_ATKHPLabel->SetText(Format("{0:N0} / {1:N0}", m_CurATK, m_MaxHP));
}

void PvPDummyChar::Disable()
{
    m_ModelingRoot->DestroyChildren();
    m_Collider2D->SetEnabled(false);
    m_DamageTextManager->Disable();
    m_Enable = false;
    // An empty slot has to count as fallen, or its side could not be wiped out.
    m_isDie = true;
    SetActive(false);
}

void PvPDummyChar::Update()
{
    if (!m_Enable)
        return;
    HeronUpate();
    // Still runs for a dead fighter, which stays enabled while it is thrown back.
    m_Sorter.Step(GetNode().Position().y);
}

void PvPDummyChar::HeronUpate()
{
    if (m_isDie || !IsPlaying())
        return;

    Node& node = GetNode();
    // Attack speed shortens the wait: an interval of 2 at speed 2 runs out after one second. It
    // also runs down on the way to a foe, so the first blow can follow on arrival.
    m_LeftAttackInterval -= Time::Delta() * m_AttackSpeed;
    if (!HasLivingTarget())
        m_CurTarget = m_pMatch->NearestFoe(m_TeamIndex, node.Position(), kSearchRange);
    if (!m_CurTarget)
        return;

    const Vec2 goal = m_CurTarget->GetNode().Position();
    m_ModelingObj->SetMirrored(goal.x <= node.Position().x);
    // With a range of 300 the fighter stops at 300 and then fights on until the foe is more than
    // 350 away. Without the slack, a small shift would make it switch between running and
    // standing.
    if (Distance(goal, node.Position()) > m_AttackDistance)
    {
        m_AttackDistance = m_AttackRange;
        StepTowards(node, goal, m_CurMoveSpeed);
        m_IdleOnce = true;
        // The time is tested first, so m_RunOnce stays set during the recovery and the run
        // animation is delayed, not lost.
        if (Time::Now() - m_AttackEndTime > kRecoverySeconds && std::exchange(m_RunOnce, false))
            SetAnimation("run");
        return;
    }

    m_AttackDistance = m_AttackRange + kRangeSlack;
    m_RunOnce = true;
    if (std::exchange(m_IdleOnce, false))
        SetAnimation("idle");
    if (m_LeftAttackInterval < 0)
    {
        m_LeftAttackInterval = m_CurAttackInterval;
        NormalAttack();
    }
}

void PvPDummyChar::NormalAttack()
{
    if (ClaimAttackMoment(m_fLastAttackTime))
        SetAnimation(NextAttackAnimation(iLastAttackIndex));
}

void PvPDummyChar::AttackEvent()
{
    if (m_isDie || !HasLivingTarget() || !IsPlaying())
        return;

    m_AttackEndTime = Time::Now();
    if (m_CriPer >= float(Random::Range(0, 100)))
    {
        m_CurTarget->AddDamage(2.0 * m_CurATK, kHeavySound, true);
        return;
    }
    m_CurTarget->AddDamage(m_CurATK, "SwordHit_1", false);
    if (m_TeamIndex == PvPMatch::kOwnSide)
        Main::m_StageManager->AddDPS(m_CurATK, m_DeckArrayIndex);
    // Must follow AddDamage, since HitBack reads the HP that is left to tell whether to throw the
    // target.
    m_CurTarget->HitBack(GetNode().Position());
}

void PvPDummyChar::AttackEndEvent()
{
    m_LastAniName.clear();
    SetAnimation("idle");
}

void PvPDummyChar::AddDamage(double damage, const std::string& sound, bool isCritical)
{
    if (m_isDie || !IsPlaying())
        return;

    (isCritical ? m_HitEffect : m_HitEffect_Cri).SetActive(false);
    (isCritical ? m_HitEffect_Cri : m_HitEffect).Restart();
    // The floor at 0 makes the exact comparison below valid: 30 HP less 80 damage gives 0, and the
    // heavy sound replaces the one passed in.
    m_CurHP = std::max(m_CurHP - damage, 0.0);
    m_HPBar->SetValue(m_CurHP / m_MaxHP);
    Main::m_SFXManager->PlaySound(m_CurHP == 0 ? kHeavySound : sound);
    m_DamageTextManager->AddDamageText(damage, isCritical);
    if (m_CurHP > 0)
        return;

    // Die goes first: EndIfDecided must find this fighter dead to see that its side has fallen.
    Die();
    SetAnimation("die");
    Main::m_SFXManager->PlaySound("Poisonball_MissleExplosion");
    m_pMatch->EndIfDecided();
}

void PvPDummyChar::HitBack(Vec2 attacker)
{
    // A fighter that lives is held where it stands for as long.
    const Vec2 place = GetNode().Position();
    // Subtracting the direction to the attacker moves the fighter away from it: struck at x 100
    // from x 0, a killed one lands at 300.
    const float distance = m_CurHP <= 0 ? kThrownDistance : 0;
    Tween::Move(GetNode(), place - Normalized(attacker - place) * distance, kThrownSeconds).Eased(Ease::OutCirc);
}

void PvPDummyChar::Die()
{
    m_Collider2D->SetEnabled(false);
    m_isDie = true;
    m_HPBar->SetActive(false);
}

void PvPDummyChar::SetAnimation(std::string_view name, float normalizedTime)
{
    // Keeps a late idle, from Rest or AttackEndEvent, from replacing the death animation.
    if (!m_isDie || name == "die")
        PlayIfNew(m_Animator, m_LastAniName, name, normalizedTime);
}
} // namespace cobalt
