#pragma once

#include "backend/commands/Call.h"

namespace cobalt::backend
{
enum class NicknameVerdict
{
    Accepted,
    Taken,
    NotAllowed
};

/// Renames the caller if the name keeps the rules and no other account bears it.
NicknameVerdict TryRename(Call& call, const std::string& nickname);

/// The name for a new account: the one asked for if it may be had, or else a guest's. Guests may share a name.
std::string FirstNickname(Database& database, const std::string& wanted);
} // namespace cobalt::backend
