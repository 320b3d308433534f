#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/ServerOptions.h"

namespace cobalt::backend
{
class Database;

/// An allowance of `burst` at once, with one more back every `secondsEach`, is kept as the time at which it is whole
/// again (0 for one never used): the time at which it is whole once one more is taken.
template <class Time>
Time WholeAfterOneMore(Time wholeAt, Time secondsEach, Time now)
{
    return std::max(wholeAt, now) + secondsEach;
}

/// Whether one more may be taken of such an allowance.
template <class Time>
bool MayTakeOneMore(Time wholeAt, int64_t burst, Time secondsEach, Time now)
{
    return WholeAfterOneMore(wholeAt, secondsEach, now) - now <= static_cast<Time>(burst) * secondsEach;
}

/// How many rows of each of its tables a sweep of the limits forgets at most.
inline constexpr int kRowsSweptAtOnce = 500;

/// The allowances of requests that each source has left: an address, or an account, under a name of the limit's kind.
/// They live in the database, so that every server on it counts the same requests, and a restart forgets nothing.
class Allowances
{
public:
    struct Claim
    {
        /// The kind of limit and the source, as in "chat@127.0.0.2" or "chat#12345678".
        std::string key;
        Limit limit;
    };

    /// Takes one of each claim's allowance if every one has one left, and otherwise takes none. It runs inside the
    /// writer's transaction of the command that it limits.
    static bool TakeEach(Database& database, std::span<const Claim> claims, int64_t now);
};

/// Says whether a refusal is to be logged: once a minute at most for each source, so that a flood fills no disk. It
/// stays in each server's memory: with several servers on one database each logs a source at most once a minute, so a
/// flood adds a line a minute per server, and the log of each is still bounded.
class RefusalLog
{
public:
    static constexpr int64_t kSecondsBetweenLines = 60;

    /// Whether to log one now; if so, it counts as logged.
    bool ShouldLog(std::string_view source, int64_t now);

private:
    std::mutex m_Mutex;
    std::unordered_map<std::string, int64_t> m_LoggedAt;
    size_t m_SweepAtSize = 0;
};

/// Wrong transfer codes, kept in the database for each account and each address that tried them, so that a guess
/// locks out the address that made it and never the account's owner, whichever server hears it.
class TransferCodeLocks
{
public:
    static constexpr int64_t kWrongInARow = 5;
    static constexpr int64_t kLockSeconds = 15 * 60;

    static bool IsLocked(Database& database, int64_t account, std::string_view source, int64_t now);
    static void Wrong(Database& database, int64_t account, std::string_view source, int64_t now);
    static void Right(Database& database, int64_t account, std::string_view source);
};

/// Forgets a bounded number of the rows of the allowances, the transfer codes and the login-key throttle that hold
/// nothing any more, in the writer's transaction. Returns whether some are left for the next time.
bool SweepLimits(Database& database, int64_t now);
} // namespace cobalt::backend
