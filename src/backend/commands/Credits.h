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
/// of serial, jewels and shop row joined by "|". It walks every credit after `heldUpTo`.
std::string UnheldCredits(const Call& call, int64_t heldUpTo, std::string_view held);

/// What a save left unheld when it was stored, kept beside it so that a login walks only the credits that it hands
/// over: the groups of those up to `newest` that it does not hold. A credit made later cannot be held by it, since the
/// game holds only the credits whose replies reached it, and the server stores a save and makes a credit one at a time.
struct LeftUnheld
{
    int64_t newest = 0;
    std::string groups;
};

/// What a save holds: every credit up to `upTo`, and the listed serials.
struct Holding
{
    int64_t upTo = 0;
    std::string_view listed;
};

/// What a save that holds so leaves unheld, as it is stored now. It walks every credit after `holding.upTo`.
LeftUnheld LeaveUnheld(const Call& call, const Holding& holding);

/// The same, from what the save stored before left unheld and held: it walks only the credits made since. Nothing
/// unless the new save plainly holds all that that one held, which is the rule between two logins.
std::optional<LeftUnheld> LeaveUnheld(const Call& call, const Holding& holding, const LeftUnheld& before,
                                      const Holding& heldBefore);

/// The caller's credits that a stored save does not hold: those that it left, then every one made after it.
std::string UnheldCredits(const Call& call, const LeftUnheld& left);
} // namespace cobalt::backend
