#include "backend/commands/Credits.h"

#include <iterator>
#include <unordered_set>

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
    // The save was checked when it was stored. A set, so that the cost grows with the credits alone.
    const std::vector<int64_t> serials = ParseSerials(held).value_or(std::vector<int64_t>{});
    const std::unordered_set<int64_t> listed(serials.begin(), serials.end());
    std::string groups;
    Rows rows = call.database.Query("SELECT serial, jewels, shop_row FROM credits WHERE account = ? AND serial > ? "
                                    "ORDER BY serial",
                                    call.account.id, heldUpTo);
    while (rows.Next())
    {
        if (const int64_t serial = rows.Integer(0); !listed.contains(serial))
        {
            fmt::format_to(std::back_inserter(groups), "{}{},{},{}", groups.empty() ? "" : "|", serial, rows.Integer(1),
                           rows.Integer(2));
        }
    }
    return groups;
}
} // namespace cobalt::backend
