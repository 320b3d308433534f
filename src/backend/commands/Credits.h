#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
/// What the server has paid: each credited order and each claimed mail is one credit, whose serial is never reused.
/// The server tells the game what to add and the game saves the sum, so a save also names the credits that it holds;
/// a login hands over those that the last save did not hold. A reply lost, or a game killed before it saved, thus
/// costs no credit, and a repeated request is answered with the credit that it made the first time.
struct Credit
{
    int64_t serial = 0;
    int64_t jewels = 0;
    /// The product's row in the shop table; -1 for a mail.
    int64_t shopRow = -1;
};

struct CreditSource
{
    std::optional<std::string> orderId;
    std::optional<int64_t> mail;
};

/// Returns the new credit's serial.
int64_t AddCredit(const Call& call, const Credit& credit, const CreditSource& source);

/// The caller's credit for that order, or for that mail.
std::optional<Credit> CreditFor(const Call& call, const CreditSource& source);

/// The serial of the caller's newest credit, or 0.
int64_t LatestCredit(const Call& call);

/// The caller's credits that a save holding every one up to `heldUpTo` and the listed `held` does not hold, as groups
/// of serial, jewels and shop row joined by "|".
std::string UnheldCredits(const Call& call, int64_t heldUpTo, std::string_view held);
} // namespace cobalt::backend
