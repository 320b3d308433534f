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

/// The name for a new account: the one asked for if it may be had, or else a guest's that nobody bears.
std::string FirstNickname(Database& database, const std::string& wanted);

/// What names are compared by: folded by compatibility and by case, without what is never shown, so that "Ｂob",
/// "BOB" and "bob" are one name.
std::string NicknameKey(const std::string& nickname);

/// Gives the accounts of an older server their keys.
void FillNicknameKeys(Database& database);
} // namespace cobalt::backend
