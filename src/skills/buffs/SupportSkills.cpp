/*
 * Mends the hero, adds to its MP or sets the time of the allies' buff, all at the strike. An
 * amount comes from a table by the cast's level or from a constant, and goes straight to the one
 * hero that Main holds.
 */
#include "skills/buffs/SupportSkills.h"

#include "battle/base/MyCharManager.h"
#include "core/Main.h"
#include "skills/model/ByLevel.h"

namespace cobalt
{
namespace
{
/// Percent of the hero's maximum HP.
constexpr ByLevel kHealPercent{.levels = {20, 30, 40, 50, 60}, .otherwise = 5};
constexpr double kSmallHealPercent = 10;
constexpr ByLevel kMP{.levels = {200, 400, 600, 800, 1000}, .otherwise = 100};
constexpr ByLevel kAllySeconds{.levels = {5, 7, 10, 15, 20}, .otherwise = 5};
constexpr float kShortAllySeconds = 10;

/// Heals that many hundredths of the hero's maximum HP, as it is at the strike.
void HealPercent(double percent)
{
    MyCharManager& hero = *Main::m_MyCharManager;
    // With a maximum of 5000 HP and 30 percent, this adds 50 * 30 = 1500.
    hero.AddHP(hero.m_Stat->m_MaxHP / 100 * percent);
}
} // namespace

void Skill20::SkillAttack1()
{
    HealPercent(kHealPercent.At(m_Cast.Level()));
}

void Skill81::SkillAttack1()
{
    HealPercent(kSmallHealPercent);
}

void Skill78::SkillAttack1()
{
    Main::m_MyCharManager->m_Stat->AddMP(kMP.At(m_Cast.Level()));
}

void Skill43::SkillAttack1()
{
    const float seconds = kAllySeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds, true);
    // Assigned, not added: the latest cast of this skill or Skill80 sets the time, even to a
    // shorter one.
    Main::m_MyCharManager->m_AllyBuffTime = seconds;
}

void Skill80::SkillAttack1()
{
    m_Cast.ShowAsRunning(kShortAllySeconds);
    Main::m_MyCharManager->m_AllyBuffTime = kShortAllySeconds;
}
} // namespace cobalt
