#pragma once

#include "backend/commands/Boards.h"

namespace cobalt::backend
{
/// Puts the caller's highest floor on today's board and returns its rank.
Reply GetStageRank(Call& call);
} // namespace cobalt::backend
