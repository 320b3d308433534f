/*
 * Runs the player's base: its target, shots, damage, healing and movement. Update first lowers the
 * attack countdown, refreshes the speed and looks for a target, then lets the buffs run down.
 * NormalAttack only begins an attack; the shot itself comes with AttackEvent, which calls
 * DelayAttack once or, after a skin change, several times. A hit on the base meets the damage
 * return, the guard and the HP shield in that order before it reaches the HP, and Fall follows at
 * 0. These steps share m_CurTarget, which may be null.
 */
#include "battle/base/MyCharManager.h"

#include "battle/base/CardLevel.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/Figures.h"
#include "battle/effects/Ground.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/hud/UIJoystick.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterHPBar.h"
#include "battle/stage/Playing.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Format.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "skills/bar/MyStageSkillManager.h"
#include "skills/effects/Blades.h"

namespace cobalt
{
namespace
{
constexpr float kSkillNameSeconds = 2;
constexpr float kRetargetSeconds = 0.3f;
constexpr int kMostSkinHits = 3;
constexpr int kWalkMission = 23;

/// The state that a stage goes to when the base falls. The other kinds end by rules of their own.
std::optional<STAGESTATE> StateAfterFall(StageType type)
{
    switch (type)
    {
    case StageType::Normal:
    case StageType::Normal_Boss:
        return STAGESTATE::GAMEOVER;
    case StageType::SpecialBoss:
        return STAGESTATE::SpecialBossEnd;
    case StageType::RubyDungeon:
        return STAGESTATE::RubyDungeonEnd;
    case StageType::InfinityDungeon:
        return STAGESTATE::InfinityDungeonEnd;
    case StageType::DefenceTower:
        return STAGESTATE::DefenceTowerEnd;
    // An empty result makes Fall leave the stage's state alone, though m_isDie is still set.
    default:
        return std::nullopt;
    }
}
} // namespace

void MyCharManager::Update()
{
    HeronUpate();
    if (IsPlaying())
        CountBuffsDown();
}

void MyCharManager::HeronUpate()
{
    const STAGESTATE state = Main::m_StageManager->m_StageState;
    if (state == STAGESTATE::SPAWN_NBOSS || state == STAGESTATE::PLAYING || state == STAGESTATE::KillAllMonster)
    {
        // The countdown runs faster instead of the interval being shortened: at a factor of 1.5,
        // an interval of 1.2 seconds is over in 0.8.
        m_Stat->m_LeftAttackInterval -= AttackSpeedFactor() * Time::Delta();
        UpdateMoveSpeed();
        SearchNearTarget();
    }
    // The gunner fires at the base's attack speed, and holds fire while there is nothing to shoot.
    if (m_Animator)
        m_Animator->SetFloat("atkspeed", IsPlaying() && m_CurTarget ? AttackSpeedFactor() : 0);
}

float MyCharManager::AttackSpeedFactor() const
{
    const float buff = m_NormalAttackSpeedBuffTime > 0 ? m_NormalAttackSpeedBuffValue : 0;
    // A potion of 20, a buff of 0.5 and card level 30 give 1 + 0.2 + 0.5 + 0.3 = 2. A negative
    // potion counts as 0.
    return 1 + std::max(m_StageASPotion, 0.f) / 100 + buff + 0.01f * CardLevel(Card::BaseAttackSpeed);
}

void MyCharManager::UpdateMoveSpeed()
{
    const int skin = User().m_SelectedCharIndex;
    const float own = skin == Skin::Swift ? 1.2f : skin == Skin::Swifter ? 1.5f : 1;
    const float buff = m_MoveBuffTime > 0 ? m_MoveBuffValue : 0;
    // The shares add up before they scale the stat: 1.2 for Swift, a buff of 0.5 and card level
    // 100 give 1.8 times m_CurMoveSpeed.
    m_MoveSpeed = (own + buff + 0.001f * CardLevel(Card::BaseMoveSpeed)) * m_Stat->m_CurMoveSpeed;
}

void MyCharManager::SearchNearTarget()
{
    // A living target is kept even when another monster comes nearer, so the base does not swing
    // between the two.
    if (!m_CurTarget || m_CurTarget->isDie())
        NewSearchNearTarget();
}

void MyCharManager::NewSearchNearTarget()
{
    const StageType type = Main::m_StageManager->m_StageType;
    if (type == StageType::PvP || type == StageType::TotalPvP)
        return;

    // If nobody is found the old target stays, so m_CurTarget may still be a dead monster;
    // NormalAttack checks isAlive for that reason.
    if (auto* nearest = Main::m_EnemyManager->SearchNearTarget(GetNode(), EnemyManager::kWholeField))
    {
        m_CurTarget = nearest;
        Main::m_MonsterHPBar->Init(nearest);
    }
}

void MyCharManager::AddDamage(double _Damage, bool _isSkillAttack, MonsterCharManager* _Attacker)
{
    if (!IsPlaying())
        return;
    // Comes before the shields, so a hit that they stop is returned all the same: at 0.5, a hit of
    // 100 sends back 50.
    if (m_DamageReturnTime > 0 && _Attacker)
        _Attacker->TakeHit({.damage = _Damage * m_DamageReturnValue}, Position());

    // The guard is asked before the HP shield, which therefore loses nothing while the guard
    // lasts.
    if (m_ShieldBuffTime > 0)
    {
        m_DamageTextManager->AddDamageText("Guard");
        return;
    }
    if (m_CurShieldHP > 0)
    {
        AbsorbWithShield(_Damage);
        return;
    }

    UserData& user = User();
    Main::m_SFXManager->Play3DSound(Position(), "playerhit");
    // Only hits that get through to the HP come this far, so neither the greatest hit nor the
    // count includes one that a shield stopped.
    user.m_MGD = std::max(user.m_MGD, _Damage);
    ++user.m_DMC;
    m_Stat->AddHP(-_Damage);
    m_StruckEffects.Play(_isSkillAttack, _Attacker);
    m_DamageTextManager->AddDamageText(_Damage, false);
    // An exact test, which relies on AddHP stopping at 0 and not below it.
    if (m_Stat->m_CurHP == 0)
        Fall();
}

void MyCharManager::AbsorbWithShield(double damage)
{
    // A hit is not shared with the HP: 50 against a shield of 10 empties the shield, and the other
    // 40 are lost.
    m_CurShieldHP = std::max(0.0, m_CurShieldHP - damage);
    m_HPShieldBar->SetValue(m_CurShieldHP / m_MaxShieldHP);
    m_HPShieldBar->SetActive(m_CurShieldHP > 0);
    m_HPShieldEffect->SetActive(m_CurShieldHP > 0);
}

void MyCharManager::Fall()
{
    m_isDie = true;
    StageManager& stage = *Main::m_StageManager;
    // The returned damage of this very hit may have won the fight.
    if (const auto next = StateAfterFall(stage.m_StageType); next && IsPlaying())
        stage.SetState(*next);
}

void MyCharManager::AddHP(double _AddHP)
{
    if (!IsPlaying())
        return;
    m_Stat->AddHP(_AddHP);
    m_DamageTextManager->AddHPText(Format("+{0:N0}", CommonFuctions::GetMoneyStringDamage(_AddHP)));
}

void MyCharManager::ShowHealEffect()
{
    m_HealEffect->Restart();
}

void MyCharManager::ShowAttackRangeMark(float _Range, float _ShowTime)
{
    m_AttackRangeMark->SetScale(_Range);
    m_AttackRangeMark->Restart();
    Tween::DelayedCall(GetNode(), _ShowTime, [this] { DisableAttackRangeMark(); });
}

void MyCharManager::DisableAttackRangeMark()
{
    m_AttackRangeMark->SetActive(false);
}

void MyCharManager::ShowSkillTalkBox(const SkillTable* _pSKT)
{
    m_SkillNameLabel->Compose([name = _pSKT->m_Name] { return Format("{0}!", name.Current()); });
    m_SkillNameRoot->SetActive(true);
    // Drops the hide still pending from the last skill. Without this, a name shown 1.5 seconds
    // after another would vanish after half a second.
    Tween::Cancel(*m_SkillNameRoot);
    Tween::DelayedCall(*m_SkillNameRoot, kSkillNameSeconds, [this] { HideCharSkillTalk(); });
}

void MyCharManager::HideCharSkillTalk()
{
    m_SkillNameRoot->SetActive(false);
}

void MyCharManager::UpdateMyTurStatUI()
{
    StageManager& stage = *Main::m_StageManager;
    ShowMessage(*m_LevelLabel, Msg::AttackAndHP, CommonFuctions::GetMoneyStringDamage(stage.GetBaseATK()),
                CommonFuctions::GetMoneyStringDamage(stage.GetBaseHP()));
}

void MyCharManager::Revival()
{
    m_CurTarget = nullptr;
    m_isAttacking = m_SkillCastingNoMove = m_SkillCastingNoDirChange = false;
    m_RunOnce = m_IdleOnce = true;
    m_AttackEndTime = 0;
    m_AbnormalRoot->DestroyChildren();
    // The stage load has cancelled the call that would have hidden it.
    DisableAttackRangeMark();

    m_Stat->CalcuateCharStat();
    m_Stat->ResetStatValue();
    Main::m_MyHPBar->UpdateHPBar();
    Main::m_MyHPBar->UpdateMPGauge();
    Main::m_MyStageSkillManager->Reset();
    m_HPBar->SetValue(1);
}

void MyCharManager::SpawnMyChar(std::string_view)
{
    m_ModelingRoot->DestroyChildren();
}

void MyCharManager::SetAttackAni()
{
    NextAttackAnimation(iLastAttackIndex);
    m_AttackAni = true;
}

void MyCharManager::NormalAttack()
{
    // ClaimAttackMoment comes before the target checks, so a call can claim the moment and still
    // start no attack.
    if (m_isAttacking || !ClaimAttackMoment(m_fLastAttackTime) || !m_CurTarget || !m_CurTarget->m_Stat->isAlive())
        return;
    m_Stat->m_LastAttackTime = Time::Now();
    SetAttackAni();
}

void MyCharManager::AttackEvent()
{
    if (m_isAttacking)
        return;

    DelayAttack();
    // Without a skin change the index is -1, which gives 0. Indices 0 to 2 give 1 to 3 extra
    // shots, and from 3 on there are none.
    const int extraHits = m_SkinChaneIndex < kMostSkinHits ? m_SkinChaneIndex + 1 : 0;
    for (int i = 0; i < extraHits; ++i)
    {
        NewSearchNearTarget();
        DelayAttack();
    }
}

void MyCharManager::DelayAttack()
{
    m_DashEffect->Restart();
    m_FireEffectObj->Restart();
    // Kept in a local so that the damage and the push reach the same monster, whatever happens to
    // m_CurTarget meanwhile.
    MonsterCharManager* target = m_CurTarget;
    if (!target)
        return;

    Face(target->Position().x - Position().x);
    const double attack = m_Stat->GetRealAttackStr();
    double damage = m_NormalAttackBuffTime > 0 ? attack * (1 + m_NormalAttackBuffValue) : attack;
    if (m_MakeTornadoBuffTime > 0 && static_cast<float>(Random::Range(0, 100)) < m_MakeTornadoBuffValue)
        MakeTornado();
    const bool isCritical = m_Stat->isCritical();
    // The critical share comes from the plain attack, not the buffed one: an attack of 100, a buff
    // of 0.5 and an m_CriDam of 150 make 150 + 150 = 300.
    if (isCritical)
        damage += attack * m_Stat->m_CriDam / 100;
    target->AddDamage(damage, isCritical ? "hit-outer-2" : "hit-line-2", "playershot", isCritical);

    if (m_NormalAttackHitInBuffTime > 0)
        target->HitInDistance(Position());
    else
        target->HitBack(Position(), 0);
    m_AttackEndTime = Time::Now();
    if (m_EnemyHItBackTime > 0)
        Tween::DelayedCall(GetNode(), kRetargetSeconds, [this] { NewSearchNearTarget(); });
}

void MyCharManager::MakeTornado()
{
    constexpr double kAttackShare = 0.1;
    constexpr float kLifeSeconds = 10;
    constexpr float kSpeed = 12;
    Tornado& tornado = m_TornadoPrefab.Instantiate(*Main::m_StageManager->m_StageAbnormalRoot, Position());
    tornado.SetData(m_Stat->GetRealAttackStr() * kAttackShare, kLifeSeconds, kSpeed);
}

void MyCharManager::CalculateBP()
{
    // An attack of 200 and an interval of 0.5 give 400; an m_CriDam of 50 and an m_CriPer of 20
    // then add a tenth, for 440. The interval must not be 0.
    const double perSecond = m_Stat->GetRealAttackStr() / m_Stat->m_CurAttackInterval;
    m_CalcuateBP = perSecond + perSecond * (m_Stat->m_CriDam / 100 * m_Stat->m_CriPer / 100);
}

void MyCharManager::CalculateElement()
{
    // The base has no element, so no monster's gives it a bonus.
    m_CalcuateElementPoint = 0;
}

void MyCharManager::JoyStickMove()
{
    const Vec2 stick = Main::m_StageWindow->m_Joystick->position;
    if (stick.x == 0 || stick.y == 0)
    {
        // The exchange lets the new search happen once when the stick is let go, not on each idle
        // call.
        if (std::exchange(m_isActiveJoystick, false))
            NewSearchNearTarget();
        return;
    }

    m_isActiveJoystick = true;
    UpdateMoveSpeed();
    // m_MoveSpeed counts units a call, so the time scale comes in but the frame's length does not.
    const float step = m_MoveSpeed * Time::Scale();
    Main::m_MissionManager->AddMissionCnt(kWalkMission, static_cast<int>(step));
    Main::m_QuestWindow->AddQuestCnt(kWalkMission, static_cast<int>(step));

    Face(m_AttackAni && m_CurTarget ? m_CurTarget->Position().x - Position().x : stick.x);

    // Saved before the move, so that OnCollision can put the base back where it stood before it
    // ran into something.
    m_LastInPos = Position();
    m_vMoveDir = Normalized(stick);
    // Uses the stick itself and not m_vMoveDir, so a stick pushed half as far walks half as fast.
    GetNode().SetPosition(OnGround(Position() + stick * step));
}

void MyCharManager::Face(float towardsX)
{
    m_ModelingObj->SetMirrored(towardsX < 0);
    m_FireEffectRootObj->SetMirrored(towardsX < 0);
}

void MyCharManager::OnCollision(const Collision& collision)
{
    if (collision.other.Name() == "Collider" && IsPlaying())
        GetNode().SetPosition(m_LastInPos);
}
} // namespace cobalt
