#pragma once

#include <optional>

#include "backend/commands/Call.h"

namespace cobalt::backend
{
std::optional<Account> FindAccount(Database& database, int64_t id);
std::optional<Account> FindAccountOfUser(Database& database, const std::string& userId);

/// Returns the id of a new account, which nobody can log in to yet.
int64_t CreateAccount(Database& database, const std::string& nickname, int language);

/// The hash under which the request's login id is kept. Throws BadRequest when there is none.
std::string LoginHash(const Request& request);

/// Lets the login id with that hash open the account.
void AddLogin(Database& database, int64_t account, const std::string& loginHash);

/// Gives the caller a new login key, which shuts out whichever device holds the old one, and trusts the caller's
/// source.
void ReplaceLoginKey(Call& call);

/// Whether the request says that it comes after a login, be that true or not.
bool ClaimsLogin(const Request& request);

/// Sets the call's account from the request's two account keys, or else returns the refusal to send. Wrong keys are
/// throttled: past the allowance, the key is not even looked at. Throws WriterNeeded when the throttle has something to
/// record and the call may not write.
std::optional<Reply> Authenticate(Call& call);
} // namespace cobalt::backend
