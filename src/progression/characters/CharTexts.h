#pragma once

/// The ids of the texts that the character windows ask `ErrorList` for. A comment lists the arguments of a format text.
namespace cobalt::CharText
{
enum : int
{
    MaxLevel = 21800, ///< {0} the highest level
    NeedsLimitBreak = 21801,
    LevelReached = 21802, ///< {0} name, {1} level
    NotOwned = 21803,
    SameSkillMoved = 21804, ///< {0} slot number; the character was in the deck already
    SameSkill = 21805,      ///< {0} slot number
    CoolTime = 21806,       ///< {0} seconds
    NameAndLevel = 21807,   ///< {0} name, {1} level, {2} the level that the copies allow
    /// Plus the stat index, 0 to 5.
    StatTitle = 21810,
    /// Plus the rune type, 0 to 5; {0} levels. A special weapon's is that of type 0.
    AddedLevel = 21820,
};
} // namespace cobalt::CharText
