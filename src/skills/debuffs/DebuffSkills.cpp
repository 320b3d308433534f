/*
 * Lays a timed status on monsters at the strike. A skill looks up its numbers by the cast's level,
 * shows itself as running, and then calls one status method on the monsters it picks: by distance
 * from the hero through ForEachNearerThan, or by rank through ForEachBoss, which does the showing
 * as well. The seconds are handed to the monsters, and nothing is kept here afterwards, so one
 * that comes near after the strike is not reached.
 */
#include "skills/debuffs/DebuffSkills.h"

#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "skills/model/ByLevel.h"

namespace cobalt
{
namespace
{
// How long the circle on the ground is asked for. It has nothing to do with how long the status
// lasts.
constexpr float kRangeMarkSeconds = 1.5f;

constexpr float kSlowRadius = 1000;
constexpr ByLevel kSlowSeconds{.levels = {5, 6, 7, 8, 10}, .otherwise = 5};
constexpr float kSlowAttackRadius = 600;
constexpr ByLevel kSlowAttackSeconds{.levels = {10, 20, 30, 40, 50}, .otherwise = 10};
constexpr float kChaosRadius = 1000;
constexpr ByLevel kChaosSeconds{.levels = {5, 6, 8, 10, 12}, .otherwise = 5};
constexpr ByLevel kFrailRadius{.levels = {300, 400, 500, 600, 700}, .otherwise = 300};
/// The mark is drawn wider than the reach above the first level.
constexpr ByLevel kFrailMarkRadius{.levels = {300, 500, 700, 800, 900}, .otherwise = 300};
constexpr ByLevel kFrailPercent{.levels = {100, 150, 200, 250, 300}, .otherwise = 100};
constexpr float kFrailSeconds = 10;
constexpr float kDrainRadius = 700;
constexpr ByLevel kDrainSeconds{.levels = {10, 15, 20, 25, 30}, .otherwise = 10};
constexpr float kDrainShare = 0.1f;
// Outside the five levels the reach drops to 100, far below the 500 of level 1.
constexpr ByLevel kSleepRadius{.levels = {500, 600, 700, 800, 900}, .otherwise = 100};
constexpr float kSleepSeconds = 10;
constexpr ByLevel kBossSeconds{.levels = {20, 30, 40, 50, 60}, .otherwise = 1};

MyCharManager& Hero()
{
    return *Main::m_MyCharManager;
}

/// Calls `visit(monster)` for each living monster nearer to the hero than `radius`: one on the circle is left out.
template <class Visit>
void ForEachNearerThan(float radius, Visit&& visit)
{
    // Read once, so that all monsters of one strike are measured from the same point.
    const Vec2 hero = Hero().Position();
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        if (Distance(monster.Position(), hero) < radius)
            visit(monster);
    });
}

/// Calls `visit(monster)` for each living sub-boss and boss; the cast shows as running from the first on, and lists
/// itself in the HUD once. With none, nothing is shown.
template <class Visit>
void ForEachBoss(const SkillCast& cast, Visit&& visit)
{
    const float seconds = kBossSeconds.At(cast.Level());
    bool first = true;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        if (monster.m_isBoss == MonsterRank::Normal)
            return;
        // The exchange hands over true and leaves false behind, so three bosses give true, false,
        // false. Passing true each time would list the cast again for every boss.
        cast.ShowAsRunning(seconds, std::exchange(first, false));
        visit(monster, seconds);
    });
}
} // namespace

void Skill22::SkillAttack1()
{
    const float seconds = kSlowSeconds.At(m_Cast.Level());
    // Shown before any monster is looked for, so the cast counts as running even with nobody in
    // reach. The boss skills differ in this.
    m_Cast.ShowAsRunning(seconds, true);
    Hero().ShowAttackRangeMark(kSlowRadius, kRangeMarkSeconds);
    ForEachNearerThan(kSlowRadius, [&](MonsterCharManager& monster) { monster.SlowDown(seconds); });
}

void Skill23::SkillAttack1()
{
    const float seconds = kSlowAttackSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds, true);
    ForEachNearerThan(kSlowAttackRadius, [&](MonsterCharManager& monster) { monster.SlowAttack(seconds); });
}

void Skill24::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"chaos"});
    // Drawn at the press with the radius that the strike uses later. The monsters are picked only
    // at the strike, from where they stand by then.
    Hero().ShowAttackRangeMark(kChaosRadius, kRangeMarkSeconds);
    StartTask(MainSkill());
}

void Skill24::SkillAttack1()
{
    const float seconds = kChaosSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds);
    ForEachNearerThan(kChaosRadius, [&](MonsterCharManager& monster) { monster.Chaos(seconds); });
}

void Skill30::UseSkill()
{
    PressWithAura(*this);
    // Takes its radius from the mark's own table, not from the reach. At level 3 the circle is 700
    // wide from the centre while the status reaches 500, so a monster at 600 stands inside it
    // untouched.
    Hero().ShowAttackRangeMark(kFrailMarkRadius.At(m_Cast.Level()), kRangeMarkSeconds);
}

void Skill30::SkillAttack1()
{
    const int level = m_Cast.Level();
    const float percent = kFrailPercent.At(level);
    m_Cast.ShowAsRunning(kFrailSeconds, true);
    // At level 2 this gives 150 percent for 10 seconds to the monsters nearer than 400.
    ForEachNearerThan(kFrailRadius.At(level),
                      [&](MonsterCharManager& monster) { monster.DamageAddPer(percent, kFrailSeconds); });
}

void Skill31::SkillAttack1()
{
    Hero().ShowAttackRangeMark(kDrainRadius, kRangeMarkSeconds);
    const float seconds = kDrainSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds, true);
    // Only the time grows with the level, 25 seconds at level 4; the share stays 0.1.
    ForEachNearerThan(kDrainRadius, [&](MonsterCharManager& monster) { monster.BloodDrain(seconds, kDrainShare); });
}

void Skill32::UseSkill()
{
    PressWithAura(*this);
    Hero().ShowAttackRangeMark(kSleepRadius.At(m_Cast.Level()), kRangeMarkSeconds);
}

void Skill32::SkillAttack1()
{
    // The hero may have no casting effect; the sleep is laid all the same.
    if (Node* casting = Hero().m_SkillCastingEffect)
        casting->Restart();
    m_Cast.ShowAsRunning(kSleepSeconds, true);
    // The same table as the mark of the press, so circle and reach agree: 600 at level 2.
    ForEachNearerThan(kSleepRadius.At(m_Cast.Level()),
                      [](MonsterCharManager& monster) { monster.Sleep(kSleepSeconds); });
}

void Skill48::SkillAttack1()
{
    // There is no distance test here. The seconds come from ForEachBoss, so the slowing is given
    // the same time as the cast shows.
    ForEachBoss(m_Cast, [](MonsterCharManager& boss, float seconds) { boss.SlowDown(seconds); });
}

void Skill49::SkillAttack1()
{
    ForEachBoss(m_Cast, [](MonsterCharManager& boss, float seconds) { boss.SlowAttack(seconds); });
}
} // namespace cobalt
