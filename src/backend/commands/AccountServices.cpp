#include "backend/commands/AccountServices.h"

#include "backend/commands/Accounts.h"
#include "backend/commands/Credits.h"
#include "backend/commands/Limited.h"
#include "backend/commands/Mail.h"
#include "backend/commands/Nicknames.h"
#include "engine/platform/Crypto.h"

namespace cobalt::backend
{
namespace
{
constexpr int kNicknameTaken = 2;
constexpr int kNicknameNotAllowed = 3;

constexpr int kNoSuchFriend = 3;
constexpr int kFriendAlreadyEntered = 5;
constexpr int kOwnFriendCode = 6;
constexpr int64_t kFriendJewels = 1000;

constexpr int kTransferMismatch = 2;
constexpr size_t kLoginIdLength = 32;

constexpr int kResetMismatch = 3;

/// A number as a player types it, perhaps with blanks round it.
std::optional<int64_t> TypedNumber(const Call& call, std::string_view key)
{
    std::string text = call.request.Text(key);
    std::erase(text, ' ');
    return ParseNumber<int64_t>(text);
}

std::optional<Account> TypedAccount(const Call& call, std::string_view key)
{
    const std::optional<int64_t> id = TypedNumber(call, key);
    return id ? FindAccount(call.database, *id) : std::nullopt;
}
} // namespace

Reply ChangeNickname(Call& call)
{
    const Limits& limits = call.options.limits;
    if (std::optional<Reply> refusal =
            SpendAllowance(call, "nicknames", &limits.nicknamesPerAccount, &limits.nicknamesPerAddress))
        return *refusal;
    const NicknameVerdict verdict = TryRename(call, call.request.Text("NickName"));
    if (verdict != NicknameVerdict::Accepted)
        return Reply(verdict == NicknameVerdict::Taken ? kNicknameTaken : kNicknameNotAllowed);
    return Reply().AddRecord(call.account.userId, call.account.nickname);
}

Reply RecomFriend(Call& call)
{
    // Whether a code is somebody's is itself worth knowing, so every try counts.
    const Limits& limits = call.options.limits;
    if (std::optional<Reply> refusal =
            SpendAllowance(call, "friend-codes", &limits.friendCodesPerAccount, &limits.friendCodesPerAddress))
        return *refusal;
    const Account& own = call.account;
    const std::optional<Account> other = TypedAccount(call, "RecomCode");
    if (!other)
        return Reply(kNoSuchFriend);
    if (other->id == own.id)
        return Reply(kOwnFriendCode);
    if (!call.database.Execute("INSERT INTO friend_codes (account, friend) VALUES (?, ?) ON CONFLICT DO NOTHING",
                               own.id, other->id))
        return Reply(kFriendAlreadyEntered);

    SendMail(call, own.id, {.kind = "RecomFriend", .sender = other->nickname, .jewels = kFriendJewels});
    SendMail(call, other->id, {.kind = "RecomFriend", .sender = own.nickname, .jewels = kFriendJewels});
    return Reply().AddRecord(own.userId, other->nickname);
}

Reply GetSecurityCode(Call& call)
{
    // Each address has so many tries over all accounts, so that no address finds some account's code within years.
    if (std::optional<Reply> refusal =
            SpendAllowance(call, "transfer-codes", nullptr, &call.options.limits.transferCodesPerAddress))
        return *refusal;
    const std::optional<Account> account = TypedAccount(call, "id");
    if (!account)
        return Reply(kTransferMismatch);

    // Wrong codes lock out the address that tried them, and never the owner at another.
    if (TransferCodeLocks::IsLocked(call.database, account->id, call.source, call.now))
        return Reply(Code::kFailure);
    if (TypedNumber(call, "code") != account->transferCode)
    {
        TransferCodeLocks::Wrong(call.database, account->id, call.source, call.now);
        return Reply(kTransferMismatch);
    }
    if (account->banned)
        return Reply::Banned();

    const std::string loginId = Crypto::RandomText(kLoginIdLength);
    AddLogin(call.database, account->id, Crypto::Sha256(loginId));
    TransferCodeLocks::Right(call.database, account->id, call.source);
    return Reply().AddRecord(account->userId, loginId);
}

Reply ResetData(Call& call)
{
    const Account& account = call.account;
    if (TypedNumber(call, "id") != account.id || TypedNumber(call, "code") != account.transferCode)
        return Reply(kResetMismatch);

    for (const Sql wipe : {Sql("DELETE FROM saves WHERE account = ?"), Sql("DELETE FROM mail WHERE account = ?"),
                           Sql("DELETE FROM decks WHERE account = ?"), Sql("DELETE FROM tallies WHERE account = ?"),
                           Sql("DELETE FROM open_matches WHERE account = ?")})
        call.database.Execute(wipe, account.id);
    call.database.Execute("DELETE FROM scores WHERE day = ? AND account = ?", call.Today(), account.id);
    call.database.Execute("DELETE FROM backups WHERE user_id = ?", account.userId);
    // The purchases stay, but their jewels went with the save: the fresh state holds every credit made so far, so that
    // the next login does not pay them again. It counts as never saved.
    const int64_t newest = LatestCredit(call);
    call.database.Execute("INSERT INTO saves (account, saved_at, mission_day, state, credits_seen, unheld_credits) "
                          "VALUES (?, 0, 0, ?, ?, '')",
                          account.id, StoredState::Of(fmt::format(R"({{"HeldCreditsUpTo":"{}"}})", newest)), newest);

    // A save that is already on its way must not bring the old state back.
    ReplaceLoginKey(call);
    return Reply();
}
} // namespace cobalt::backend
