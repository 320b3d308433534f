/*
 * Finds and creates accounts, and checks who sends a request. A login id is known by its hash
 * alone, which AddLogin ties to an account; ReplaceLoginKey then gives that account a key, and
 * Authenticate compares the key in a request with it. Authenticate fills call.account, which
 * ReplaceLoginKey reads and changes, so the account must be in the call before a key is replaced.
 */
#include "backend/commands/Accounts.h"

#include "backend/LoginKeyThrottle.h"
#include "backend/commands/Nicknames.h"
#include "engine/platform/Crypto.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kUserIdLength = 16;

/// Players read and type the public id and the transfer code, so each has exactly eight digits.
int32_t RandomCode()
{
    // The lower bound keeps the first digit from being 0, which a number would lose.
    return Crypto::RandomInt(10'000'000, 99'999'999);
}

/// The account of a row of every column of accounts, in their order.
Account ReadAccount(const Rows& row)
{
    // Read by position, so a column added or moved in one of the two SELECTs below must change in
    // the other and here too.
    return Account{.id = row.Integer(0),
                   .userId = row.Text(1),
                   .nickname = row.Text(2),
                   .language = static_cast<int>(row.Integer(3)),
                   .transferCode = row.Integer(4),
                   .loginKey = row.Integer(5),
                   .loginDay = row.Integer(6),
                   .banned = row.Integer(7) != 0};
}
} // namespace

std::optional<Account> FindAccount(Database& database, int64_t id)
{
    Rows row = database.Query("SELECT id, user_id, nickname, language, transfer_code, login_key, login_day, banned "
                              "FROM accounts WHERE id = ?",
                              id);
    return row.Next() ? std::optional(ReadAccount(row)) : std::nullopt;
}

std::optional<Account> FindAccountOfUser(Database& database, const std::string& userId)
{
    Rows row = database.Query("SELECT id, user_id, nickname, language, transfer_code, login_key, login_day, banned "
                              "FROM accounts WHERE user_id = ?",
                              userId);
    return row.Next() ? std::optional(ReadAccount(row)) : std::nullopt;
}

int64_t CreateAccount(Database& database, const std::string& nickname, int language)
{
    int64_t id = RandomCode();
    // The check holds only if nobody else writes before the INSERT, so both belong in one writer's
    // transaction. The transfer code is not checked for duplicates, as it is compared only beside
    // an account's id.
    while (FindAccount(database, id))
        id = RandomCode();
    database.Execute("INSERT INTO accounts (id, user_id, nickname, nickname_key, language, transfer_code) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     id, Crypto::RandomText(kUserIdLength), nickname, NicknameKey(nickname), language, RandomCode());
    return id;
}

std::string LoginHash(const Request& request)
{
    const std::string& loginId = request.Text("GoogleID");
    // Without this, all requests that lack an id would share one hash, and so one login.
    if (loginId.empty())
        throw BadRequest("GoogleID");
    return Crypto::Sha256(loginId);
}

void AddLogin(Database& database, int64_t account, const std::string& loginHash)
{
    database.Execute("INSERT INTO logins (login_hash, account) VALUES (?, ?)", loginHash, account);
}

void ReplaceLoginKey(Call& call)
{
    Account& account = call.account;
    // Draws until the key differs, so that the old one surely stops working. The range starts at
    // 1, which keeps clear of the "-1" that ClaimsLogin takes for no key.
    for (const int64_t old = account.loginKey; account.loginKey == old;)
        account.loginKey = Crypto::RandomInt(1, std::numeric_limits<int32_t>::max());
    account.loginDay = call.Today();
    call.database.Execute("UPDATE accounts SET login_key = ?, login_day = ? WHERE id = ?", account.loginKey,
                          account.loginDay, account.id);
    // The new key goes to the source of this request, which will be heard even while others try keys.
    LoginKeyThrottle::Trust(call.database, account.id, call.source, call.now);
}

// Looks only at the form of the request; whether the claim is true takes the database, in
// Authenticate.
bool ClaimsLogin(const Request& request)
{
    const std::string& key = request.Text("LoginKey");
    return !request.Text("UserIDLoginKey").empty() && !key.empty() && key != "-1";
}

// Returns nothing when the caller is let in, and otherwise the reply to send.
std::optional<Reply> Authenticate(Call& call)
{
    if (!ClaimsLogin(call.request))
        return Reply(Code::kNotLoggedIn);

    std::optional<Account> account = FindAccountOfUser(call.database, call.request.Text("UserIDLoginKey"));
    // An unknown user gets the same reply as a refused key, so the reply does not tell which user
    // ids exist.
    if (!account)
        return Reply::LoggedInElsewhere();
    const bool keyIsRight = ParseNumber<int64_t>(call.request.Text("LoginKey")) == account->loginKey;
    // The throttle hears of right and wrong keys alike, and its verdict decides, not keyIsRight
    // alone.
    switch (LoginKeyThrottle::Admit(call.database, account->id, call.source, keyIsRight, call.now, call.mayWrite))
    {
    case LoginKeyThrottle::Verdict::Admitted:
        break;
    case LoginKeyThrottle::Verdict::Refused:
        return Reply::LoggedInElsewhere();
    case LoginKeyThrottle::Verdict::NeedsWriter:
        // Nothing in the call has changed yet, so the command can start over with the writer.
        throw WriterNeeded();
    }
    // Asked after the verdict, so that a refused request learns nothing of a ban.
    if (account->banned)
        return Reply::Banned();

    call.account = std::move(*account);
    return std::nullopt;
}
} // namespace cobalt::backend
