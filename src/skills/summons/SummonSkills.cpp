/*
 * Puts allies on the stage when a skill is cast. UseSkill begins the cast and starts the MainSkill
 * task, and SkillAttack1 does the placing. The unit and character skills differ only in the
 * prefab, number or constant they hand to two shared helpers, so their balance lives in the
 * constants. The turret skills fill in their turrets themselves, from card levels or from tables
 * by skill level. Allied units, characters and the escort turret go under the same stage root,
 * while the other turrets are placed by LayAtHero.
 */
#include "skills/summons/SummonSkills.h"

#include "battle/allies/Dummy.h"
#include "battle/base/CardLevel.h"
#include "battle/hud/StageWindow.h"
#include "core/SFXManager.h"
#include "engine/scene/Random.h"
#include "skills/effects/Turrets.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
constexpr const char* kSummonSound = "SFX_FireMagic_02";

// The six kinds of allied unit. A unit of a kind takes its attack and HP from the kind's cards, so the skill gives it
// only its pace and reach, which grow with three more cards of the kind.

struct UnitKindSummon
{
    // Each card level adds one percent of the base value. With both cards at level 10 the default
    // unit has attack speed 1.1 and range 330.
    float attackSpeed = 1;
    float attackSpeedPerLevel = 0.01f;
    float range = 300;
    float rangePerLevel = 3;
};

// The empty braces take the struct's defaults, so changing a default there changes the five skills
// that use this constant. The bombardier sets all four fields and is unaffected.
constexpr UnitKindSummon kPlainUnit{};
/// The bombardier shells from afar, and slowly.
constexpr UnitKindSummon kBombardier{
    .attackSpeed = 0.2f, .attackSpeedPerLevel = 0.002f, .range = 600, .rangePerLevel = 6};
// Shared by all kinds, the bombardier included: at card level 50 a unit moves at 6 + 3 = 9.
constexpr float kUnitMoveSpeed = 6;
constexpr float kUnitMoveSpeedPerLevel = 0.06f;
/// A unit appears on either side of the base, a little in front of it.
constexpr Vec2 kUnitOffset{170, -69};

// The kind both selects the cards and goes to SetData as its first argument, so the two numberings
// must agree.
void SummonUnitKind(const Prefab<Dummy>& prefab, const SkillCast& cast, int kind, const UnitKindSummon& summon)
{
    Main::m_SFXManager->Play3DSound({0, 0}, kSummonSound);
    // No time is shown for these units. The same zero is the second argument of SetData below,
    // where SummonCharacters passes its shown seconds.
    cast.ShowAsRunning(0);

    // Each kind has separate cards for move speed, attack speed and range, so the three grow
    // independently. The cast to size_t turns a negative kind into a huge index, which at()
    // rejects.
    const Card::UnitCards& cards = Card::kUnits.at(static_cast<size_t>(kind));
    const float moveSpeed = kUnitMoveSpeed + kUnitMoveSpeedPerLevel * CardLevel(cards.moveSpeed);
    const float attackSpeed = summon.attackSpeed + summon.attackSpeedPerLevel * CardLevel(cards.attackSpeed);
    const float range = summon.range + summon.rangePerLevel * CardLevel(cards.range);

    const Vec2 hero = Main::m_MyCharManager->Position();
    // Only the x offset changes sign. With the base at (0, 0) the unit appears at (-170, -69) or
    // (170, -69).
    const float side = Random::Range(0, 100) < 50 ? -kUnitOffset.x : kUnitOffset.x;
    Dummy& unit = prefab.Instantiate(*Main::m_StageManager->m_DummmyRoot, hero + Vec2(side, kUnitOffset.y));
    // The zeros stand where SummonCharacters passes shown seconds, attack and HP. The arguments
    // are plain numbers, so a swapped pair would still compile.
    unit.SetData(kind, 0, 0, 0, true, false, moveSpeed, attackSpeed, range);
}

// The characters: rows of the character table with stats that the skill gives them, neither counted nor capped.

struct CharacterSummon
{
    // Goes to SetData in the place where the unit skills pass their kind, 0 to 5, so each constant
    // below must set it.
    int row = 0;
    int units = 1;
    bool onceAttack = false;
    /// On the hero's attack.
    ByLevel attack;
    /// A further factor on it, at every level.
    float attackThen = 1;
    /// What the bar shows. The characters themselves never expire.
    ByLevel shownSeconds;
    // Passed on to ShowAsRunning. Of the constants below, only the berserkers and the rangers set
    // it.
    bool listInHud = false;
    /// Each unit lands at its own random spot around the base, rather than on it.
    bool scatter = false;
};

constexpr int kScatter = 200;
// Pace and reach equal those of a plain unit without card levels, and no card raises them here.
constexpr float kCharacterMoveSpeed = 6;
constexpr float kCharacterAttackSpeed = 1;
constexpr float kCharacterRange = 300;
constexpr float kCharacterHPShare = 0.1f;

