#include "backend/LoginKeyThrottle.h"

#include <algorithm>
#include <functional>

namespace cobalt::backend
{
namespace
{
constexpr size_t kFewestToSweep = 1024;
} // namespace

bool LoginKeyThrottle::Bucket::CanSpend(Allowance allowance, int64_t now) const
{
    return std::max(fullAt, now) + allowance.secondsPerKey - now <= allowance.burst * allowance.secondsPerKey;
}

void LoginKeyThrottle::Bucket::Spend(Allowance allowance, int64_t now)
{
    fullAt = std::max(fullAt, now) + allowance.secondsPerKey;
}

uint64_t LoginKeyThrottle::SourceId(std::string_view source)
{
    // A source has to be one of the few addresses that somebody holds, so nobody can aim at another's id.
    return std::hash<std::string_view>()(source);
}

LoginKeyThrottle::TrustedSource* LoginKeyThrottle::FindTrusted(AccountState& state, uint64_t source, int64_t now)
{
    const auto found = std::ranges::find(state.trusted, source, &TrustedSource::source);
    return found != state.trusted.end() && found->lastProof + kTrustSeconds > now ? &*found : nullptr;
}

void LoginKeyThrottle::AddTrust(AccountState& state, uint64_t source, int64_t now)
{
    std::vector<TrustedSource>& trusted = state.trusted;
    const auto found = std::ranges::find(trusted, source, &TrustedSource::source);
    // A source that comes back keeps what it has spent.
    TrustedSource proven = found != trusted.end() ? *found : TrustedSource{.source = source};
    proven.lastProof = now;
    if (found != trusted.end())
        trusted.erase(found);
    else if (trusted.size() == kTrustedSourcesPerAccount)
        trusted.erase(trusted.begin());
    trusted.push_back(proven);
}

bool LoginKeyThrottle::Admit(int64_t account, std::string_view source, bool keyIsRight, int64_t now)
{
    const uint64_t sourceId = SourceId(source);
    const std::scoped_lock lock(m_Mutex);
    SweepIfGrown(now);

    const auto [entry, isNew] = m_Accounts.try_emplace(account);
    AccountState& state = entry->second;
    TrustedSource* const trusted = FindTrusted(state, sourceId, now);
    const auto sourceBucket = m_Sources.find(sourceId);
    const bool sourceMay = trusted || sourceBucket == m_Sources.end() || sourceBucket->second.CanSpend(kPerSource, now);

    const bool fromAccount = state.wrongKeys.CanSpend(kPerAccount, now) && sourceMay;
    if (!fromAccount && !(trusted && trusted->wrongKeys.CanSpend(kPerTrustedSource, now)))
    {
        if (isNew)
            m_Accounts.erase(entry);
        return false;
    }

    if (keyIsRight)
    {
        AddTrust(state, sourceId, now);
        return true;
    }
    if (!fromAccount)
        trusted->wrongKeys.Spend(kPerTrustedSource, now);
    else
    {
        state.wrongKeys.Spend(kPerAccount, now);
        if (!trusted)
            m_Sources[sourceId].Spend(kPerSource, now);
    }
    return false;
}

void LoginKeyThrottle::Trust(int64_t account, std::string_view source, int64_t now)
{
    const uint64_t sourceId = SourceId(source);
    const std::scoped_lock lock(m_Mutex);
    SweepIfGrown(now);
    AddTrust(m_Accounts[account], sourceId, now);
}

void LoginKeyThrottle::SweepIfGrown(int64_t now)
{
    if (m_Accounts.size() + m_Sources.size() < m_SweepAtSize)
        return;

    for (auto entry = m_Accounts.begin(); entry != m_Accounts.end();)
    {
        AccountState& state = entry->second;
        std::erase_if(state.trusted,
                      [now](const TrustedSource& source) { return source.lastProof + kTrustSeconds <= now; });
        entry = state.trusted.empty() && state.wrongKeys.IsFull(now) ? m_Accounts.erase(entry) : std::next(entry);
    }
    std::erase_if(m_Sources, [now](const auto& entry) { return entry.second.IsFull(now); });
    m_SweepAtSize = std::max<size_t>(kFewestToSweep, 2 * (m_Accounts.size() + m_Sources.size()));
}
} // namespace cobalt::backend
