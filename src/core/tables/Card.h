#pragma once

#include <array>

/// The rows of the card table that have a fixed role. Card levels are saved by row, so a row never moves.
namespace cobalt::Card
{
enum : int
{
    BaseAttack = 0,
    BaseHP = 1,
    MPPerKill = 2,
    Skill = 5,
    BaseAttackSpeed = 7,
    BaseMoveSpeed = 8,
    MaxMP = 9,
    BladeRange = 34,
    BladeAttack = 35,
    SkillDrop = 37,
    TurretSpeed = 38, ///< The main turret, and the summoned ones that grow by cards.
    SummonedTurretAttack = 39,
    SummonedTurretLife = 40,
    GoodChestChance = 41,
    ChestRegenTime = 42,
    ChestMP = 43,
    FirstJewel = 91,
    LastJewel = 100,
};

/// The cards of one kind of allied unit.
struct UnitCards
{
    int summonSkill; ///< The row of the skill table that summons it.
    int attack;
    int hp;
    int coolTime;
    int attackSpeed;
    int range;
    int moveSpeed;
    int critical;
    int count;      ///< Its level adds to the most units of the kind on the field,
    int extraCount; ///< and so does this one's.
};

/// By unit kind.
inline constexpr std::array<UnitCards, 6> kUnits{{
    // skill, attack, hp, coolTime, attackSpeed, range, moveSpeed, critical, count, extraCount
    {10, 13, 16, 15, 12, 14, 11, 79, 10, 101},
    {83, 44, 46, 45, 47, 48, 49, 80, 50, 102},
    {84, 51, 53, 52, 54, 55, 56, 81, 57, 103},
    {85, 58, 60, 59, 61, 62, 63, 82, 64, 104},
    {86, 65, 67, 66, 68, 69, 70, 83, 71, 105},
    {87, 72, 74, 73, 75, 76, 77, 84, 78, 106},
}};

/// Unit kind 0 alone has two more count cards.
inline constexpr std::array kFirstUnitBonusCounts{107, 108};

constexpr bool IsJewel(int row)
{
    return row >= FirstJewel && row <= LastJewel;
}

/// Whether the row is the card of that role of any unit kind, as in `IsUnitCard(row, &UnitCards::coolTime)`.
constexpr bool IsUnitCard(int row, int UnitCards::*role)
{
    for (const UnitCards& unit : kUnits)
    {
        if (unit.*role == row)
            return true;
    }
    return false;
}

/// The level of an attack or HP card is a level of the level table.
constexpr bool IsAttack(int row)
{
    return row == BaseAttack || IsUnitCard(row, &UnitCards::attack);
}

constexpr bool IsHP(int row)
{
    return row == BaseHP || IsUnitCard(row, &UnitCards::hp);
}
} // namespace cobalt::Card
