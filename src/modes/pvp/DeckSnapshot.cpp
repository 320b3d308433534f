/*
 * Turns a deck or the roster into text lists, and reads single fighters back out of such lists.
 * Position ties the lists together: a slot has one entry among the indices, levels and weapons,
 * and one group, set apart by bars, among the rune and stat levels. Reading treats the text as
 * possibly malformed, and a slot that does not hold up yields no fighter. The UserData methods
 * build a whole snapshot and hand out one of its texts.
 */
#include "modes/pvp/DeckSnapshot.h"

#include "core/Main.h"
#include "core/StateString.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"

#include <span>

namespace cobalt
{
namespace
{
constexpr size_t kDeckSlots = 10;
/// The relic whose count is added to every fighter's attack.
constexpr int kAttackRelic = 5;

/// A null character is an empty slot.
DeckSnapshot Write(const std::vector<const CHTTable*>& slots, RuneDeckType preset)
{
    DeckSnapshot snapshot{.relicAttack = Tables().Find_RLT_Table(kAttackRelic)->m_HaveCnt};
    // An empty slot is written as index -1, level 0 and weapon -1, which Read turns down again.
    snapshot.indices = StateString::Write(slots, [](const CHTTable* row) { return row ? row->m_Index : -1; });
    snapshot.levels = StateString::Write(slots, [](const CHTTable* row) { return row ? row->m_CurLevel : 0; });
    snapshot.specialWeapons =
        StateString::Write(slots, [](const CHTTable* row) { return row ? row->m_SpecialWeaponList[0] : -1; });

    for (size_t slot = 0; slot < slots.size(); ++slot)
    {
        // The bar is written even when the slot is empty, so later groups keep their positions: a
        // fighter, a gap and a fighter give "a||b".
        if (slot > 0)
        {
            snapshot.runeLevels += '|';
            snapshot.statLevels += '|';
        }
        if (const CHTTable* row = slots[slot])
        {
            const FighterData::StatLevels runes{row->m_RuneATKLv,      row->m_RuneASLv,    row->m_RuneMovLv,
                                                row->m_RuneAtkRangeLv, row->m_RunePvPHPLv, row->m_RuneCriLv};
            snapshot.runeLevels += StateString::Write(runes);
            // Stat levels lie preset after preset, six to a preset: the preset numbered 1 has
            // entries 6 to 11.
            snapshot.statLevels +=
                StateString::Write(std::span(row->m_ORiStatAddLv).subspan(size_t(preset) * runes.size(), runes.size()));
        }
    }
    return snapshot;
}

// A position past the end gives no value, just like an entry that cannot be parsed.
std::optional<int> EntryOf(std::string_view list, size_t position)
{
    const std::vector<std::string_view> entries = Split(list, ',');
    return position < entries.size() ? TryParseInteger(entries[position]) : std::nullopt;
}

/// A text with no groups at all stands for zeros.
std::optional<FighterData::StatLevels> GroupOf(std::string_view text, size_t slot)
{
    FighterData::StatLevels levels{};
    if (text.empty())
        return levels;

    const std::vector<std::string_view> groups = Split(text, '|');
    for (size_t stat = 0; stat < levels.size(); ++stat)
    {
        // A missing group, a missing or unreadable entry and a negative number all come out below
        // zero, and one of them rejects the whole group.
        levels[stat] = slot < groups.size() ? EntryOf(groups[slot], stat).value_or(-1) : -1;
        if (levels[stat] < 0)
            return std::nullopt;
    }
    return levels;
}
} // namespace

std::array<int64_t, 6> FighterData::TableLevels() const
{
    const auto sum = [this](int base, size_t entry) {
        // The base is widened first, so the additions run in 64 bits and large levels read from a
        // text do not overflow an int.
        return int64_t{base} + LevelsAboveFirst(level) + runeLevels[entry] + statLevels[entry];
    };
    // The weapon adds to attack alone. Read lets through only -1 or an index the table contains,
    // and this unchecked lookup relies on that.
    const int weaponLevels = specialWeapon == -1 ? 0 : Tables().Find_SWT_Table(specialWeapon)->m_AddLv;
    return {sum(character->m_ATKLv, 0) + weaponLevels, sum(character->m_ASLv, 2),    sum(character->m_MovLv, 1),
            sum(character->m_AtkRangeLv, 3),           sum(character->m_PvPHPLv, 4), sum(character->m_CriLv, 5)};
}

DeckSnapshot DeckSnapshot::OfDeck()
{
    std::vector<const CHTTable*> slots;
    // Decks lie one after another in a single list: slot 3 of deck 2 is entry 2 * 10 + 3 = 23. An
    // entry past the end throws.
    for (size_t slot = 0; slot < kDeckSlots; ++slot)
        slots.push_back(
            Tables().Find_CHT_Table(User().m_CharDeckList.at(User().m_SelectedCharDeckIndex * kDeckSlots + slot)));
    return Write(slots, RuneDeckType::PvP);
}

DeckSnapshot DeckSnapshot::OfRoster()
{
    std::vector<const CHTTable*> slots;
    for (const CHTTable& character : Tables().m_CHT)
    {
        // Characters not in use are skipped, so a roster slot is not a table position; the index
        // list tells who stands there.
        if (character.m_Use != 0)
            slots.push_back(&character);
    }
    return Write(slots, RuneDeckType::TotalPvP);
}

bool DeckSnapshot::HasFighter() const
{
    // The loop stops at the first index that is missing or unreadable. An empty slot's -1 is still
    // a value, so the search goes on past it.
    for (size_t slot = 0; EntryOf(indices, slot); ++slot)
    {
        if (Read(slot))
            return true;
    }
    return false;
}

std::optional<FighterData> DeckSnapshot::Read(size_t slot) const
{
    const CHTTable* character = Tables().Find_CHT_Table(EntryOf(indices, slot).value_or(-1));
    const int level = EntryOf(levels, slot).value_or(0);
    // An empty weapon list means no weapon for any slot, but a list that merely lacks this slot's
    // entry makes the fighter invalid.
    const std::optional<int> weapon = specialWeapons.empty() ? -1 : EntryOf(specialWeapons, slot);
    const auto runes = GroupOf(runeLevels, slot), stats = GroupOf(statLevels, slot);

    // The null test on `weapon` must come first, as both comparisons dereference it.
    const bool hasWeaponEntry = weapon && (*weapon == -1 || Tables().m_SWT.Contains(*weapon));
    if (!character || character->m_Use == 0 || level < 1 || !hasWeaponEntry || !runes || !stats)
        return std::nullopt;
    // The test above is what permits these dereferences. A negative relic count does not reject
    // the fighter; it counts as 0.
    return FighterData{character, level, *runes, *stats, *weapon, std::max(relicAttack, 0)};
}

std::string UserData::CreatePvPCharIndexString() const
{
    // A fresh snapshot is built at each call, so the strings of separate calls line up only if the
    // deck and its fighters stay unchanged in between.
    return DeckSnapshot::OfDeck().indices;
}

std::string UserData::CreatePvPCharLevelString() const
{
    return DeckSnapshot::OfDeck().levels;
}

std::string UserData::CreatePvPCharRuneString() const
{
    return DeckSnapshot::OfDeck().runeLevels;
}

std::string UserData::CreatePvPCharStatString() const
{
    return DeckSnapshot::OfDeck().statLevels;
}

std::string UserData::CreatePvPCharSpecialWeaponATKLvString() const
{
    return DeckSnapshot::OfDeck().specialWeapons;
}

std::string UserData::CreateTotalPvPCharIndexString() const
{
    return DeckSnapshot::OfRoster().indices;
}

std::string UserData::CreateTotalPvPCharLevelString() const
{
    return DeckSnapshot::OfRoster().levels;
}

std::string UserData::CreateTotalPvPCharRuneString() const
{
    return DeckSnapshot::OfRoster().runeLevels;
}

std::string UserData::CreateTotalPvPCharStatString() const
{
    // Roster stats come from the TotalPvP preset, so a fighter's group can differ from the one in
    // CreatePvPCharStatString.
    return DeckSnapshot::OfRoster().statLevels;
}

std::string UserData::CreateTotalPvPCharSpecialWeaponATKLvString() const
{
    return DeckSnapshot::OfRoster().specialWeapons;
}
} // namespace cobalt
