/*
 * Holds the moment at which each field skill takes effect. `SkillAttack1` lays the field from its
 * template, looks up the numbers for the cast's level and passes them on through `SetData`; the
 * field then works by itself. The tables come in two kinds: a `ByLevel` lookup always yields a
 * number, while an `OnlyAtLevels` lookup may come back empty, and then the field is laid with its
 * template's values and `SetData` is not called. Some skills also show a running time, which is a
 * separate number from the field's own life unless both are given the same value.
 */
#include "skills/fields/FieldSkills.h"

#include "battle/base/MyCharManager.h"
#include "core/SFXManager.h"
#include "core/tables/BattleTables.h"
#include "engine/scene/Random.h"
#include "skills/effects/AreaFields.h"
#include "skills/effects/Bombs.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
/// What the running time on the bar shows; the field itself lives as long as its template says.
constexpr float kShownSeconds = 10;
// Has no value to fall back on, so its result must be tested before it is used.
constexpr OnlyAtLevels kElectricShare{.levels = {0.2f, 0.5f, 0.6f, 0.8f, 1}};

constexpr ByLevel kSwordShare{.levels = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}};
constexpr float kSwordSeconds = 10;
constexpr float kSwordRange = 600;

constexpr OnlyAtLevels kIceShare{.levels = {0.5f, 1, 1.5f, 2, 3}};
constexpr float kIceRange = 900;

/// Hundredths of the hero's greatest HP, healed at each action.
constexpr ByLevel kSpringHundredths{.levels = {1, 2, 3, 4, 5}, .otherwise = 1.5f};
constexpr float kSpringSeconds = 10;

constexpr ByLevel kBlackholeSeconds{.levels = {2, 4, 6, 8, 10}, .otherwise = 2};
constexpr float kBlackholeRange = 600;

constexpr OnlyAtLevels kTimeBombShare{.levels = {2, 3, 4, 5, 6}};

constexpr ByLevel kPulseShare{.levels = {5, 5, 5, 15, 20}};
constexpr ByLevel kPulseSeconds{.levels = {9, 15, 21, 21, 21}, .otherwise = 3};

constexpr OnlyAtLevels kMeteorInnerShare{.levels = {5000, 10000, 20000, 40000, 80000}};
constexpr ByLevel kMeteorOuterShare{.levels = {10, 20, 40, 80, 160}};
constexpr float kMeteorSeconds = 10;
constexpr float kMeteorInnerRange = 100;
constexpr float kMeteorOuterRange = 300;

/// Where the aggro bomb lies across, whatever the hero's place.
constexpr float kAggroBombX = 700;
constexpr OnlyAtLevels kAggroBombRange{.levels = {500, 600, 700, 800, 900}};

constexpr OnlyAtLevels kSnowShare{.levels = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}};
constexpr float kSnowShownSeconds = 21;

/// Percent more damage taken in the field.
constexpr double kMarkedDamagePercent = 100;
constexpr ByLevel kMarkSeconds{.levels = {5, 6, 7, 8, 10}, .otherwise = 5};

constexpr ByLevel kSlowFactor{.levels = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f}, .otherwise = 2.1f};
constexpr float kSlowSeconds = 20;

constexpr OnlyAtLevels kArrowShare{.levels = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}};
constexpr float kArrowShownSeconds = 5;

void PlayCastSound()
{
    Main::m_SFXManager->PlaySound("SFX_FireMagic_02");
}
} // namespace

void Skill7::SkillAttack1()
{
    PlayCastSound();
    ElectricDamage_Field& field = LayAtHero(m_ElecDamagePrefab);
    if (const auto share = kElectricShare.At(m_Cast.Level()))
        field.SetData(SkillCast::Damage(*share));
    // Stands outside the test above, so the running time shows even when the level has no share.
    m_Cast.ShowAsRunning(kShownSeconds, true);
}

void Skill9::SkillAttack1()
{
    PlayCastSound();
    Sword_Field& field = LayOnHero(m_SwordFieldPrefab);
    // The same constant sets the field's life here and the time shown below; changing only one use
    // would let them drift apart.
    field.SetData(SkillCast::Damage(kSwordShare.At(m_Cast.Level())), kSwordSeconds, 1, kSwordRange);
    m_Cast.ShowAsRunning(kSwordSeconds);
}

void Skill11::SkillAttack1()
{
    PlayCastSound();
    Ice_Field& field = LayAtHero(m_ElecDamagePrefab);
    if (const auto share = kIceShare.At(m_Cast.Level()))
        field.SetData(SkillCast::Damage(*share), kIceRange);
}

