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
} // namespace

int64_t AddCredit(const Call& call, const Credit& credit, const CreditSource& source)
{
    if (source.orderId)
    {
        return call.database
            .Integer("INSERT INTO credits (account, credited_at, jewels, shop_row, order_id) "
                     "VALUES (?, ?, ?, ?, ?) RETURNING serial",
                     call.account.id, call.now, credit.jewels, credit.shopRow, *source.orderId)
            .value();
    }
    return call.database
        .Integer("INSERT INTO credits (account, credited_at, jewels, shop_row, mail) VALUES (?, ?, ?, ?, ?) "
                 "RETURNING serial",
                 call.account.id, call.now, credit.jewels, credit.shopRow, source.mail.value())
        .value();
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
    // The save was checked when it was stored. The listed serials are walked beside the credits, both in order, so
    // that the cost grows with the credits alone; a held credit's jewels are never read.
    std::vector<int64_t> listed = ParseSerials(held).value_or(std::vector<int64_t>{});
    // The game lists them in the order in which it got them, which is mostly the serials' own.
    if (!std::ranges::is_sorted(listed))
        std::ranges::sort(listed);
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
} // namespace cobalt::backend
