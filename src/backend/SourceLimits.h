#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/ServerOptions.h"

namespace cobalt::backend
{
/// The allowances of requests that each source has left: an address, or an account, under a name of the limit's kind.
/// It lives in memory, shared by every request of the server; a restart forgets it.
class Allowances
{
public:
    struct Claim
    {
        /// The kind of limit and the source, as in "chat@127.0.0.2" or "chat#12345678".
        std::string key;
        Limit limit;
    };

    /// Takes one of each claim's allowance if every one has one left, and otherwise takes none.
    bool TakeEach(std::span<const Claim> claims, int64_t now);

private:
    /// Drops the allowances that are whole again, once the table has doubled since it was last swept.
    void SweepIfGrown(int64_t now);

    std::mutex m_Mutex;
    /// The time, in Unix seconds, at which each allowance in use is whole again.
    std::unordered_map<std::string, double> m_WholeAt;
    size_t m_SweepAtSize = 0;
};

/// Says whether a refusal is to be logged: once a minute at most for each source, so that a flood fills no disk.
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

/// Wrong transfer codes, kept for each account and each address that tried them, so that a guess locks out the address
/// that made it and never the account's owner.
class TransferCodeLocks
{
public:
    static constexpr int64_t kWrongInARow = 5;
    static constexpr int64_t kLockSeconds = 15 * 60;

    bool IsLocked(int64_t account, std::string_view source, int64_t now);
    void Wrong(int64_t account, std::string_view source, int64_t now);
    void Right(int64_t account, std::string_view source);

private:
    struct Tries
    {
        int64_t count = 0;
        int64_t lastAt = 0;
    };

    static std::string KeyOf(int64_t account, std::string_view source);

    std::mutex m_Mutex;
    std::unordered_map<std::string, Tries> m_Tries;
    size_t m_SweepAtSize = 0;
};
} // namespace cobalt::backend
