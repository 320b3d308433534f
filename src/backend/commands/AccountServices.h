#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
Reply ChangeNickname(Call& call);

/// Pays the caller and the owner of the friend code, by mail. An account enters one code in its life.
Reply RecomFriend(Call& call);

/// Trades an account's transfer id and code for a fresh login id, with which another device opens it.
Reply GetSecurityCode(Call& call);

/// Wipes the caller's progress. Who they are and what they paid for stay.
Reply ResetData(Call& call);
} // namespace cobalt::backend
