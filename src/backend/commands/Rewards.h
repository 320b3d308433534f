#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
enum class Payout
{
    /// Every finished day has had its rewards.
    Done,
    /// A finished day waits for its rewards, and none of them has been sent.
    Waiting,
    /// A finished day's rewards are being sent, a part at a time.
    UnderWay
};

/// Mails the next part of the rank rewards of the first finished day that has not had them all, or else forgets a part
/// of the scores that no list shows any more. Returns whether anything is left to do. Each part is short, so that the
/// writes of others come between them; nothing depends on the server being up at midnight, and a part is kept or lost
/// whole with the transaction that holds it, so each reward is sent once.
bool PayNextPart(const Call& call);

/// How far the rewards of the finished days have come. Asking needs no write.
Payout PayoutOf(const Call& call);
} // namespace cobalt::backend