// From level 3 on the shown time stays at 40 seconds, while the attack factor still climbs from 30
// to 60 and 200.
constexpr CharacterSummon kGuardianAngel{.row = 146,
                                         .attack = {.levels = {10, 20, 30, 60, 200}},
                                         .shownSeconds = {.levels = {20, 30, 40, 40, 40}, .otherwise = 10}};
// The one character here with onceAttack. Without scatter it starts exactly at the base.
constexpr CharacterSummon kAssassin{
    .row = 145, .onceAttack = true, .attack = {.levels = {5, 10, 15, 20, 30}}, .shownSeconds = Always(10)};
constexpr CharacterSummon kBerserkers{.row = 203,
                                      .units = 3,
                                      .attack = {.levels = {5, 10, 15, 20, 30}},
                                      .shownSeconds = Always(20),
                                      .listInHud = true,
                                      .scatter = true};
// Each ranger hits for less than a berserker at every level: at level 5 the factor is 10 against
// 30.
constexpr CharacterSummon kRangers{.row = 204,
                                   .units = 3,
                                   .attack = {.levels = {2, 3, 4, 5, 10}},
                                   .shownSeconds = Always(20),
                                   .listInHud = true,
                                   .scatter = true};
// Level 4 is weaker than level 3 here; the table has always had it so.
constexpr CharacterSummon kMusketeers{.row = 205,
                                      .units = 4,
                                      .attack = {.levels = {5, 10, 30, 20, 100}},
                                      .attackThen = 2.5f,
                                      .shownSeconds = Always(60),
                                      .scatter = true};
constexpr CharacterSummon kFrostWitches{.row = 206,
                                        .units = 5,
                                        .attack = {.levels = {5, 10, 15, 40, 100}},
                                        .attackThen = 2,
                                        .shownSeconds = Always(60),
                                        .scatter = true};

// Attack and HP are worked out once, before the loop, so all units of one cast are equally strong.
void SummonCharacters(const Prefab<Dummy>& prefab, const SkillCast& cast, const CharacterSummon& summon)
{
    Main::m_SFXManager->PlaySound(kSummonSound);
    const int level = cast.Level();
    const float shown = summon.shownSeconds.At(level);
    cast.ShowAsRunning(shown, summon.listInHud);

    const MyStat& stat = *Main::m_MyCharManager->m_Stat;
    // Every unit gets the whole product; it is not shared out among them. With a hero attack of
    // 100, each musketeer at level 3 has 100 * 30 * 2.5 = 7500.
    const double attack = stat.GetRealAttackStr() * summon.attack.At(level) * summon.attackThen;
    // A tenth of the hero's maximum HP at the moment of the cast: 5000 gives each unit about 500.
    const double hp = stat.m_MaxHP * static_cast<double>(kCharacterHPShare);
    const Vec2 hero = Main::m_MyCharManager->Position();
    for (int i = 0; i < summon.units; ++i)
    {
        // The spread is drawn inside the loop, so each unit gets its own spot around the one base
        // position read above.
        const Vec2 place = summon.scatter ? hero + RandomSpread(kScatter) : hero;
        Dummy& unit = prefab.Instantiate(*Main::m_StageManager->m_DummmyRoot, place);
        unit.SetData(summon.row, shown, attack, hp, true, summon.onceAttack, kCharacterMoveSpeed, kCharacterAttackSpeed,
                     kCharacterRange);
    }
}

// The turrets. Their card factors are floats that then multiply the hero's attack.

float CardFactor(float base, float perLevel, int card)
{
    // Linear in the card level, and just the base at level 0. A base of 1 with 0.01 per level
    // gives 1.2 at level 20.
    return base + perLevel * CardLevel(card);
}

// Used only for the cast's display. The turret itself is given a life value from its cards.
constexpr float kGuardianShownSeconds = 10;
// Shared by Skill75 and Skill76, as are the seconds below, so a change here alters both turrets.
constexpr ByLevel kRapidTurretAttack{.levels = {2, 3, 4, 5, 6}};
// Unlike ByLevel, this yields an empty optional for a level it doesn't list, and the callers must
// test for that.
constexpr OnlyAtLevels kRapidTurretSeconds{.levels = {10, 15, 20, 25, 30}};

/// The turret skills of levels: the shown life time is set only at the levels 1 to 5, the HUD's list gets the row at
/// every level.
void ShowTurretAsRunning(const SkillCast& cast, std::optional<float> seconds)
{
    // Both branches lead to the HUD's list. Without seconds the row is added directly, which needs
    // a row to exist.
    if (seconds)
        cast.ShowAsRunning(*seconds, true);
    else if (cast.m_pSKT)
        Main::m_StageWindow->AddActiveSkill(cast.m_pSKT);
}
} // namespace

