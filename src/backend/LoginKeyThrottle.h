#pragma once

#include <cstdint>
#include <string_view>

namespace cobalt::backend
{
class Database;

/// How many wrong login keys may be tried at once, and how soon each comes back.
struct Allowance
{
    int64_t burst;
    int64_t secondsPerKey;
};

/// Holds back whoever tries login keys against an account, while the devices that have shown the right key or logged
/// in go on being heard. It lives in the database, so that every server on it holds back the same guesses, and a
/// restart forgets nothing. What it decides is as safe as the transaction that it runs in: a writer's transaction runs
/// alone, whichever server began it.
class LoginKeyThrottle
{
public:
    /// Wrong keys for one account, from anywhere. While none is left, only a trusted source has its key looked at.
    static constexpr Allowance kPerAccount{.burst = 10, .secondsPerKey = 6};

    /// Wrong keys from one source that it has not been trusted for, whatever the account.
    static constexpr Allowance kPerSource{.burst = 10, .secondsPerKey = 6};

    /// Wrong keys from a trusted source once the account has none left.
    static constexpr Allowance kPerTrustedSource{.burst = 3, .secondsPerKey = 60};

    static constexpr int64_t kTrustedSourcesPerAccount = 8;

    /// A source is forgotten this long after it last showed the right key or logged in, as recorded.
    static constexpr int64_t kTrustSeconds = 24 * 3600;

    /// The right key renews a source's trust only once this much of it has gone, so that a request that only reads
    /// seldom needs to write.
    static constexpr int64_t kRenewTrustSeconds = 3600;

    enum class Verdict
    {
        Admitted,
        Refused,
        /// The answer has to be recorded, and the database may not be written: ask again in a writer's transaction.
        NeedsWriter
    };

    /// Whether a request for the account gets through, given whether its key is right. A key is judged only while
    /// there is an allowance for a wrong one; otherwise the request is refused whatever its key, and the caller cannot
    /// tell which happened. The right key makes the source trusted. Without `mayWrite` it writes nothing, and says so
    /// whenever it would have to.
    static Verdict Admit(Database& database, int64_t account, std::string_view source, bool keyIsRight, int64_t now,
                         bool mayWrite);

    /// The source has logged in to the account with its secret login id.
    static void Trust(Database& database, int64_t account, std::string_view source, int64_t now);

    /// Forgets a bounded number of the rows that hold nothing any more: whole allowances and stale trust. Returns
    /// whether it left some.
    static bool Sweep(Database& database, int64_t now);
};
} // namespace cobalt::backend
