/*
 * Starts, counts down and clears the base's buffs. A timed buff is a remaining time, mostly paired
 * with a value, and readers such as AttackSpeedFactor test the time before they use the value.
 * Starting a buff overwrites what was left of it. CountBuffsDown, which Update calls only while
 * the stage is playing, lowers the times and hides the effects. The HP shield and the attack
 * potions have no time of their own.
 */
#include "battle/base/MyCharManager.h"

#include "battle/effects/Countdown.h"
#include "battle/hud/StageWindow.h"
#include "core/Main.h"
#include "engine/widgets/ProgressBar.h"

#include <array>

namespace cobalt
{
namespace
{
constexpr std::array<std::string_view, 3> kSkinModels{"achr_archer_12", "achr_archer_25", "achr_archer_28"};

// A buff started again is replaced, not extended: 5 seconds given while 8 remain leave 5.
void Begin(float& time, float& value, float seconds, float amount, Node* effect = nullptr)
{
    time = seconds;
    value = amount;
    if (effect)
        effect->SetActive(true);
}

// Hides only the effect; the value stays behind, which is why a reader must look at the time
// first.
void CountDown(float& time, Node& effect)
{
    if (RunsOut(time))
        effect.SetActive(false);
}
} // namespace

void MyCharManager::NormalAttackBuff(float _Time, float _Value)
{
    Begin(m_NormalAttackBuffTime, m_NormalAttackBuffValue, _Time, _Value, m_NormalAttackBuffEffect);
}

void MyCharManager::NormalAttackSpeedBuff(float _Time, float _Value)
{
    Begin(m_NormalAttackSpeedBuffTime, m_NormalAttackSpeedBuffValue, _Time, _Value, m_NormalAttackSpeedBuffEffect);
}

void MyCharManager::NormalAttackRangeBuff(float _Time, float _Value)
{
    Begin(m_NormalAttackRangeBuffTime, m_NormalAttackRangeBuffValue, _Time, _Value, m_NormalAttackRangeBuffEffect);
}

void MyCharManager::TurretAttackBuff(float _Time, float _Value)
{
    Begin(m_TurretAttackBuffTime, m_TurretAttackBuffValue, _Time, _Value);
}

void MyCharManager::TurretAttackSpeedBuff(float _Time, float _Value)
{
    Begin(m_TurretAttackSpeedBuffTime, m_TurretAttackSpeedBuffValue, _Time, _Value);
}

void MyCharManager::TurretAttackRangeBuff(float _Time, float _Value)
{
    Begin(m_TurretAttackRangeBuffTime, m_TurretAttackRangeBuffValue, _Time, _Value);
}

// There is no value, because AddDamage turns the whole hit away while the time lasts.
void MyCharManager::ShieldBuff(float _Time)
{
    m_ShieldBuffTime = _Time;
    m_ShieldEffect->SetActive(true);
}

void MyCharManager::MoveBuff(float _Time, float _Value)
{
    Begin(m_MoveBuffTime, m_MoveBuffValue, _Time, _Value, m_MoveBuffEffect);
}

void MyCharManager::AllyBuff(float _Time, int)
{
    m_AllyBuffTime = _Time;
}

void MyCharManager::FieldAttackBuff(float _Time, float _Value)
{
    Begin(m_FieldAttackBuffTime, m_FieldAttackBuffValue, _Time, _Value, m_FieldAttackBuffEffect);
}

void MyCharManager::DamageReturnBuff(float _Time, float _fValue)
{
    Begin(m_DamageReturnTime, m_DamageReturnValue, _Time, _fValue, m_DamageReturnEffect);
}

// A plain switch, whose second argument is ignored: DelayAttack asks only whether the time is
// above 0, and then calls HitInDistance instead of HitBack.
void MyCharManager::NormalAttackHitInBuff(float _Time, float)
{
    m_NormalAttackHitInBuffTime = _Time;
}

void MyCharManager::ChangeSkinBuff(float _Time, int _SkinIndex)
{
    m_SkinChangeTime = _Time;
    // AttackEvent reads this index for its extra shots, so that 1 gives two more. Time and index
    // are set even if the index lies outside the table below.
    m_SkinChaneIndex = _SkinIndex;
    if (_SkinIndex >= 0 && _SkinIndex < std::ssize(kSkinModels))
        SpawnMyChar(kSkinModels[_SkinIndex]);
}

// The value is a chance in percent, which DelayAttack rolls against for each shot that has a
// target.
void MyCharManager::MakeTornadoBuff(float _Time, float _Percent)
{
    Begin(m_MakeTornadoBuffTime, m_MakeTornadoBuffValue, _Time, _Percent);
}

void MyCharManager::EnemyHItBackBuff(float _Time, float _Value)
{
    Begin(m_EnemyHItBackTime, m_EnemyHItBackValue, _Time, _Value);
    Main::m_StageWindow->ShowRain(true);
}

void MyCharManager::HPShieldBuff(double _HP)
{
    // The maximum is kept as the divisor for the bar in AbsorbWithShield. No timer ends this
    // shield; it goes when hits have used it up or ResetBuff clears it.
    m_CurShieldHP = m_MaxShieldHP = _HP;
    m_HPShieldEffect->SetActive(true);
    m_HPShieldBar->SetValue(1);
    m_HPShieldBar->SetActive(true);
}

void MyCharManager::ATKPotionBuff(double _Value)
{
    // Potions add up, unlike the timed buffs: two of 10 make 20.
    m_AtKPotionValue += _Value;
    Main::m_StageWindow->UpdateATKBuffLabel();
}

void MyCharManager::CountBuffsDown()
{
    CountDown(m_NormalAttackBuffTime, *m_NormalAttackBuffEffect);
    CountDown(m_NormalAttackSpeedBuffTime, *m_NormalAttackSpeedBuffEffect);
    CountDown(m_NormalAttackRangeBuffTime, *m_NormalAttackRangeBuffEffect);
    UpdateTurretBuff();
    CountDown(m_ShieldBuffTime, *m_ShieldEffect);
    CountDown(m_MoveBuffTime, *m_MoveBuffEffect);
    RunsOut(m_AllyBuffTime);
    CountDown(m_FieldAttackBuffTime, *m_FieldAttackBuffEffect);
    CountDown(m_DamageReturnTime, *m_DamageReturnEffect);
    RunsOut(m_NormalAttackHitInBuffTime);
    if (RunsOut(m_SkinChangeTime))
    {
        m_SkinChaneIndex = -1;
        SpawnMyChar("");
    }
    if (RunsOut(m_MakeTornadoBuffTime))
        m_MakeTornadoBuffValue = 0;
    if (RunsOut(m_EnemyHItBackTime))
        Main::m_StageWindow->ShowRain(false);
}

void MyCharManager::UpdateTurretBuff()
{
    // The turret buffs have no effect node to hide, so their times simply fall, on past 0. A
    // reader has to ask whether a time is above 0, not whether it equals 0.
    for (float* time : {&m_TurretAttackBuffTime, &m_TurretAttackSpeedBuffTime, &m_TurretAttackRangeBuffTime})
        *time -= Time::Delta();
}

void MyCharManager::ResetBuff()
{
    m_RunOnce = m_IdleOnce = true;
    m_isAttacking = false;
    m_FieldATKPercent = 0.1f;
    m_StageMovePotion = m_StageATKPotion = m_StageASPotion = 0;
    m_AtKPotionValue = m_CurShieldHP = 0;

    m_NormalAttackBuffTime = m_NormalAttackBuffValue = 0;
    m_NormalAttackSpeedBuffTime = m_NormalAttackSpeedBuffValue = 0;
    m_NormalAttackRangeBuffTime = m_NormalAttackRangeBuffValue = 0;
    m_TurretAttackBuffTime = m_TurretAttackBuffValue = 0;
    m_TurretAttackSpeedBuffTime = m_TurretAttackSpeedBuffValue = 0;
    m_TurretAttackRangeBuffTime = m_TurretAttackRangeBuffValue = 0;
    m_MoveBuffTime = m_MoveBuffValue = 0;
    m_ShieldBuffTime = m_AllyBuffTime = m_NormalAttackHitInBuffTime = m_SkinChangeTime = m_EnemyHItBackTime = 0;
    m_AllyBuffLimitMode = 0;
    m_SkinChaneIndex = -1;
    m_EnemyHItBackValue = 1;

    // The times were zeroed directly, so the effects that go with them have to be hidden here as
    // well.
    for (Node* effect : {m_NormalAttackBuffEffect, m_NormalAttackSpeedBuffEffect, m_NormalAttackRangeBuffEffect,
                         m_ShieldEffect, m_MoveBuffEffect, m_HPShieldEffect})
        effect->SetActive(false);
    m_HPShieldBar->SetActive(false);
    m_StruckEffects.Hide();
    Main::m_StageWindow->UpdateATKBuffLabel();
}
} // namespace cobalt