void Skill12::SkillAttack1()
{
    PlayCastSound();
    // From the greatest HP as it is now, whatever becomes of it later.
    const double heal = Main::m_MyCharManager->m_Stat->m_MaxHP / 100 * kSpringHundredths.At(m_Cast.Level());
    // With a greatest HP of 2000 and 3 hundredths, each action heals 2000 / 100 * 3 = 60.
    LayOnHero(m_HPRecovPrefab).SetData(heal, kSpringSeconds);
    m_Cast.ShowAsRunning(kSpringSeconds, true);
}

void Skill13::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("blackhole");
    const float seconds = kBlackholeSeconds.At(m_Cast.Level());
    // The damage is the same at every level; a higher level only makes the hole last longer.
    LayAtHero(m_BlackHoleFieldPrefab).SetData(SkillCast::Damage(1), seconds, kBlackholeRange);
    m_Cast.ShowAsRunning(seconds);
}

void Skill16::SkillAttack1()
{
    PlayCastSound();
    TimeBomb_Field& bomb = LayAtHero(m_TimeBombPrefab);
    if (const auto share = kTimeBombShare.At(m_Cast.Level()))
        bomb.SetData(SkillCast::Damage(m_Cast.m_pSKT->m_SkillATKMultiple) * *share);
}

void Skill21::SkillAttack1()
{
    PlayCastSound();
    // Read once, so that the share and the seconds come from the same level.
    const int level = m_Cast.Level();
    const float seconds = kPulseSeconds.At(level);
    LayOnHero(m_PursalFieldPrefab).SetData(SkillCast::Damage(kPulseShare.At(level)), seconds);
    m_Cast.ShowAsRunning(seconds, true);
}

void Skill25::SkillAttack1()
{
    // Anywhere over the field, wherever the hero stands.
    const int x = Random::Range(-500, 500);
    // Lopsided on purpose of the range itself: it reaches 1000 below the origin but only 200 above
    // it.
    const int y = Random::Range(-1000, 200);
    Meteor_Field& meteor = LayAt(m_MeteorPrefab, Vec2(x, y));
    const int level = m_Cast.Level();
    // The inner share decides for both rings: without it the outer share is not even looked up.
    // Inner comes before outer in the damages and again in the ranges; since each pair has like
    // types, a swap would still compile.
    if (const auto inner = kMeteorInnerShare.At(level))
        meteor.SetData(SkillCast::Damage(*inner), SkillCast::Damage(kMeteorOuterShare.At(level)), kMeteorSeconds,
                       kMeteorInnerRange, kMeteorOuterRange);
}

void Skill33::SkillAttack1()
{
    PlayCastSound();
    // In place first: the set-up draws the monsters around where it lies.
    TimeBombAggro_Field& bomb = LayAt(m_TimeBombAggroPrefab, Vec2(kAggroBombX, Main::m_MyCharManager->Position().y));
    // The level widens only the range, from 500 up to 900; the damage does not change with it.
    if (const auto range = kAggroBombRange.At(m_Cast.Level()))
        bomb.SetData(SkillCast::Damage(1), *range);
}

void Skill34::SkillAttack1()
{
    PlayCastSound();
    Snow_Field& field = LayAtHero(m_SnowFieldPrefab);
    if (const auto share = kSnowShare.At(m_Cast.Level()))
        field.SetData(SkillCast::Damage(*share));
    // For show only: the field is given no life by this skill, so changing this number does not
    // change how long the snow lasts.
    m_Cast.ShowAsRunning(kSnowShownSeconds, true);
}

void Skill40::SkillAttack1()
{
    PlayCastSound();
    const float seconds = kMarkSeconds.At(m_Cast.Level());
    // The first argument is a percentage and goes in as it stands, not through
    // `SkillCast::Damage`.
    LayAtHero(m_AtkBuff_FieldPrefab).SetData(kMarkedDamagePercent, seconds);
    m_Cast.ShowAsRunning(seconds, true);
}

void Skill41::SkillAttack1()
{
    PlayCastSound();
    // The other way round from `Skill40`: here the level sets the strength and the time is fixed.
    LayAtHero(m_AtkSlowBuff_FieldPrefab).SetData(kSlowFactor.At(m_Cast.Level()), kSlowSeconds);
    m_Cast.ShowAsRunning(kSlowSeconds, true);
}

void Skill42::SkillAttack1()
{
    PlayCastSound();
    ArrowRain_Field& field = LayAtHero(m_ArrowRainFieldPrefab);
    if (const auto share = kArrowShare.At(m_Cast.Level()))
        field.SetData(SkillCast::Damage(*share));
    // As with the snow, this sets only the time shown, not how long the arrows fall.
    m_Cast.ShowAsRunning(kArrowShownSeconds, true);
}
} // namespace cobalt
