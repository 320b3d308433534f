#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
/// Posts a line to the chat of one channel and language.
Reply AddNormalChat(Call& call);

/// The lines of one channel and language that are newer than the caller's newest, newest first.
Reply GetNormalChat(Call& call);

/// Files a player's message for the operator.
Reply SendMessage(Call& call);
} // namespace cobalt::backend
