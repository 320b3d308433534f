/*
 * Hands the hero timed buffs for its turrets, one at each strike, by passing RunHeroBuff the
 * hero's method with the seconds and the value. Three skills fix the time and let the level choose
 * the value; Skill61 does the reverse.
 */
#include "skills/buffs/TurretBuffSkills.h"

#include "battle/base/MyCharManager.h"
#include "skills/model/ByLevel.h"

namespace cobalt
{
namespace
{
constexpr float kHasteSeconds = 20;
constexpr ByLevel kTurretHaste{.levels = {1, 1.5f, 2, 2.5f, 3}, .otherwise = 1};
constexpr float kPowerSeconds = 20;
constexpr ByLevel kTurretPower{.levels = {0.5f, 1, 1.5f, 2, 3}, .otherwise = 2};
constexpr float kBurstSeconds = 10;
constexpr ByLevel kTurretBurst{.levels = {1, 2, 3, 4, 6}, .otherwise = 2};
constexpr ByLevel kReachSeconds{.levels = {20, 40, 60, 80, 100}, .otherwise = 20};
constexpr float kTurretReach = 3;
} // namespace

void Skill55::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::TurretAttackSpeedBuff, kHasteSeconds, kTurretHaste.At(m_Cast.Level()), true);
}

void Skill58::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::TurretAttackBuff, kPowerSeconds, kTurretPower.At(m_Cast.Level()), true);
}

void Skill59::SkillAttack1()
{
    // At levels 1 to 5 this is twice Skill58's value for half its time: 6 for 10 seconds at level
    // 5, against 3 for 20.
    RunHeroBuff(m_Cast, &MyCharManager::TurretAttackBuff, kBurstSeconds, kTurretBurst.At(m_Cast.Level()), true);
}

void Skill61::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::TurretAttackRangeBuff, kReachSeconds.At(m_Cast.Level()), kTurretReach, true);
}
} // namespace cobalt
