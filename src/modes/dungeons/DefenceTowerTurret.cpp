/*
 * Turns a tower's gun towards a monster and strikes it at intervals, with speed, reach and damage
 * worked out from the player's tower levels at each use. The shot comes before the search, so a
 * target found in one update can be hit from the next one on.
 */
#include "modes/dungeons/DefenceTowerTurret.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/effects/Countdown.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/stage/Playing.h"
#include "core/UserData.h"

namespace cobalt
{
namespace
{
constexpr float kSecondsOffPerLevel = 0.01f;
constexpr float kRangePerLevel = 10;
constexpr double kPercentPerLevel = 10;
/// Above this attack level the hits look heavier.
constexpr int kLastPlainLevel = 500;
constexpr float kTurnRate = 10;
} // namespace

void DefenceTowerTurret::Update()
{
    if (!m_Enable)
        return;
    if (IsPlaying())
        HeronUpate();
    // The sprites are collected once, at the first depth update.
    if (!std::exchange(m_isInit, true))
        m_Sorter.Add(GetNode());
    m_Sorter.Step(GetNode().Position().y);
}

void DefenceTowerTurret::HeronUpate()
{
    if (m_pTarget && (m_pTarget->isDie() || m_pTarget->m_Index != m_TargetIndex))
        m_pTarget = nullptr;
    // IsDue stands first so that it is called even without a target. Level 20 takes 0.2 seconds
    // off the default interval of 1, leaving 0.8.
    if (IsDue(m_LeftAttackInterval, m_CurAttackInterval - kSecondsOffPerLevel * float(LevelOf(AttackSpeed))) &&
        m_pTarget)
        Shoot();

    const Vec2 place = GetNode().Position();
    if (!m_pTarget)
        m_pTarget = Main::m_EnemyManager->SearchNearTarget(place, m_Range + kRangePerLevel * float(LevelOf(Range)));
    if (!m_pTarget)
        return;

    m_TargetIndex = m_pTarget->m_Index;
    m_vDir = Normalized(m_pTarget->Position() - place);
    m_RotRoot->SetRotation(BlendRotation(m_RotRoot->Rotation(), RotationFacing(m_vDir), kTurnRate * Time::Delta()));
}

void DefenceTowerTurret::Shoot()
{
    const int level = LevelOf(Attack);
    // With the default 10 percent, level 5 gives 10 + 50 = 60 percent of the base's attack.
    const double damage =
        Main::m_MyCharManager->m_Stat->GetRealAttackStr() * (m_ATKPercent + kPercentPerLevel * level) / 100;
    m_FireEffectObj->Restart();
    m_pTarget->AddDamage(damage, level <= kLastPlainLevel ? "hit-blue-2_1" : "cristalexplo", "hometurretfire", false);
}

int DefenceTowerTurret::LevelOf(Stat stat) const
{
    // Levels lie tower after tower: for tower 2, Range is entry 2 * 5 + 2 = 12. A list too short
    // for that throws.
    return User().m_TowerLevel.at(m_ArrayIndex * kLevelsPerTower + stat);
}
} // namespace cobalt
