/*
 * Drops attack and healing potions on the floor and poisons one chosen monster. Each press begins
 * the cast with an aura sound and starts a timeline, whose strike step asks the enemy manager for
 * a target. Without a living monster nothing is laid. Values by level come from tables that may
 * hold none for a level, and then the object is still created but SetData is not called on it.
 */
#include "skills/area/PotionSkills.h"

#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/tables/BattleTables.h"
#include "skills/effects/DamageOverTime.h"
#include "skills/effects/Potions.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
// At yields an optional here, unlike ByLevel with its fallback, so callers must test the result
// before they use it.
constexpr OnlyAtLevels kAttackBonus{.levels = {2, 3, 4, 5, 10}};
constexpr OnlyAtLevels kHealShare{.levels = {10, 15, 20, 30, 40}};
constexpr OnlyAtLevels kPoisonFactor{.levels = {1, 2, 3, 4, 5}};
constexpr float kHealShownSeconds = 10;
constexpr float kPoisonShownSeconds = 60;

/// The three gather, strike and hand back at the same moments; the effect only ends the casting glow.
template <class Skill>
constexpr std::initializer_list<CastStep<Skill>> kDropTimeline = {
    {35, &Skill::StartSkillEffect}, {35, &Skill::SkillAttack1}, {55, &Skill::SkillAttackEnd}};

/// Somewhere in the square in which the floor's monsters spawn.
Vec2 AnywhereOnTheFloor()
{
    const StageTable* floor = Main::m_StageManager->m_pSST;
    // With no floor row the range is 0, which stands in for the missing square.
    return RandomSpread(floor ? floor->m_iMobSpawnRange : 0);
}

/// Drops a pick-up when any monster lives, and sets it up at the regular levels.
template <class Potion>
void DropPotion(const Prefab<Potion>& prefab, const OnlyAtLevels& values, int level)
{
    // The search serves only as a test that some monster lives; the one it finds has no bearing on
    // where the potion lands.
    if (!Main::m_EnemyManager->SearchBossTarget())
        return;
    Potion& potion = LayAt(prefab, AnywhereOnTheFloor());
    if (const auto value = values.At(level))
        potion.SetData(*value);
}
} // namespace

void Skill45::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    StartTask(MainSkill());
}

// Defined here rather than in the header because the timeline it passes is local to this file.
Task Skill45::MainSkill()
{
    return m_Cast.Timeline(*this, kDropTimeline<Skill45>);
}

void Skill45::StartSkillEffect()
{
    m_Cast.HideCastingEffect();
}

void Skill45::SkillAttack1()
{
    DropPotion(m_ATKPotionPrefab, kAttackBonus, m_Cast.Level());
}

void Skill46::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    StartTask(MainSkill());
}

Task Skill46::MainSkill()
{
    return m_Cast.Timeline(*this, kDropTimeline<Skill46>);
}

void Skill46::StartSkillEffect()
{
    m_Cast.HideCastingEffect();
}

void Skill46::SkillAttack1()
{
    // The running time is set before the drop, so it shows whether or not a monster lives to allow
    // one.
    m_Cast.ShowAsRunning(kHealShownSeconds);
    DropPotion(m_HPPotionPrefab, kHealShare, m_Cast.Level());
}

void Skill47::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    StartTask(MainSkill());
}

Task Skill47::MainSkill()
{
    return m_Cast.Timeline(*this, kDropTimeline<Skill47>);
}

void Skill47::StartSkillEffect()
{
    m_Cast.HideCastingEffect();
}

void Skill47::SkillAttack1()
{
    m_Cast.ShowAsRunning(kPoisonShownSeconds, true);
    MonsterCharManager* victim = Main::m_EnemyManager->SearchBossTarget();
    if (!victim)
        return;
    // The effect is made under the victim's own node, so the victim must be known to exist first.
    PoisonDamage& poison = m_PoisonDamagePrefab.Instantiate(*victim->m_AbnormalRoot);
    if (const auto factor = kPoisonFactor.At(m_Cast.Level()))
        poison.SetData(victim, SkillCast::Damage(*factor));
}
} // namespace cobalt
