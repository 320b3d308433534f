#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
/// Opens the account of the login id, making one at the first login, and returns all that the game restores.
Reply Login(Call& call);
} // namespace cobalt::backend
