#pragma once

#include <optional>
#include <string_view>

#include "backend/commands/Call.h"

namespace cobalt::backend
{
/// Takes one request of the kind from the caller's allowances: its account's, once it is proven, and its address's,
/// when it has one. Returns the refusal to send when either is spent, and logs it once a minute at most per source.
std::optional<Reply> SpendAllowance(Call& call, std::string_view kind, const Limit* perAccount,
                                    const Limit* perAddress);
} // namespace cobalt::backend
