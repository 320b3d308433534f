#pragma once

#include "backend/commands/Boards.h"

namespace cobalt::backend
{
/// The levels of opponent that a player can ask for, from 0, the easiest.
inline constexpr int kOpponentLevels = 4;

/// A side of a match, in the texts that the game writes and reads.
struct Deck
{
    /// The snapshot that the request carries, unless it is malformed or has no fighter.
    static std::optional<Deck> FromRequest(const Request& request, Mode mode);

    /// A side for a player who has nobody else to meet.
    static Deck Practice(Mode mode, int opponentLevel);

    std::string characters;
    std::string levels;
    std::string runes;
    std::string stats;
    std::string weapons;
    int32_t relicBonus = 0;

    /// The sum of the fighters' levels.
    int64_t strength = 0;
};
} // namespace cobalt::backend
