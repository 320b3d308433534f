/*
 * Carries out the strike steps of the skills that strengthen the hero. Each reads its level when
 * it strikes, looks up time or strength in the tables here and calls a buff on the hero. Simple
 * timed buffs go through RunHeroBuff, while those that show a different time, set several buffs or
 * have no time call the hero directly.
 */
#include "skills/buffs/HeroBuffSkills.h"

#include "battle/base/MyCharManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "skills/model/ByLevel.h"

namespace cobalt
{
namespace
{
MyCharManager& Hero()
{
    return *Main::m_MyCharManager;
}

// The fallback for other levels is 1 second, shorter than the 6 of level 1.
constexpr ByLevel kShieldSeconds{.levels = {6, 12, 18, 24, 30}, .otherwise = 1};
/// Of the haste and the range auras.
constexpr ByLevel kAuraSeconds{.levels = {20, 30, 40, 80, 160}, .otherwise = 10};
constexpr ByLevel kRushSeconds{.levels = {5, 10, 15, 20, 30}, .otherwise = 5};

// Here the fallback equals the top level's value, not the first's.
constexpr ByLevel kSprint{.levels = {0.5f, 0.7f, 1, 1.5f, 2}, .otherwise = 2};
constexpr ByLevel kShieldShareOfHP{.levels = {0.3f, 0.5f, 0.7f, 0.8f, 1}};
constexpr ByLevel kReturnFactor{.levels = {2, 3, 4, 5, 10}, .otherwise = 2};
constexpr ByLevel kPower{.levels = {10, 20, 30, 50, 100}, .otherwise = 2};
constexpr ByLevel kPullReach{.levels = {0.2f, 0.5f, 1, 2, 3}, .otherwise = 0.2f};
// There is no fallback: outside the listed levels no value comes back and the buff is not started.
constexpr OnlyAtLevels kKnockBack{.levels = {2, 3, 4, 6, 8}};

constexpr float kSprintSeconds = 10;
constexpr float kReturnSeconds = 20;
/// The damage return shows half of its time as running.
constexpr float kReturnShownSeconds = 10;
constexpr float kPowerSeconds = 20;
constexpr float kPullSeconds = 10;
constexpr float kKnockBackSeconds = 10;
/// The knock-back shows three times its time as running, on the bar button only.
constexpr float kKnockBackShownSeconds = 30;
constexpr float kFieldSeconds = 10;
constexpr float kFieldValue = 2;
} // namespace

void Skill15::SkillAttack1()
{
    // The time is fixed and only the value grows: level 3 gives 1 for 10 seconds.
    RunHeroBuff(m_Cast, &MyCharManager::MoveBuff, kSprintSeconds, kSprint.At(m_Cast.Level()), true);
}

void Skill17::SkillAttack1()
{
    const float seconds = kShieldSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds, true);
    Hero().ShieldBuff(seconds);
}

void Skill26::SkillAttack1()
{
    MyCharManager& hero = Hero();
    // The shield is sized from maximum HP, not current HP: 1000 at level 2 gives 500. No time is
    // passed, so nothing is shown as running.
    hero.HPShieldBuff(hero.m_Stat->m_MaxHP * kShieldShareOfHP.At(m_Cast.Level()));
}

void Skill35::SkillAttack1()
{
    m_Cast.ShowAsRunning(kReturnShownSeconds, true);
    Hero().DamageReturnBuff(kReturnSeconds, kReturnFactor.At(m_Cast.Level()));
}

void Skill56::SkillAttack1()
{
    // The level sets only the time, such as 40 seconds at level 3; the value stays 2.
    RunHeroBuff(m_Cast, &MyCharManager::NormalAttackSpeedBuff, kAuraSeconds.At(m_Cast.Level()), 2, false);
}

void Skill57::SkillAttack1()
{
    // The same buff and times as Skill56, with 3 in place of 2.
    RunHeroBuff(m_Cast, &MyCharManager::NormalAttackSpeedBuff, kAuraSeconds.At(m_Cast.Level()), 3, false);
}

void Skill60::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::NormalAttackBuff, kPowerSeconds, kPower.At(m_Cast.Level()), false);
}

void Skill62::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::NormalAttackRangeBuff, kAuraSeconds.At(m_Cast.Level()), 3, false);
}

void Skill63::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::NormalAttackRangeBuff, kAuraSeconds.At(m_Cast.Level()), 4, false);
}

void Skill68::SkillAttack1()
{
    m_Cast.ShowAsRunning(kPullSeconds, true);
    MyCharManager& hero = Hero();
    // The pull has its own timer on the hero, set to the same 10 seconds as the range buff that
    // goes with it.
    hero.m_NormalAttackHitInBuffTime = kPullSeconds;
    hero.NormalAttackRangeBuff(kPullSeconds, kPullReach.At(m_Cast.Level()));
}

void Skill69::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("SFX_FireMagic_02");
    // Without a factor the hero gets no buff, though the sound has played and the running time
    // below is still shown.
    if (const auto factor = kKnockBack.At(m_Cast.Level()))
        Hero().EnemyHItBackBuff(kKnockBackSeconds, *factor);
    m_Cast.ShowAsRunning(kKnockBackShownSeconds);
}

void Skill77::SkillAttack1()
{
    // One time serves the display and all three buffs, so they are started with equal lengths: 15
    // seconds at level 3. The strengths do not depend on the level.
    const float seconds = kRushSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds, true);
    MyCharManager& hero = Hero();
    hero.MoveBuff(seconds, 2);
    hero.NormalAttackSpeedBuff(seconds, 5);
    hero.NormalAttackBuff(seconds, 2);
}

void Skill79::SkillAttack1()
{
    RunHeroBuff(m_Cast, &MyCharManager::FieldAttackBuff, kFieldSeconds, kFieldValue, false);
}
} // namespace cobalt
