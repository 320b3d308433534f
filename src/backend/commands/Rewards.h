#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
/// Mails the rank rewards of every finished day that has not had them, and forgets the scores that no list shows any
/// more. It runs before each command, so nothing depends on the server being up at midnight.
void PayFinishedDays(const Call& call);

/// Whether a finished day waits for its rewards. Asking needs no write.
bool HasUnpaidDays(const Call& call);
} // namespace cobalt::backend
