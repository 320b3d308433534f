/*
 * Reads a player's deck from the texts of a request, or makes a practice side in the same texts,
 * so that both kinds can be stored and sent alike. A deck has a fixed number of slots, while a
 * team roster varies in length and marks its members by level. The parallel lists must agree slot
 * by slot. A request that breaks this gives no deck at all, rather than a repaired one.
 */
#include "backend/commands/Deck.h"

#include <algorithm>
#include <array>

namespace cobalt::backend
{
namespace
{
constexpr size_t kDeckSlots = 10;
constexpr size_t kLargestRoster = 256;
constexpr size_t kStatsPerFighter = 6;
constexpr int32_t kNone = -1;

// The rows of the character table that can be put in a deck.
constexpr int32_t kFirstDeckCharacter = 6;
constexpr size_t kDeckCharacters = 30;

// One opponent level's side: how many fighters it has in a deck and in a team roster, and the
// level that they all share. Neither count may exceed the slots that Practice fills, since it
// multiplies the count by the level without looking at the slots.
struct PracticeSide
{
    size_t deckFighters;
    size_t teamFighters;
    int32_t level;
};

// Indexed by opponent level. Level 2, for example, is six fighters of level 10 in a deck, a
// strength of 60, or fifteen in a team, a strength of 150.
constexpr std::array<PracticeSide, kOpponentLevels> kPracticeSides{{{1, 1, 1}, {3, 5, 3}, {6, 15, 10}, {10, 30, 25}}};

using Integers = std::vector<int32_t>;

/// Whether there is one group for each slot: six levels for a fighter, those or nothing for an empty slot.
bool HasGroupsFor(const std::vector<bool>& filled, std::string_view text)
{
    // An empty group is settled first, because the minimum of an empty list is undefined.
    const auto fits = [](bool isFilled, std::string_view group) {
        const std::optional<Integers> levels = ParseIntegers(group);
        return levels &&
               (levels->empty() ? !isFilled : levels->size() == kStatsPerFighter && std::ranges::min(*levels) >= 0);
    };
    const std::vector<std::string_view> groups = Split(text, "|");
    // Given both ends of both ranges, std::equal also fails when the number of groups differs from
    // the number of slots.
    return std::equal(filled.begin(), filled.end(), groups.begin(), groups.end(), fits);
}

template <class Entries>
std::string Join(const Entries& entries, std::string_view separator)
{
    return fmt::to_string(fmt::join(entries, separator));
}
} // namespace

std::optional<Deck> Deck::FromRequest(const Request& request, Mode mode)
{
    Deck deck{.characters = request.Text("CharIndex"),
              .levels = request.Text("CharLevel"),
              .runes = request.Text("RuneAddLv"),
              .stats = request.Text("StatAddLv"),
              .weapons = request.Text("SpecialWeaponAddLv"),
              .relicBonus = ParseNumber<int32_t>(request.Text("RelicATKBuff")).value_or(kNone)};
    // A list that does not parse becomes empty, and is then refused by the size checks, or by the
    // zero strength if no slot is left.
    const Integers characters = ParseIntegers(deck.characters).value_or(Integers());
    const Integers levels = ParseIntegers(deck.levels).value_or(Integers());
    const Integers weapons = ParseIntegers(deck.weapons).value_or(Integers());

    const bool isTeam = mode == Mode::TeamPvP;
    const size_t slots = characters.size();
    if ((isTeam ? slots > kLargestRoster : slots != kDeckSlots) || levels.size() != slots ||
        (!deck.weapons.empty() && weapons.size() != slots) || deck.relicBonus < 0)
        return std::nullopt;

    std::vector<bool> filled(slots);
    for (size_t slot = 0; slot < slots; ++slot)
    {
        // In a roster a level of 0 leaves the character out; in a deck only -1 marks an empty
        // slot, so a fighter of level 0 still counts as filled and needs its groups.
        filled[slot] = isTeam ? levels[slot] != 0 : characters[slot] != kNone;
        if (!filled[slot])
            continue;
        if (characters[slot] < 0 || levels[slot] < 0)
            return std::nullopt;
        deck.strength += levels[slot];
    }

    // A team may leave out the whole text of runes or stats; a deck may not.
    const auto isSound = [&](const std::string& groups) {
        return (isTeam && groups.empty()) || HasGroupsFor(filled, groups);
    };
    if (deck.strength == 0 || !isSound(deck.runes) || !isSound(deck.stats))
        return std::nullopt;
    return deck;
}

Deck Deck::Practice(Mode mode, int opponentLevel)
{
    const PracticeSide& side = kPracticeSides.at(static_cast<size_t>(opponentLevel));
    const bool isTeam = mode == Mode::TeamPvP;
    const size_t slots = isTeam ? kDeckCharacters : kDeckSlots;
    const size_t fighters = isTeam ? side.teamFighters : side.deckFighters;
    const std::string noBonus = Join(Integers(kStatsPerFighter), ",");

    Integers characters;
    Integers levels;
    std::vector<std::string> groups;
    for (size_t slot = 0; slot < slots; ++slot)
    {
        // A roster names every character and leaves one out by its level alone.
        const bool isNamed = isTeam || slot < fighters;
        // At level 1 a deck reads "6,7,8" and then seven times -1, with levels of 3 and then 0,
        // and a strength of 9. A roster names characters 6 to 35, of whom the first five have
        // level 3.
        characters.push_back(isNamed ? kFirstDeckCharacter + static_cast<int32_t>(slot) : kNone);
        levels.push_back(slot < fighters ? side.level : 0);
        groups.push_back(isNamed ? noBonus : "");
    }
    return {.characters = Join(characters, ","),
            .levels = Join(levels, ","),
            .runes = Join(groups, "|"),
            .stats = Join(groups, "|"),
            .weapons = Join(Integers(slots, kNone), ","),
            .strength = static_cast<int64_t>(fighters) * side.level};
}
} // namespace cobalt::backend
