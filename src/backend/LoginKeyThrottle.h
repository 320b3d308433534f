#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cobalt::backend
{
/// How many wrong login keys may be tried at once, and how soon each comes back.
struct Allowance
{
    int64_t burst;
    int64_t secondsPerKey;
};

/// Holds back whoever tries login keys against an account, while the devices that have shown the right key or logged
/// in go on being heard. It lives in memory, shared by every request of the server; a restart forgets it.
class LoginKeyThrottle
{
public:
    /// Wrong keys for one account, from anywhere. While none is left, only a trusted source has its key looked at.
    static constexpr Allowance kPerAccount{.burst = 10, .secondsPerKey = 6};

    /// Wrong keys from one source that it has not been trusted for, whatever the account.
    static constexpr Allowance kPerSource{.burst = 10, .secondsPerKey = 6};

    /// Wrong keys from a trusted source once the account has none left.
    static constexpr Allowance kPerTrustedSource{.burst = 3, .secondsPerKey = 60};

    static constexpr size_t kTrustedSourcesPerAccount = 8;

    /// A source is forgotten this long after it last showed the right key or logged in.
    static constexpr int64_t kTrustSeconds = 24 * 3600;

    /// Whether a request for the account gets through, given whether its key is right. A key is judged only while
    /// there is an allowance for a wrong one; otherwise the request is refused whatever its key, and the caller cannot
    /// tell which happened. The right key makes the source trusted.
    bool Admit(int64_t account, std::string_view source, bool keyIsRight, int64_t now);

    /// The source has logged in to the account with its secret login id.
    void Trust(int64_t account, std::string_view source, int64_t now);

private:
    /// An allowance in use, kept as the time at which it is whole again.
    struct Bucket
    {
        bool CanSpend(Allowance allowance, int64_t now) const;
        void Spend(Allowance allowance, int64_t now);
        bool IsFull(int64_t now) const { return fullAt <= now; }

        int64_t fullAt = 0;
    };

    struct TrustedSource
    {
        uint64_t source;
        int64_t lastProof;
        Bucket wrongKeys;
    };

    struct AccountState
    {
        Bucket wrongKeys;
        /// Most recently proven last.
        std::vector<TrustedSource> trusted;
    };

    static uint64_t SourceId(std::string_view source);
    static TrustedSource* FindTrusted(AccountState& state, uint64_t source, int64_t now);
    static void AddTrust(AccountState& state, uint64_t source, int64_t now);

    /// Drops what holds nothing any more: whole allowances and stale trust. It runs when the tables have doubled
    /// since it last ran, so that their size stays within twice what is live, at a constant cost per request.
    void SweepIfGrown(int64_t now);

    std::mutex m_Mutex;
    std::unordered_map<int64_t, AccountState> m_Accounts;
    std::unordered_map<uint64_t, Bucket> m_Sources;
    size_t m_SweepAtSize = 0;
};
} // namespace cobalt::backend