void Skill10::UseSkill()
{
    // The cast is begun before the task that runs on it. Every skill here keeps this order.
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill10::SkillAttack1()
{
    SummonUnitKind(m_DummyPrefab, m_Cast, 0, kPlainUnit);
}

void Skill83::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill83::SkillAttack1()
{
    SummonUnitKind(m_DummyPrefab, m_Cast, 1, kPlainUnit);
}

void Skill84::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill84::SkillAttack1()
{
    // The one kind with its own pace: a fifth of the plain attack speed at twice the range.
    SummonUnitKind(m_DummyPrefab, m_Cast, 2, kBombardier);
}

void Skill85::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill85::SkillAttack1()
{
    SummonUnitKind(m_DummyPrefab, m_Cast, 3, kPlainUnit);
}

void Skill86::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill86::SkillAttack1()
{
    SummonUnitKind(m_DummyPrefab, m_Cast, 4, kPlainUnit);
}

void Skill87::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill87::SkillAttack1()
{
    // The highest kind in use, so Card::kUnits needs at least six entries.
    SummonUnitKind(m_DummyPrefab, m_Cast, 5, kPlainUnit);
}

void Skill37::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill37::SkillAttack1()
{
    SummonCharacters(m_DummyPrefab, m_Cast, kGuardianAngel);
}

void Skill38::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill38::SkillAttack1()
{
    SummonCharacters(m_DummyPrefab, m_Cast, kAssassin);
}

void Skill64::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill64::SkillAttack1()
{
    SummonCharacters(m_DummyPrefab, m_Cast, kBerserkers);
}

void Skill65::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill65::SkillAttack1()
{
    SummonCharacters(m_DummyPrefab, m_Cast, kRangers);
}

void Skill66::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill66::SkillAttack1()
{
    SummonCharacters(m_DummyPrefab, m_Cast, kMusketeers);
}

void Skill67::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill67::SkillAttack1()
{
    // At level 5 each witch has 100 * 2 = 200 times the hero's attack and each musketeer 250
    // times, so five witches and four musketeers both add up to 1000.
    SummonCharacters(m_DummyPrefab, m_Cast, kFrostWitches);
}

void Skill44::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill44::SkillAttack1()
{
    Main::m_SFXManager->PlaySound(kSummonSound);
    m_Cast.ShowAsRunning(kGuardianShownSeconds);
    // It rides with the base: its follow component places it, so it is given no position here.
    MyTurret& turret = m_GuardianPrefab.Instantiate(*Main::m_StageManager->m_DummmyRoot);
    // The speed factor comes second here but last in Turret::SetData, so the two argument lists
    // can't be copied from one another. At life card level 10 the life value is 100 + 50 = 150.
    turret.SetData(0.2f, CardFactor(1, 0.01f, Card::TurretSpeed),
                   SkillCast::Damage(CardFactor(1, 0.001f, Card::SummonedTurretAttack)), 400,
                   CardFactor(100, 5, Card::SummonedTurretLife), false);
}

void Skill74::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill74::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("turretsetx");
    Turret& turret = LayAtHero(m_TurretPrefab);
    // Only cards strengthen this turret; the skill's level is not read. At life card level 20 the
    // life value is 10 + 2 = 12.
    turret.SetData(0.2f, SkillCast::Damage(CardFactor(1, 0.001f, Card::SummonedTurretAttack)), 300,
                   CardFactor(10, 0.1f, Card::SummonedTurretLife), false, CardFactor(1, 0.01f, Card::TurretSpeed));
    // The type tells the three laid turrets apart: 0 here, 1 in Skill75 and 2 in Skill76.
    turret.m_TurretType = 0;
}

void Skill75::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill75::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("turretsetx");
    const int level = m_Cast.Level();
    const std::optional<float> seconds = kRapidTurretSeconds.At(level);
    Turret& turret = LayAtHero(m_TurretPrefab);
    turret.m_TurretType = 1;
    // At level 3 this gives an attack factor of 4 for 20 seconds. At a level outside the table the
    // turret is still laid and typed, but no stats are set here.
    if (seconds)
        turret.SetData(0.1f, SkillCast::Damage(kRapidTurretAttack.At(level)), 300, *seconds, true, 1);
    ShowTurretAsRunning(m_Cast, seconds);
}

void Skill76::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill76::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("turretsetF");
    const int level = m_Cast.Level();
    const std::optional<float> seconds = kRapidTurretSeconds.At(level);
    Turret& turret = LayAtHero(m_TurretPrefab);
    turret.m_TurretType = 2;
    // The first argument is half of Skill75's 0.1 while the attack table is the same, so the gain
    // is in the rate of fire and not in the damage passed.
    if (seconds)
        turret.SetData(0.05f, SkillCast::Damage(kRapidTurretAttack.At(level)), 300, *seconds, true, 1);
    ShowTurretAsRunning(m_Cast, seconds);
}
} // namespace cobalt
