#include "Curves.h"

#include <algorithm>
#include <cmath>

namespace cobalt::curves
{
namespace
{
// The par player.
constexpr double kTurretJewelsPerFloor = 700;
constexpr int kMostCardLead = 5; ///< Bought cards pass the floor's hero level, by one more every second level.
constexpr double kFloorsPerTurretSpeedCard = 12;
constexpr double kMostTurretSpeedCards = 100;

// The fight that the par player meets, with the fortress alone: units, skills and add-ons are the margin.
constexpr double kWaveSeconds = 20;
constexpr double kBossSeconds = 20;
constexpr double kWaveShareOfHP = 0.4;
constexpr double kBossShareOfHP = 0.6;

// What the battle's rules come to.
constexpr double kTurretShotsPerSecond = 4.5;
constexpr double kOwnStrikesPerSecond = 1;
constexpr double kHitsPerWaveMonster = 1.5;
constexpr double kBossAttacksPerSecond = 2.2; ///< One blow a second, three in ten of them fivefold.

/// Steep over the first levels, then 2.5 % a level: the last level stays within what the big-number texts can show.
double Growth(int level)
{
    return std::pow((level + 3) / 4.0, 1.5) * std::pow(1.025, level - 1);
}

/// Rises from `first` at level 1 toward 1.
double EaseIn(int level, double first)
{
    return 1 - (1 - first) / level;
}

int ParTurretLevel(int floor)
{
    double jewels = kTurretJewelsPerFloor * (floor - 1);
    int level = 0;
    while (level < kLastTurretLevel && (jewels -= TurretAt(level + 1).price) >= 0)
        ++level;
    return level;
}

struct Player
{
    double damagePerSecond;
    double hp;
};

Player ParPlayer(int monsterLevel, int floor)
{
    const int cardLevel =
        monsterLevel == 1 ? 1 : HeroLevel(monsterLevel - 1) + std::min((monsterLevel - 1) / 8, kMostCardLead);
    const Turret turret = TurretAt(ParTurretLevel(floor));
    const double speedCards = std::min(floor / kFloorsPerTurretSpeedCard, kMostTurretSpeedCards);
    const double hitsPerSecond =
        kTurretShotsPerSecond * (1 + (turret.speedPercent + speedCards) / 100) + kOwnStrikesPerSecond;
    return {Attack(cardLevel) * (1 + turret.attackPercent / 100) * hitsPerSecond,
            HP(cardLevel) * (1 + turret.hpPercent / 100)};
}
} // namespace

double Attack(int level)
{
    return 20 * Growth(level);
}

double HP(int level)
{
    return 1000 * Growth(level);
}

double LevelUpGold(int level)
{
    return 100 * Growth(level);
}

Turret TurretAt(int turretLevel)
{
    return {.price = turretLevel == 0 ? 0 : 350 + 150 * turretLevel,
            .attackPercent = 5.0 * turretLevel,
            .hpPercent = 4.0 * turretLevel,
            .speedPercent = 0.5 * turretLevel};
}

int MonsterLevel(int floor)
{
    return (floor - 1) / kFloorsPerLevel + 1;
}

int HeroLevel(int monsterLevel)
{
    return monsterLevel + 1;
}

Wave WaveOn(int floor)
{
    if (floor <= kFloorsPerLevel)
        return {.monsters = 9 + floor, .subBosses = floor / 4};
    return {.monsters = std::min(19 + MonsterLevel(floor) / 2, 30), .subBosses = 2};
}

Monsters MonstersAt(int level)
{
    // Each level is measured on its first floor.
    const int floor = (level - 1) * kFloorsPerLevel + 1;
    const Player par = ParPlayer(level, floor);
    const Wave wave = WaveOn(floor);

    // The battle's own factors, without their steps at every hundredth floor so that no level is weaker than the last.
    const double hundreds = std::max(floor / 100.0 - 0.5, 0.0);
    const double waveFactor = std::min(0.2 + 0.025 * hundreds, 1.0);
    const double bossAttackFactor = 0.3 + 0.1 * hundreds;
    const double subBossHPFactor = 1 + 0.25 * level;

    const double waveSeconds = kWaveSeconds * EaseIn(level, 0.5);
    const double bossSeconds = kBossSeconds * EaseIn(level, 0.5);
    const double hpAtStake = par.hp * EaseIn(level, 0.35);
    return {
        .bossAttack = hpAtStake * kBossShareOfHP / (bossSeconds * kBossAttacksPerSecond) / bossAttackFactor,
        .bossHP = par.damagePerSecond * bossSeconds / level,
        .attack = hpAtStake * kWaveShareOfHP / ((wave.monsters + wave.subBosses) * kHitsPerWaveMonster) / waveFactor,
        .hp = par.damagePerSecond * waveSeconds / (wave.monsters + wave.subBosses * subBossHPFactor) / waveFactor,
    };
}
} // namespace cobalt::curves
