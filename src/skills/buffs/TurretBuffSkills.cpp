#include "skills/buffs/TurretBuffSkills.h"

#include "battle/base/MyCharManager.h"
#include "core/Main.h"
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
    m_Cast.ShowAsRunning(kHasteSeconds, true);
    Main::m_MyCharManager->TurretAttackSpeedBuff(kHasteSeconds, kTurretHaste.At(m_Cast.Level()));
}

void Skill58::SkillAttack1()
{
    m_Cast.ShowAsRunning(kPowerSeconds, true);
    Main::m_MyCharManager->TurretAttackBuff(kPowerSeconds, kTurretPower.At(m_Cast.Level()));
}

void Skill59::SkillAttack1()
{
    m_Cast.ShowAsRunning(kBurstSeconds, true);
    Main::m_MyCharManager->TurretAttackBuff(kBurstSeconds, kTurretBurst.At(m_Cast.Level()));
}

void Skill61::SkillAttack1()
{
    const float seconds = kReachSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds, true);
    Main::m_MyCharManager->TurretAttackRangeBuff(seconds, kTurretReach);
}
} // namespace cobalt
