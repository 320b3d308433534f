/*
 * Decides whether a login key counts, by keeping three allowances of wrong keys as rows in the
 * database: one per account, one per source, and one per trusted pair of both. Admit reads all of
 * them at once into a Standing, decides from that copy, and writes back what a wrong key has cost.
 * A right key goes through Trust, which records the source and drops the account's surplus ones.
 * Sweep clears out rows that no longer change a decision, so a missing row and a whole allowance
 * must mean the same.
 */
#include "backend/LoginKeyThrottle.h"

#include <algorithm>
#include <optional>

#include "backend/Database.h"
#include "backend/SourceLimits.h"

namespace cobalt::backend
{
namespace
{
// The state of an allowance is a single time, the moment it is whole again, so nothing has to run
// in between to refill it.
bool CanSpend(int64_t fullAt, Allowance allowance, int64_t now)
{
    return MayTakeOneMore(fullAt, allowance.burst, allowance.secondsPerKey, now);
}

int64_t Spent(int64_t fullAt, Allowance allowance, int64_t now)
{
    return WholeAfterOneMore(fullAt, allowance.secondsPerKey, now);
}

int64_t IntegerOr(const Rows& row, int column, int64_t otherwise)
{
    return row.IsNull(column) ? otherwise : row.Integer(column);
}

/// What the throttle holds for one source's keys to one account.
struct Standing
{
    /// When the source last proved itself to the account, if it ever did and is remembered.
    std::optional<int64_t> provenAt;
    // These stay 0 when there is no row, which reads as an allowance that has long been whole.
    int64_t trustedFullAt = 0;
    int64_t accountFullAt = 0;
    int64_t sourceFullAt = 0;
};

Standing StandingOf(Database& database, int64_t account, std::string_view source)
{
    // Four subselects in one statement, so that all values come from one reading; ?1 and ?2 are
    // each bound once and used several times.
    Rows row = database.Query("SELECT (SELECT proven_at FROM trusted_sources WHERE account = ?1 AND source = ?2), "
                              "(SELECT full_at FROM trusted_sources WHERE account = ?1 AND source = ?2), "
                              "(SELECT full_at FROM key_guesses_by_account WHERE account = ?1), "
                              "(SELECT full_at FROM key_guesses_by_source WHERE source = ?2)",
                              account, source);
    // A select without a FROM gives exactly one row, so the result needs no check; what was not
    // found comes as null in that row.
    row.Next();
    return {.provenAt = row.IsNull(0) ? std::nullopt : std::optional(row.Integer(0)),
            .trustedFullAt = IntegerOr(row, 1, 0),
            .accountFullAt = IntegerOr(row, 2, 0),
            .sourceFullAt = IntegerOr(row, 3, 0)};
}
} // namespace

LoginKeyThrottle::Verdict LoginKeyThrottle::Admit(Database& database, int64_t account, std::string_view source,
                                                  bool keyIsRight, int64_t now, bool mayWrite)
{
    const Standing standing = StandingOf(database, account, source);
    // Trust ends exactly where Sweep starts deleting: proven at 1000, a source is trusted up to
    // 87399 and may be swept from 87400 on.
    const bool trusted = standing.provenAt && *standing.provenAt + kTrustSeconds > now;
    const bool sourceMay = trusted || CanSpend(standing.sourceFullAt, kPerSource, now);
    // A trusted source skips its own per-source limit but still draws on the account's allowance
    // first. Its separate allowance counts only when the account's is used up.
    const bool fromAccount = CanSpend(standing.accountFullAt, kPerAccount, now) && sourceMay;
    // This must come before the key is looked at: a right key refused here gives the same verdict
    // as a wrong one.
    if (!fromAccount && !(trusted && CanSpend(standing.trustedFullAt, kPerTrustedSource, now)))
        return Verdict::Refused;

    if (keyIsRight)
    {
        // Proven at 1000, a source is admitted without a write up to 4599; from 4600 on the right
        // key renews its trust.
        if (trusted && *standing.provenAt + kRenewTrustSeconds > now)
            return Verdict::Admitted;
        if (!mayWrite)
            return Verdict::NeedsWriter;
        Trust(database, account, source, now);
        return Verdict::Admitted;
    }
    if (!mayWrite)
        return Verdict::NeedsWriter;
    // The account had nothing left, so only the trusted source's own allowance pays, and the
    // account's row stays as it is.
    if (!fromAccount)
    {
        database.Execute("UPDATE trusted_sources SET full_at = ? WHERE account = ? AND source = ?",
                         Spent(standing.trustedFullAt, kPerTrustedSource, now), account, source);
        return Verdict::Refused;
    }
    database.Execute("INSERT INTO key_guesses_by_account (account, full_at) VALUES (?, ?) "
                     "ON CONFLICT (account) DO UPDATE SET full_at = excluded.full_at",
                     account, Spent(standing.accountFullAt, kPerAccount, now));
    // A trusted source's wrong key costs the account alone, in line with sourceMay, which never
    // asks for its per-source allowance.
    if (!trusted)
        database.Execute("INSERT INTO key_guesses_by_source (source, full_at) VALUES (?, ?) "
                         "ON CONFLICT (source) DO UPDATE SET full_at = excluded.full_at",
                         source, Spent(standing.sourceFullAt, kPerSource, now));
    return Verdict::Refused;
}

void LoginKeyThrottle::Trust(Database& database, int64_t account, std::string_view source, int64_t now)
{
    // A source that comes back keeps what it has spent; the one proven longest ago makes room for a new one.
    database.Execute("INSERT INTO trusted_sources (account, source, proven_at, full_at) VALUES (?, ?, ?, 0) "
                     "ON CONFLICT (account, source) DO UPDATE SET proven_at = excluded.proven_at",
                     account, source, now);
    // Keeps the eight sources proven last. The second sort key settles equal times, so that the
    // same rows go whichever way the database reads them.
    database.Execute("DELETE FROM trusted_sources WHERE account = ?1 AND source NOT IN ("
                     "SELECT source FROM trusted_sources WHERE account = ?1 ORDER BY proven_at DESC, source LIMIT ?2)",
                     account, kTrustedSourcesPerAccount);
}

bool LoginKeyThrottle::Sweep(Database& database, int64_t now)
{
    const int accounts =
        database.Execute("DELETE FROM key_guesses_by_account WHERE account IN ("
                         "SELECT account FROM key_guesses_by_account WHERE full_at <= ? ORDER BY full_at LIMIT ?)",
                         now, kRowsSweptAtOnce);
    const int sources =
        database.Execute("DELETE FROM key_guesses_by_source WHERE source IN ("
                         "SELECT source FROM key_guesses_by_source WHERE full_at <= ? ORDER BY full_at LIMIT ?)",
                         now, kRowsSweptAtOnce);
    const int trust =
        database.Execute("DELETE FROM trusted_sources WHERE (account, source) IN ("
                         "SELECT account, source FROM trusted_sources WHERE proven_at <= ? ORDER BY proven_at LIMIT ?)",
                         now - kTrustSeconds, kRowsSweptAtOnce);
    // A delete that reached its limit may have left rows behind. The answer is also true when
    // exactly that many were there, which costs one more sweep that finds nothing.
    return std::max({accounts, sources, trust}) == kRowsSweptAtOnce;
}
} // namespace cobalt::backend
