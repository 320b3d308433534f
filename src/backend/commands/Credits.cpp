#include "backend/commands/Credits.h"

#include <algorithm>

#include <fmt/format.h>

namespace cobalt::backend
{
namespace
{
std::optional<Credit> FirstCredit(Rows rows)
{
    if (!rows.Next())
        return std::nullopt;
    return Credit{rows.Integer(0), rows.Integer(1), rows.Integer(2)};
}

/// Appends a credit's group: serial, jewels and shop row.
void AppendGroup(std::string& groups, int64_t serial, int64_t jewels, int64_t shopRow)
{
    const auto append = [&groups](int64_t number) {
        const fmt::format_int text(number);
        groups.append(text.data(), text.size());
    };
    append(serial);
    groups += ',';
    append(jewels);
    groups += ',';
    append(shopRow);
}
/// The listed serials in order.
std::vector<int64_t> SortedSerials(std::string_view listed)
{
    // The save was checked when it was stored.
    std::vector<int64_t> serials = ParseSerials(listed).value_or(std::vector<int64_t>{});
    // The game lists them in the order in which it got them, which is mostly the serials' own.
    if (!std::ranges::is_sorted(serials))
        std::ranges::sort(serials);
    return serials;
}

/// Adds `more` groups after those of `groups`.
void AppendGroups(std::string& groups, std::string_view more)
{
    if (!groups.empty() && !more.empty())
        groups += '|';
    groups += more;
}

/// The groups of the caller's credits after `heldUpTo` that are not `listed`, which is in order. The listed serials
/// are walked beside the credits, both in order, so that the cost grows with the credits alone; a held credit's jewels
/// are never read.
std::string WalkUnheld(const Call& call, int64_t heldUpTo, const std::vector<int64_t>& listed)
{
    auto next = listed.begin();
    std::string groups;
    Rows rows = call.database.Query("SELECT serial, jewels, shop_row FROM credits WHERE account = ? AND serial > ? "
                                    "ORDER BY serial",
                                    call.account.id, heldUpTo);
    while (rows.Next())
    {
        const int64_t serial = rows.Integer(0);
        while (next != listed.end() && *next < serial)
            ++next;
        if (next != listed.end() && *next == serial)
            continue;
        if (!groups.empty())
            groups += '|';
        AppendGroup(groups, serial, rows.Integer(1), rows.Integer(2));
    }
    return groups;
}
} // namespace

int64_t AddCredit(const Call& call, const Credit& credit, const CreditSource& source)
{
    if (source.orderId)
    {
        call.database.Execute("INSERT INTO credits (account, credited_at, jewels, shop_row, order_id) "
                              "VALUES (?, ?, ?, ?, ?)",
                              call.account.id, call.now, credit.jewels, credit.shopRow, *source.orderId);
    }
    else
    {
        call.database.Execute(
            "INSERT INTO credits (account, credited_at, jewels, shop_row, mail) VALUES (?, ?, ?, ?, ?)",
            call.account.id, call.now, credit.jewels, credit.shopRow, source.mail.value());
    }
    return call.database.Integer("SELECT last_insert_rowid()").value();
}

std::optional<Credit> CreditFor(const Call& call, const CreditSource& source)
{
    if (source.orderId)
    {
        return FirstCredit(
            call.database.Query("SELECT serial, jewels, shop_row FROM credits WHERE order_id = ? AND account = ?",
                                *source.orderId, call.account.id));
    }
    return FirstCredit(
        call.database.Query("SELECT serial, jewels, shop_row FROM credits WHERE mail = ? AND account = ?",
                            source.mail.value(), call.account.id));
}

int64_t LatestCredit(const Call& call)
{
    return call.database.Integer("SELECT coalesce(max(serial), 0) FROM credits WHERE account = ?", call.account.id)
        .value();
}

std::string UnheldCredits(const Call& call, int64_t heldUpTo, std::string_view held)
{
    return WalkUnheld(call, heldUpTo, SortedSerials(held));
}

LeftUnheld LeaveUnheld(const Call& call, const Holding& holding)
{
    const int64_t newest = LatestCredit(call);
    return {newest, holding.upTo >= newest ? std::string() : UnheldCredits(call, holding.upTo, holding.listed)};
}

std::optional<LeftUnheld> LeaveUnheld(const Call& call, const Holding& holding, const LeftUnheld& before,
                                      const Holding& heldBefore)
{
    // The game adds each credit that it takes to the end of its list, and drops from it only what a login lets it hold
    // up to. A list that begins with the last save's, with an `upTo` no lower, holds all that the last save held; the
    // credits that it leaves up to that save's newest are then the ones that the last save left, less what it holds.
    const std::string_view listedBefore = heldBefore.listed;
    if (holding.upTo < heldBefore.upTo || !holding.listed.starts_with(listedBefore) ||
        (holding.listed.size() > listedBefore.size() && !listedBefore.empty() &&
         holding.listed[listedBefore.size()] != ','))
        return std::nullopt;

    // What the last save left, it did not list, so what this one adds to the list is all that can hold any of it.
    std::string_view more = holding.listed.substr(listedBefore.size());
    if (more.starts_with(','))
        more.remove_prefix(1);
    const std::vector<int64_t> added = SortedSerials(more);
    LeftUnheld left{LatestCredit(call), {}};
    if (holding.upTo == heldBefore.upTo && added.empty())
        left.groups = before.groups;
    else
    {
        for (std::string_view rest = before.groups; !rest.empty();)
        {
            const std::string_view group = rest.substr(0, rest.find('|'));
            rest.remove_prefix(std::min(rest.size(), group.size() + 1));
            const int64_t serial = ParseNumber<int64_t>(group.substr(0, group.find(','))).value_or(0);
            if (serial > holding.upTo && !std::ranges::binary_search(added, serial))
                AppendGroups(left.groups, group);
        }
    }
    // A credit made since may have been listed before it was made, so the whole list is walked beside them.
    if (left.newest > before.newest)
        AppendGroups(left.groups, WalkUnheld(call, before.newest, SortedSerials(holding.listed)));
    return left;
}

std::string UnheldCredits(const Call& call, const LeftUnheld& left)
{
    std::string groups = left.groups;
    AppendGroups(groups, UnheldCredits(call, left.newest, {}));
    return groups;
}
} // namespace cobalt::backend
