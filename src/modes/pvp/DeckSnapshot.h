#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cobalt
{
struct CHTTable;

/// One character of a snapshot, with what raises its stats.
struct FighterData
{
    /// Attack, attack speed, move speed, attack range, HP and critical chance.
    using StatLevels = std::array<int, 6>;

    /// The rows of the level table from which a fighter reads each stat, in the same order. The fighter takes the
    /// rune and stat entries of the two speeds crosswise.
    std::array<int64_t, 6> TableLevels() const;

    const CHTTable* character = nullptr;
    int level = 0;
    StatLevels runeLevels{};
    StatLevels statLevels{};
    /// A row of the special-weapon table, or -1.
    int specialWeapon = -1;
    int relicAttack = 0;
};

/// A player's fighting strength as the server keeps it: five lists with an entry or a group for each slot.
struct DeckSnapshot
{
    /// The ten slots of the selected deck, and a slot for every character in use.
    static DeckSnapshot OfDeck();
    static DeckSnapshot OfRoster();

    /// The fighter of that slot; nothing for an empty one. A snapshot may be another player's input, so a slot that
    /// lacks an entry or names a row that the tables lack is empty too.
    std::optional<FighterData> Read(size_t slot) const;
    /// Whether any slot holds a fighter.
    bool HasFighter() const;

    std::string indices;
    std::string levels;
    std::string runeLevels;
    std::string statLevels;
    std::string specialWeapons;
    int relicAttack = 0;
};
} // namespace cobalt
