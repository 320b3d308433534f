#pragma once

#include "backend/commands/Boards.h"

namespace cobalt::backend
{
/// Hands out an opponent of the level asked for, in place of any match of that mode that is still open.
Reply StartMatch(Call& call, Mode mode);

/// Takes the result of the open match, once, and keeps the caller's deck for others to meet.
Reply EndMatch(Call& call, Mode mode);
} // namespace cobalt::backend
