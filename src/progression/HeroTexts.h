#pragma once

/// The ids of the messages of the hero's own windows: its sheet, weapons and armour, stat pages, relics and crafting.
/// A comment lists the arguments of a format text.
namespace cobalt::HeroMsg
{
enum : int
{
    MaxEnhancement = 21900,  ///< {0} highest level
    Enhanced = 21901,        ///< {0} name, {1} new level
    WeaponsEnhanced = 21902, ///< {0} rows
    ArmourEnhanced = 21903,  ///< {0} rows
    WeaponMerged = 21904,
    ArmourMerged = 21905,
    WeaponsMerged = 21906,   ///< {0} rows
    ArmourMergedAll = 21907, ///< {0} rows
    MainChosen = 21908,      ///< {0} name
    WeaponLevel = 21909,     ///< {0} level, {1} highest
    ArmourLevel = 21910,     ///< {0} level, {1} highest
    WeaponMainBonus = 21911, ///< {0} percent
    WeaponTierBonus = 21912, ///< {0} percent
    ArmourMainBonus = 21913, ///< {0} percent
    ArmourTierBonus = 21914, ///< {0} percent
    HighestCannotMerge = 21915,

    AddLevelCapped = 21930,
    NotEnoughDollars = 21931,
    CapRisesAtFloor = 21932, ///< {0} floor
    AttackTitle = 21934,
    DefenceTitle = 21935,
    MPTitle = 21936,
    MoveTitle = 21937,
    CritChanceTitle = 21938,
    CritDamageTitle = 21939,
    MPRegenTitle = 21940,
    BaseAttack = 21941,    ///< {0} amount
    WeaponAttack = 21942,  ///< {0} amount, {1} percent
    WeaponsHeld = 21943,   ///< {0} amount, {1} percent
    RelicAttack = 21944,   ///< {0} amount, {1} percent
    TotalAttack = 21945,   ///< {0} amount
    BaseDefence = 21946,   ///< {0} amount
    ArmourDefence = 21947, ///< {0} amount, {1} percent
    ArmourHeld = 21948,    ///< {0} amount, {1} percent
    RelicDefence = 21949,  ///< {0} amount, {1} percent
    TotalDefence = 21950,  ///< {0} amount
    UnlockFloor = 21951,   ///< {0} floor

    StatAtMax = 21960,

    NotEnoughMaterials = 21975,
    Crafted = 21976, ///< {0} recipe
    HeldNow = 21977, ///< {0} count
    CanCraft = 21978,
    SecondsLess = 21979, ///< {0} seconds
};
} // namespace cobalt::HeroMsg
