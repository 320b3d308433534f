/*
 * Answers a login in three steps: it finds the account by the hash of the login id or makes one,
 * gives it a new login key, and sends its state as one long list of fields. Most fields come
 * straight from the stored save; the rest come from the account, the server's options, the clock,
 * the purchases and the credits that the save does not hold. The helpers return a refusal or
 * nothing, and a refusal ends the login at once.
 */
#include "backend/commands/Login.h"

#include <algorithm>
#include <array>

#include "backend/commands/Accounts.h"
#include "backend/commands/Credits.h"
#include "backend/commands/Limited.h"
#include "backend/commands/Nicknames.h"
#include "backend/commands/Purchases.h"
#include "backend/commands/Saves.h"

namespace cobalt::backend
{
namespace
{
constexpr int64_t kDaysPerWeek = 7;

/// Weeks start on Monday, and day 0 was a Thursday.
constexpr int64_t kWeekdayOfDayZero = 3;

/// The reply to a login that would make an account on a closed server.
constexpr int kNoNewAccounts = 8;

// The position in this list is what an account stores as its language, and the practice deck's
// names are indexed by it, so both must keep one order. An unknown language becomes English, index
// 1; the second call ends because English is in the list.
int LanguageIndex(std::string_view systemLanguage)
{
    constexpr std::array<std::string_view, kLanguageCount> kNames{
        "Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Spanish"};
    const auto found = std::ranges::find(kNames, systemLanguage);
    return found == kNames.end() ? LanguageIndex("English") : static_cast<int>(found - kNames.begin());
}

/// Sets the call's account, or returns the refusal to send.
std::optional<Reply> FindOrCreateAccount(Call& call)
{
    const std::string hash = LoginHash(call.request);
    std::optional<int64_t> id = call.database.Integer("SELECT account FROM logins WHERE login_hash = ?", hash);
    if (!id)
    {
        // Checked before the allowance, so that a closed server takes nothing from it. Neither
        // check touches a login whose account exists.
        if (call.options.closed)
            return Reply(kNoNewAccounts);
        // Only the address is limited, as there is no account to count against yet.
        if (std::optional<Reply> refusal =
                SpendAllowance(call, "accounts", nullptr, &call.options.limits.accountsPerAddress))
            return refusal;
        id = CreateAccount(call.database, FirstNickname(call.database, call.request.Text("UserNickName")),
                           LanguageIndex(call.request.Text("systemLanguage")));
        AddLogin(call.database, *id, hash);
    }
    // Read back from the database, so that a new account and an old one continue with the same
    // stored values.
    call.account = FindAccount(call.database, *id).value();
    return std::nullopt;
}
} // namespace

Reply Login(Call& call)
{
    if (std::optional<Reply> refusal = FindOrCreateAccount(call))
        return *refusal;
    // A banned account is turned away before its login key is replaced.
    if (call.account.banned)
        return Reply::Banned();
    // Must come before the fields are gathered, since the login key is one of them.
    ReplaceLoginKey(call);

    const Account& account = call.account;
    const ServerOptions& options = call.options;
    const Save save = LoadSave(call);
    // A key that the save lacks throws here, so LoadSave has to supply each key named below and
    // those of FurtherSaveKeys.
    const auto saved = [&](const char* key) { return save.values.at(key); };
    // Day 3, a Sunday, gives (3 + 3) / 7 = 0, and day 4, a Monday, gives 1. Week 0 ends at day 1 *
    // 7 - 3 = 4, which is the start of that Monday in seconds.
    const int64_t week = (call.Today() + kWeekdayOfDayZero) / kDaysPerWeek;
    const int64_t weekEnd = ((week + 1) * kDaysPerWeek - kWeekdayOfDayZero) * kSecondsPerDay;

    // The values go out without names, so their order is the format and a field cannot be moved or
    // dropped alone. For the credits, a save stored with its leftovers needs only those and the
    // newer credits; without them the walk starts after HeldCreditsUpTo, or from the beginning if
    // that is no number.
    std::vector<std::string> fields{
        std::to_string(account.id),
        std::to_string(account.transferCode),
        account.nickname,
        account.userId,
        "", // The security code, which the game does not use.
        std::to_string(account.loginKey),
        saved("Jewel"),
        std::to_string(account.language),
        saved("CurStageIndex"),
        saved("MaxStageIndex"),
        saved("RevivalCnt"),
        saved("SkillCurLevelState"),
        saved("InvenItemCntState"),
        PurchaseCounts(call),
        std::to_string(call.now),
        "1", // Open: a closed server turns new accounts away, and lets those who have one play on.
        options.notice,
        std::to_string(week),
        std::to_string(weekEnd),
        saved("CardLevelState"),
        saved("CardBuyCnt"),
        saved("TurretLevel"),
        saved("PlayTime"),
        saved("ShowStageClearAdsCnt"),
        saved("AddonIndex"),
        saved("AddonCurCntState"),
        saved("UnitAutoToggleState"),
        saved("RandomSkillAutoToggleState"),
        saved("CardWindowAutoPass"),
        saved("ResultWindowAutoPass"),
        saved("DayRewardGetState"),
        saved("LastDayRewardGetDay"),
        std::to_string(call.Today()),
        saved("FloorRewardGetFloor"),
        saved("DayMissionCurState"),
        saved("DayMissionGetState"),
        saved("AdsHPrecvCnt"),
        saved("MGD"),
        saved("DMC"),
        saved("AdsShowTime"),
        saved("LeftX2SpeedTime"),
        std::to_string(save.savedAt),
        std::to_string(LatestCredit(call)),
        save.leftUnheld
            ? UnheldCredits(call, *save.leftUnheld)
            : UnheldCredits(call, ParseNumber<int64_t>(saved("HeldCreditsUpTo")).value_or(0), saved("HeldCredits")),
        saved("SelectedSkillDeckIndex"),
        saved("SkillDeckState"),
    };
    // These follow the fixed fields, so a key added at the end of that list moves none of the
    // others.
    for (const char* key : FurtherSaveKeys())
        fields.push_back(saved(key));
    return Reply().AddFields(fields);
}
} // namespace cobalt::backend
