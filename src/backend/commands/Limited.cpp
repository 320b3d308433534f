/*
 * Turns the limits that apply to a caller into claims, at most one for the account and one for the
 * address, and takes them in a single call. An empty result lets the command go on; otherwise the
 * caller must send the returned reply.
 */
#include "backend/commands/Limited.h"

#include <vector>

#include "engine/platform/Log.h"

namespace cobalt::backend
{
std::optional<Reply> SpendAllowance(Call& call, std::string_view kind, const Limit* perAccount, const Limit* perAddress)
{
    std::vector<Allowances::Claim> claims;
    // An id of 0 means that no account is known yet. Account 7 claims "mail#7" for the kind
    // "mail", and an address claims "mail@" and itself, so the two never share a count.
    if (perAccount && call.account.id != 0)
        claims.push_back({.key = fmt::format("{}#{}", kind, call.account.id), .limit = *perAccount});
    // A request without an address comes from within the same process.
    if (perAddress && !call.source.empty())
        claims.push_back({.key = fmt::format("{}@{}", kind, call.source), .limit = *perAddress});
    if (Allowances::TakeEach(call.database, claims, call.now))
        return std::nullopt;

    const std::string source =
        call.source.empty() ? fmt::format("account {}", call.account.id) : std::string(call.source);
    if (call.shared.refusals.ShouldLog(source, call.now))
        Log::Line(fmt::format("refused {} from {}, account {}: over its limit (logged once a minute)", kind, source,
                              call.account.id));
    return Reply(Code::kTooMany);
}
} // namespace cobalt::backend
