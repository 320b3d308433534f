#pragma once

/// The balance of the tower. The player's curves are chosen freely; the monsters' follow from them, so that a "par"
/// player, who keeps up with cards and turret, meets about the same fight on every floor. See docs/tables.md.
namespace cobalt::curves
{
constexpr int kLastFloor = 26300;
constexpr int kFloorsPerLevel = 10;
constexpr int kLastLevel = 3000;
constexpr int kLastTurretLevel = 300;

/// What an attack or HP card gives at a level, and the gold that the next level-up of a character costs.
double Attack(int level);
double HP(int level);
double LevelUpGold(int level);

struct Turret
{
    int price; ///< Jewels, from the level before.
    double attackPercent;
    double hpPercent;
    double speedPercent;
};
Turret TurretAt(int turretLevel);

int MonsterLevel(int floor);

/// The level up to which the cards are freely offered where the monsters have that level.
int HeroLevel(int monsterLevel);

struct Wave
{
    int monsters;
    int subBosses;
};
Wave WaveOn(int floor);

/// The level table's values, before the battle scales them by floor and kind.
struct Monsters
{
    double bossAttack;
    double bossHP;
    double attack;
    double hp;
};
Monsters MonstersAt(int level);
} // namespace cobalt::curves
