/*
 * Turns a shop order into jewels once per order id. BuyMoneyItem looks the id up in the orders
 * table first: a known id is answered from its stored credit, and only a new one writes an order
 * row and a credit. PurchaseCounts counts those same rows per product.
 */
#include "backend/commands/Purchases.h"

#include <algorithm>

#include "backend/commands/Credits.h"

namespace cobalt::backend
{
namespace
{
constexpr int kAlreadyCredited = 3;
constexpr size_t kLongestOrderId = 256;

int64_t TimesBought(const Call& call, const ShopRow& row)
{
    // A count gives a row even when nothing matches, so value() is 0 for a product never bought.
    return call.database
        .Integer("SELECT count(*) FROM orders WHERE account = ? AND product_id = ?", call.account.id, row.productId)
        .value();
}
} // namespace

Reply BuyMoneyItem(Call& call)
{
    const std::string& orderId = call.request.Text("orderId");
    if (orderId.empty() || orderId.size() > kLongestOrderId)
        throw BadRequest("orderId");
    if (call.database.Integer("SELECT 1 FROM orders WHERE order_id = ?", orderId))
    {
        // The same answer as the first time, whose reply may have been lost. Another account's order, or one credited
        // before the server kept credits, is only said to be credited.
        const std::optional<Credit> credit = CreditFor(call, {.orderId = orderId});
        if (!credit)
            return Reply(kAlreadyCredited);
        const auto row = std::ranges::find(call.tables.shop, credit->shopRow, &ShopRow::index);
        if (row == call.tables.shop.end())
            return Reply(kAlreadyCredited);
        return Reply().AddRecord(call.account.userId, credit->jewels, orderId, row->productId, row->index,
                                 credit->serial);
    }
    // Comes after the lookup, so a repeated order still gets its answer while test purchases are
    // off.
    if (!call.options.acceptTestPurchases)
        return Reply(Code::kFailure);

    const std::string& productId = call.request.Text("productId");
    const auto row = std::ranges::find(call.tables.shop, productId, &ShopRow::productId);
    if (productId.empty() || row == call.tables.shop.end())
        throw BadRequest("productId");

    // Row and credit belong together: with the row alone, each retry would be answered
    // kAlreadyCredited and bring no jewels.
    call.database.Execute("INSERT INTO orders (order_id, account, product_id, credited_at) VALUES (?, ?, ?, ?)",
                          orderId, call.account.id, productId, call.now);
    const int64_t serial = AddCredit(call, {.jewels = row->jewels, .shopRow = row->index}, {.orderId = orderId});
    return Reply().AddRecord(call.account.userId, row->jewels, orderId, productId, row->index, serial);
}

std::string PurchaseCounts(const Call& call)
{
    std::vector<int64_t> counts;
    // Keeps the table's order, zeros included: rows bought twice, never and once give "2,0,1".
    for (const ShopRow& row : call.tables.shop)
        counts.push_back(TimesBought(call, row));
    return fmt::to_string(fmt::join(counts, ","));
}
} // namespace cobalt::backend
