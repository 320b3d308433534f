/*
 * Keeps each status as a number of seconds left, which is above zero while it lasts. The setters
 * overwrite that time and show the effect, CountStatusesDown lowers it and hides the effect at the
 * end, and code such as AddDamage just tests the time.
 */
#include "battle/monsters/MonsterCharManager.h"

#include "battle/effects/Countdown.h"
#include "engine/render/SpriteRenderer.h"

namespace cobalt
{
namespace
{
// Times don't add up: a new 2 seconds on a status with 5 left leaves 2.
void Begin(float& time, LazyEffect& effect, float seconds)
{
    time = seconds;
    effect.SetActive(true);
}

void CountDown(float& time, LazyEffect& effect)
{
    if (RunsOut(time))
        effect.SetActive(false);
}
} // namespace

// Freezing shows as a material on the sprites instead of an effect, so its end has to put the
// default material back.
void MonsterCharManager::Frozen(float _AddTime)
{
    m_FrozenTime = _AddTime;
    SetMaterial(m_IceMat);
}

void MonsterCharManager::SlowDown(float _AddTime)
{
    Begin(m_SlowdownTime, m_SlowDownEffect, _AddTime);
}

void MonsterCharManager::SlowAttack(float _AddTime)
{
    Begin(m_SlowAttackTime, m_SlowAttackEffect, _AddTime);
}

void MonsterCharManager::Sleep(float _AddTime)
{
    Begin(m_SleepTime, m_SleepEffect, _AddTime);
}

void MonsterCharManager::BloodDrain(float _AddTime, float _Value)
{
    Begin(m_BloodDrainTime, m_BloodDrainEffect, _AddTime);
    m_BloodDrainValue = _Value;
}

void MonsterCharManager::DamageAddPer(float _AddPer, float _AddTime)
{
    Begin(m_DamageAddTime, m_DamageAddEffect, _AddTime);
    m_DamageAddValue = _AddPer;
}

// Wakes the monster, as one that only watches would not act on it.
void MonsterCharManager::Chaos(float _AddTime)
{
    Begin(m_ChaosTime, m_ChaosEffect, _AddTime);
    m_Activate = true;
}

void MonsterCharManager::DamageFieldBuff(float _Time, float _Value)
{
    m_DamageFieldTime = _Time;
    m_DamageFieldValue = _Value;
}

void MonsterCharManager::AtkSlowFieldBuff(float _Time, float _Value)
{
    m_AtkSlowFieldTime = _Time;
    m_AtkSlowFieldValue = _Value;
}

void MonsterCharManager::CountStatusesDown()
{
    // The two field buffs have no effect to hide and run on even for a dead monster; the rest stop
    // at death.
    RunsOut(m_DamageFieldTime);
    RunsOut(m_AtkSlowFieldTime);
    if (m_isDie)
        return;

    // These wait with a monster that has not noticed its target.
    if (m_Activate)
    {
        if (RunsOut(m_FrozenTime))
            SetMaterial(m_DefaultMat);
        CountDown(m_SlowdownTime, m_SlowDownEffect);
        CountDown(m_SlowAttackTime, m_SlowAttackEffect);
        CountDown(m_BloodDrainTime, m_BloodDrainEffect);
        CountDown(m_DamageAddTime, m_DamageAddEffect);
    }
    // Sleep and chaos also run down while the monster only watches.
    CountDown(m_SleepTime, m_SleepEffect);
    if (RunsOut(m_ChaosTime))
    {
        m_ChaosEffect.SetActive(false);
        // The end of chaos drops its victim and sends the monster back to watching, so it must
        // notice a target or be hit again.
        m_ChaosTarget = nullptr;
        m_Activate = false;
    }
}

// The damage and drain values may stay, because AddDamage reads them only while their times are
// above zero.
void MonsterCharManager::ClearStatuses()
{
    m_FrozenTime = m_SlowdownTime = m_SlowAttackTime = m_SleepTime = m_BloodDrainTime = 0;
    m_ChaosTime = m_DamageFieldTime = m_DamageAddTime = m_AtkSlowFieldTime = 0;
    RemoveAbnormalEffect();
}

// Touches only what is seen; the times run on unless ClearStatuses has zeroed them.
void MonsterCharManager::RemoveAbnormalEffect()
{
    m_AbnormalRoot->DestroyChildren();
    for (LazyEffect* effect : {&m_SlowDownEffect, &m_SlowAttackEffect, &m_SleepEffect, &m_BloodDrainEffect,
                               &m_DamageAddEffect, &m_ChaosEffect})
        effect->SetActive(false);
}

void MonsterCharManager::SetMaterial(Material material)
{
    for (Renderer* renderer : m_Sorter.m_SpriteRenderer)
    {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer))
            sprite->SetMaterial(material);
    }
}
} // namespace cobalt
