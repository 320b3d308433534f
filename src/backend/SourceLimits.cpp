/*
 * Decides by source whether a request may go on, from rows in the database, and whether a refusal
 * is logged, from a map in memory. Allowances::TakeEach checks its claims before it writes any,
 * and the transfer code locks keep one count of wrong tries per account and source. A row whose
 * time has passed decides the same as no row at all, which is what lets SweepLimits delete such
 * rows at any moment.
 */
#include "backend/SourceLimits.h"

#include <algorithm>
#include <vector>

#include "backend/Database.h"
#include "backend/LoginKeyThrottle.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kFewestToSweep = 1024;

// A sweep visits the whole map, so the next waits until the map is twice what this one left: 3000
// entries left put it at 6000, 100 left at 1024. A threshold of 0 makes the first call sweep at
// once and set the real one.
template <class Map, class IsStale>
void SweepIfGrown(Map& map, size_t& sweepAtSize, IsStale isStale)
{
    if (map.size() < sweepAtSize)
        return;
    std::erase_if(map, isStale);
    sweepAtSize = std::max(kFewestToSweep, 2 * map.size());
}
constexpr NamedLimit kLimitNames[] = {
    {"accounts-per-address", &Limits::accountsPerAddress},
    {"chat-per-account", &Limits::chatPerAccount},
    {"chat-per-address", &Limits::chatPerAddress},
    {"messages-per-account", &Limits::messagesPerAccount},
    {"messages-per-address", &Limits::messagesPerAddress},
    {"nicknames-per-account", &Limits::nicknamesPerAccount},
    {"nicknames-per-address", &Limits::nicknamesPerAddress},
    {"mail-per-account", &Limits::mailPerAccount},
    {"mail-per-address", &Limits::mailPerAddress},
    {"backups-per-account", &Limits::backupsPerAccount},
    {"backups-per-address", &Limits::backupsPerAddress},
    {"friend-codes-per-account", &Limits::friendCodesPerAccount},
    {"friend-codes-per-address", &Limits::friendCodesPerAddress},
    {"transfer-codes-per-address", &Limits::transferCodesPerAddress},
};
} // namespace

std::span<const NamedLimit> LimitNames()
{
    return kLimitNames;
}

bool Allowances::TakeEach(Database& database, std::span<const Claim> claims, int64_t now)
{
    std::vector<double> after;
    for (const Claim& claim : claims)
    {
        Rows row = database.Query("SELECT whole_at FROM allowances WHERE claim = ?", claim.key);
        const double wholeAt = row.Next() ? row.Real(0) : 0;
        const auto at = static_cast<double>(now);
        // With a burst of 3, one back every 10 seconds and now at 100, three takes move whole_at
        // to 110, 120 and 130. A fourth would make it 140, which is 40 ahead and over the 30
        // allowed; at 110 it is 30 ahead and passes.
        if (!MayTakeOneMore(wholeAt, claim.limit.burst, claim.limit.secondsEach, at))
            return false;
        after.push_back(WholeAfterOneMore(wholeAt, claim.limit.secondsEach, at));
    }
    // The keys of one call must differ: two equal ones would both have read the same row, and
    // count as one.
    for (size_t i = 0; i < claims.size(); ++i)
        database.Execute("INSERT INTO allowances (claim, whole_at) VALUES (?, ?) "
                         "ON CONFLICT (claim) DO UPDATE SET whole_at = excluded.whole_at",
                         claims[i].key, after[i]);
    return true;
}

bool RefusalLog::ShouldLog(std::string_view source, int64_t now)
{
    const std::scoped_lock lock(m_Mutex);
    SweepIfGrown(m_LoggedAt, m_SweepAtSize,
                 [now](const auto& entry) { return entry.second + kSecondsBetweenLines <= now; });
    const auto [entry, isNew] = m_LoggedAt.try_emplace(std::string(source), now);
    // A new entry already holds now, so without isNew a source's first refusal would go unlogged.
    // Silent refusals leave the time alone: after a line at 100, a steady flood gets its next at
    // 160.
    if (!isNew && entry->second + kSecondsBetweenLines > now)
        return false;
    entry->second = now;
    return true;
}

// The fifth wrong code locks, for 900 seconds from the last one: with last_at at 1000 the lock
// holds at 1899 and is gone at 1900.
bool TransferCodeLocks::IsLocked(Database& database, int64_t account, std::string_view source, int64_t now)
{
    return database
               .Integer("SELECT count(*) FROM transfer_code_tries WHERE account = ? AND source = ? AND wrong >= ? "
                        "AND last_at > ?",
                        account, source, kWrongInARow, now - kLockSeconds)
               .value() != 0;
}

// The CASE sees the row as it was before the update, so a pause of a lock's length starts the
// count again at 1.
void TransferCodeLocks::Wrong(Database& database, int64_t account, std::string_view source, int64_t now)
{
    // Wrong codes are forgotten a lock's length after the last.
    database.Execute(
        "INSERT INTO transfer_code_tries (account, source, wrong, last_at) VALUES (?1, ?2, 1, ?3) "
        "ON CONFLICT (account, source) DO UPDATE SET "
        "wrong = CASE WHEN transfer_code_tries.last_at <= ?4 THEN 1 ELSE transfer_code_tries.wrong + 1 END, "
        "last_at = excluded.last_at",
        account, source, now, now - kLockSeconds);
}

void TransferCodeLocks::Right(Database& database, int64_t account, std::string_view source)
{
    database.Execute("DELETE FROM transfer_code_tries WHERE account = ? AND source = ?", account, source);
}

bool SweepLimits(Database& database, int64_t now)
{
    const int allowances =
        database.Execute("DELETE FROM allowances WHERE claim IN (SELECT claim FROM allowances WHERE whole_at <= ? "
                         "ORDER BY whole_at LIMIT ?)",
                         static_cast<double>(now), kRowsSweptAtOnce);
    const int tries = database.Execute(
        "DELETE FROM transfer_code_tries WHERE (account, source) IN (SELECT account, source FROM transfer_code_tries "
        "WHERE last_at <= ? ORDER BY last_at LIMIT ?)",
        now - TransferCodeLocks::kLockSeconds, kRowsSweptAtOnce);
    const bool throttleLeft = LoginKeyThrottle::Sweep(database, now);
    // A full batch may have left more behind, so exactly 500 stale rows cost one further sweep
    // that finds nothing. The throttle is swept before this line, so the || cannot skip it.
    return throttleLeft || std::max(allowances, tries) == kRowsSweptAtOnce;
}
} // namespace cobalt::backend
