#pragma once

#include "backend/commands/Boards.h"

namespace cobalt::backend
{
/// Puts the caller's highest floor on today's board and returns its rank.
Reply GetStageRank(Call& call);

/// The caller's standing, then the best of the board.
Reply ListRanking(Call& call, Mode mode, Day day);

/// Takes the score of a dungeon run, and returns the caller's rank and best score of today.
Reply EndRun(Call& call, Mode mode);
} // namespace cobalt::backend
