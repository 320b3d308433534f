#include "backend/SourceLimits.h"

#include <algorithm>

#include <fmt/format.h>

namespace cobalt::backend
{
namespace
{
constexpr size_t kFewestToSweep = 1024;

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

bool Allowances::TakeEach(std::span<const Claim> claims, int64_t now)
{
    const std::scoped_lock lock(m_Mutex);
    SweepIfGrown(now);
    const auto after = [&](const Claim& claim) {
        const auto found = m_WholeAt.find(claim.key);
        const double wholeAt = found == m_WholeAt.end() ? now : std::max<double>(found->second, now);
        return wholeAt + claim.limit.secondsEach;
    };
    const bool allLeft = std::ranges::all_of(
        claims, [&](const Claim& claim) { return after(claim) - now <= claim.limit.burst * claim.limit.secondsEach; });
    if (!allLeft)
        return false;
    for (const Claim& claim : claims)
        m_WholeAt[claim.key] = after(claim);
    return true;
}

void Allowances::SweepIfGrown(int64_t now)
{
    backend::SweepIfGrown(m_WholeAt, m_SweepAtSize, [now](const auto& entry) { return entry.second <= now; });
}

bool RefusalLog::ShouldLog(std::string_view source, int64_t now)
{
    const std::scoped_lock lock(m_Mutex);
    SweepIfGrown(m_LoggedAt, m_SweepAtSize,
                 [now](const auto& entry) { return entry.second + kSecondsBetweenLines <= now; });
    const auto [entry, isNew] = m_LoggedAt.try_emplace(std::string(source), now);
    if (!isNew && entry->second + kSecondsBetweenLines > now)
        return false;
    entry->second = now;
    return true;
}

std::string TransferCodeLocks::KeyOf(int64_t account, std::string_view source)
{
    return fmt::format("{}@{}", account, source);
}

bool TransferCodeLocks::IsLocked(int64_t account, std::string_view source, int64_t now)
{
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Tries.find(KeyOf(account, source));
    return found != m_Tries.end() && found->second.count >= kWrongInARow && found->second.lastAt + kLockSeconds > now;
}

void TransferCodeLocks::Wrong(int64_t account, std::string_view source, int64_t now)
{
    const std::scoped_lock lock(m_Mutex);
    SweepIfGrown(m_Tries, m_SweepAtSize,
                 [now](const auto& entry) { return entry.second.lastAt + kLockSeconds <= now; });
    Tries& tries = m_Tries[KeyOf(account, source)];
    // Wrong codes are forgotten a lock's length after the last.
    if (tries.lastAt + kLockSeconds <= now)
        tries.count = 0;
    ++tries.count;
    tries.lastAt = now;
}

void TransferCodeLocks::Right(int64_t account, std::string_view source)
{
    const std::scoped_lock lock(m_Mutex);
    m_Tries.erase(KeyOf(account, source));
}
} // namespace cobalt::backend
