#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
/// Credits an order once, with the amount that the server's own shop table gives its product.
Reply BuyMoneyItem(Call& call);

/// How often the caller bought each row of the shop table, as a comma list.
std::string PurchaseCounts(const Call& call);
} // namespace cobalt::backend
