#include "backend/commands/Saves.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <stdexcept>

#include "backend/commands/Accounts.h"
#include "backend/commands/Boards.h"
#include "backend/commands/Credits.h"
#include "backend/commands/Limited.h"
#include "backend/commands/Nicknames.h"

namespace cobalt::backend
{
namespace
{
/// What the game will read a key back as, and what a new player has.
struct Kind
{
    bool (*accepts)(std::string_view);
    const char* start;
};

template <class Number>
constexpr Kind kNumber{[](std::string_view text) { return ParseNumber<Number>(text).has_value(); }, "0"};
constexpr Kind kInt = kNumber<int32_t>;
constexpr Kind kList{[](std::string_view text) { return IsIntegerList(text); }, ""};

// The further keys have no start value: a server that has never had one returns it empty, and the game keeps its own.
template <class Number>
constexpr Kind kFurther{kNumber<Number>.accepts, ""};
constexpr Kind kFurtherInt = kFurther<int32_t>;
constexpr Kind kFurtherList = kList;
/// Lists joined by "|", each of them possibly empty.
constexpr Kind kFurtherGroups{[](std::string_view text) { return IsIntegerList(text, true); }, ""};

/// Owned weapons: groups of id, table row, experience (64-bit) and grade, or empty ones.
bool IsWeaponList(std::string_view text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    // One number of the type, and the separator after it; the last of a group may end the text instead.
    const auto take = [&]<class Number>(std::type_identity<Number>, char separator) {
        Number value{};
        const auto read = std::from_chars(at, end, value);
        if (read.ec != std::errc())
            return false;
        at = read.ptr;
        if (at == end)
            return separator == '|';
        return *at++ == separator;
    };
    constexpr std::type_identity<int32_t> kInt32;
    while (at != end)
    {
        if (*at == '|')
            ++at;
        else if (!(take(kInt32, ',') && take(kInt32, ',') && take(std::type_identity<int64_t>(), ',') &&
                   take(kInt32, '|')))
            return false;
    }
    return true;
}
constexpr Kind kFurtherWeapons{IsWeaponList, ""};

/// Credit serials, which have 64 bits.
constexpr Kind kFurtherSerials{[](std::string_view text) { return ParseSerials(text).has_value(); }, ""};

/// A save older than the one stored, or the same one again: nothing changed, and the game has nothing to do about it.
constexpr int kLaterSaveStored = 4;

/// Kept in a column of its own rather than in the state, so that a form without it is no older game's.
constexpr std::string_view kSaveNumber = "SaveNumber";

constexpr std::pair<std::string_view, Kind> kSaveKeys[] = {
    {"Jewel", kNumber<double>},
    {"SelectedSkillDeckIndex", kInt},
    {"SkillDeckState", kList},
    {"SelectedLanguageIndex", kInt},
    {"CurStageIndex", {kInt.accepts, "1"}},
    {"MaxStageIndex", kInt},
    {"RevivalCnt", kInt},
    {"SkillCurLevelState", kList},
    {"InvenItemCntState", kList},
    {"CardLevelState", kList},
    {"CardBuyCnt", kInt},
    {"TurretLevel", kInt},
    {"PlayTime", kNumber<float>},
    {"ShowStageClearAdsCnt", kInt},
    {"AddonIndex", kList},
    {"AddonCurCntState", kList},
    {"UnitAutoToggleState", kList},
    {"RandomSkillAutoToggleState", kInt},
    {"CardWindowAutoPass", kInt},
    {"ResultWindowAutoPass", kInt},
    {"DayRewardGetState", kInt},
    {"LastDayRewardGetDay", kInt},
    {"FloorRewardGetFloor", kInt},
    {"DayMissionCurState", kList},
    {"DayMissionGetState", kList},
    {"AdsHPrecvCnt", kInt},
    {"MGD", kNumber<double>},
    {"DMC", kNumber<int64_t>},
    {"AdsShowTime", kNumber<float>},
    {"LeftX2SpeedTime", kNumber<float>},
    {"UseSpeedAdsCnt", kInt},
};

/// After the first keys, in the order in which the login returns them. An older game sends none of them, and a save
/// without one leaves what was stored under it.
constexpr std::pair<std::string_view, Kind> kFurtherKeys[] = {
    {"Gold", kFurther<double>},
    {"Stone", kFurther<double>},
    {"Silver", kFurther<double>},
    {"Ticket", kFurther<double>},
    {"SummonTicketCntState", kFurtherList},
    {"DungeonTicketCntState", kFurtherList},
    {"CharCurLevelState", kFurtherList},
    {"CurCharCardCntState", kFurtherList},
    {"CharDeckState", kFurtherList},
    {"SelectedCharDeckIndex", kFurtherInt},
    {"CharDeckLockState", kFurtherList},
    {"RuneDeckState", kFurtherGroups},
    {"RuneCurCntState", kFurtherList},
    {"SpecialWeaponDeckState", kFurtherGroups},
    {"SpecialWeaponCurCntState", kFurtherList},
    {"HeroStatAddLvState", kFurtherGroups},
    {"VizAddLvState", kFurtherList},
    {"SelectedCharIndex", kFurtherInt},
    {"WeaponCurLevelState", kFurtherList},
    {"CurWeaponCardCntState", kFurtherList},
    {"SelectedWeaponIndex", kFurtherInt},
    {"EquipCurLevelState", kFurtherList},
    {"CurEquipCardCntState", kFurtherList},
    {"SelectedEquipIndex", kFurtherInt},
    {"WeaponInvenState", kFurtherWeapons},
    {"LastMakeWeaponID", kFurtherInt},
    {"SkillSpawnCurLevelState", kFurtherList},
    {"PassiveSkillCurLevelState", kFurtherList},
    {"PetCurLevelState", kFurtherList},
    {"CurPetCardCntState", kFurtherList},
    {"PetDeckState", kFurtherList},
    {"SelectedPetDeckIndex", kFurtherInt},
    {"StatState", kFurtherGroups},
    {"TowerLevelState", kFurtherList},
    {"RelicCntState", kFurtherList},
    {"MITCntState", kFurtherList},
    {"SpecialBossLevelState", kFurtherList},
    {"QuestCurSuccessCntState", kFurtherList},
    {"QuestRewardGetCntState", kFurtherList},
    {"SummonCntState", kFurtherList},
    {"Left10CardBuyCnt", kFurtherInt},
    {"PetGiftCnt", kFurtherInt},
    {"FaceBookRubyEventState", kFurtherInt},
    {"HomeLevel", kFurtherInt},
    {"HomeEnergy", kFurther<float>},
    {"UseHomeEnergyBuyCnt", kFurtherInt},
    {"CurBP", kFurtherInt},
    {"LastGetBPTime", kFurther<double>},
    {"SpawnRankingBoss2Index", kFurtherInt},
    {"SpawnRankingBoss2Level", kFurtherInt},
    {"LobbyCharIndex", kFurtherInt},
    {"LobbyBGIndex", kFurtherInt},
    {"GetRewardStageIndex", kFurtherInt},
    {"CurMissionIndex", kFurtherInt},
    {"CurMissionCnt", kFurtherInt},
    {"AllMissionsDone", kFurtherInt},
    {"AddDeal", kFurther<double>},
    {"RewardDealLevel", kFurtherInt},
    {"MonsterKillCnt", kFurther<int64_t>},
    {"MonsterKillGetRewardCnt", kFurtherInt},
    {"MineState", kFurtherGroups},
    {"HeldCreditsUpTo", kFurther<int64_t>},
    {"HeldCredits", kFurtherSerials},
    {"SaveNumber", kFurther<int64_t>},
};

void Append(std::string& json, std::string_view key, std::string_view value)
{
    // Numbers and lists of them need no escaping.
    json.append(json.empty() ? "{\"" : ",\"").append(key).append("\":\"").append(value).append("\"");
}

/// A form checked on its own: the state that it stores, but for the further keys that it lacks.
struct CheckedForm
{
    /// The first key that is missing or unsound, if any.
    std::optional<std::string> badKey;

    /// Without its closing brace while it lacks further keys, which the command adds from the state stored before.
    std::string state;

    bool lacksFurtherKeys = false;

    /// The whole state, as it is stored, once no key is lacking.
    std::optional<StoredState> stored;
};

CheckedForm Check(const Request& request, StoredState::Packing packing = StoredState::Packing::Fast)
{
    CheckedForm form;
    std::string& json = form.state;
    json.reserve(request.TextSize());
    for (const auto& [key, kind] : kSaveKeys)
    {
        const std::string* const value = request.Find(key);
        if (!value || !kind.accepts(*value))
            return {.badKey = std::string(key)};
        Append(json, key, *value);
    }
    for (const auto& [key, kind] : kFurtherKeys)
    {
        const std::string* const value = request.Find(key);
        if (value && !kind.accepts(*value))
            return {.badKey = std::string(key)};
        if (key == kSaveNumber)
            continue;
        if (value)
            Append(json, key, *value);
        form.lacksFurtherKeys = form.lacksFurtherKeys || !value;
    }
    if (!form.lacksFurtherKeys)
        form.stored = StoredState::Of(json += '}', packing);
    return form;
}

/// The keys of a state's text as the server stored it. Throws unless it is a flat object of strings.
Request StoredKeys(std::string_view text)
{
    std::optional<Request> keys = Request::Read(text);
    if (!keys)
        throw std::runtime_error("a stored state is damaged");
    return std::move(*keys);
}

/// A state to store, and the credits that it holds.
struct CheckedSave
{
    StoredState state;
    int64_t heldUpTo = 0;
    std::string held;
};

int64_t HeldUpTo(std::string_view text)
{
    return ParseNumber<int64_t>(text).value_or(0);
}

/// The form's state as it is stored. Throws BadRequest unless every first key is there and every key is sound. A
/// further key that the form lacks keeps its value from `stored`, which reads the state stored before, if any.
CheckedSave CheckedState(Call& call, const std::function<std::optional<std::string>()>& stored)
{
    auto* const checked = call.prepared ? std::any_cast<CheckedForm>(call.prepared) : nullptr;
    CheckedForm form = checked ? std::move(*checked) : Check(call.request);
    if (form.badKey)
        throw BadRequest(*form.badKey);
    if (form.stored)
    {
        return {std::move(*form.stored), HeldUpTo(call.request.Text("HeldCreditsUpTo")),
                call.request.Text("HeldCredits")};
    }

    // An older game's form: what it lacks comes from the state stored before. But an older game adds every credit
    // whose reply reaches it to its jewels, and holds no serials: what it saves holds every credit made so far, or the
    // next login of a newer game would pay them again.
    std::string& json = form.state;
    const std::optional<std::string> text = stored();
    const std::optional<Request> before = text ? std::optional(StoredKeys(*text)) : std::nullopt;
    const bool holdsNoSerials = !call.request.Find("HeldCreditsUpTo");
    CheckedSave save;
    save.heldUpTo = holdsNoSerials ? LatestCredit(call) : HeldUpTo(call.request.Text("HeldCreditsUpTo"));
    for (const auto& [key, kind] : kFurtherKeys)
    {
        const std::string* value = call.request.Find(key);
        if (value || key == kSaveNumber)
        {
            if (value && key == "HeldCredits")
                save.held = *value;
            continue;
        }
        if (holdsNoSerials && key == "HeldCreditsUpTo")
            Append(json, key, std::to_string(save.heldUpTo));
        else if (holdsNoSerials && key == "HeldCredits")
            Append(json, key, "");
        else if (const std::string* kept = before ? before->Find(key) : nullptr)
        {
            Append(json, key, *kept);
            if (key == "HeldCredits")
                save.held = *kept;
        }
    }
    // This is the thread that writes, which others may be waiting for.
    save.state = StoredState::Of(json += '}', StoredState::Packing::Fast);
    return save;
}

template <class... Values>
std::optional<std::string> StoredText(Database& database, Sql sql, const Values&... values)
{
    Rows rows = database.Query(sql, values...);
    return rows.Next() ? std::optional(rows.State(0)) : std::nullopt;
}

/// What a save that holds so leaves unheld. A long list is held credits that a walk would step through one by one,
/// which costs more than reading the state stored before and walking from its newest credit.
LeftUnheld LeftUnheldBy(Call& call, const Holding& holding)
{
    constexpr std::ptrdiff_t kListedBeforeSparing = 256;
    if (std::ranges::count(holding.listed, ',') + 1 >= kListedBeforeSparing)
    {
        std::optional<Request> state;
        std::optional<LeftUnheld> before;
        {
            Rows row = call.database.Query("SELECT state, credits_seen, unheld_credits FROM saves WHERE account = ?",
                                           call.account.id);
            if (row.Next() && !row.IsNull(1))
            {
                state = StoredKeys(row.State(0));
                before = LeftUnheld{row.Integer(1), row.Text(2)};
            }
        }
        if (before)
        {
            const Holding heldBefore{HeldUpTo(state->Text("HeldCreditsUpTo")), state->Text("HeldCredits")};
            if (std::optional<LeftUnheld> left = LeaveUnheld(call, holding, *before, heldBefore))
                return std::move(*left);
        }
    }
    return LeaveUnheld(call, holding);
}

void ZeroEntries(std::string& list)
{
    const std::vector<int> zeros(ParseIntegers(list).value().size());
    list = fmt::to_string(fmt::join(zeros, ","));
}
} // namespace

Save LoadSave(Call& call)
{
    Save save;
    for (const auto& [key, kind] : kSaveKeys)
        save.values.emplace(key, kind.start);
    for (const auto& [key, kind] : kFurtherKeys)
        save.values.emplace(key, kind.start);

    Rows row = call.database.Query("SELECT state, saved_at, mission_day, save_number, credits_seen, unheld_credits "
                                   "FROM saves WHERE account = ?",
                                   call.account.id);
    if (!row.Next())
        return save;

    const Request state = StoredKeys(row.State(0));
    for (auto& [key, value] : save.values)
    {
        if (const std::string* stored = state.Find(key))
            value = *stored;
    }
    if (!row.IsNull(4))
        save.leftUnheld = LeftUnheld{row.Integer(4), row.Text(5)};
    if (const int64_t number = row.Integer(3); number != 0)
        save.values.at(std::string(kSaveNumber)) = std::to_string(number);
    save.savedAt = row.Integer(1);
    if (row.Integer(2) < call.Today())
    {
        ZeroEntries(save.values.at("DayMissionCurState"));
        ZeroEntries(save.values.at("DayMissionGetState"));
    }
    return save;
}

std::span<const char* const> FurtherSaveKeys()
{
    static const std::vector<const char*> keys = [] {
        std::vector<const char*> names;
        for (const auto& [key, kind] : kFurtherKeys)
            names.push_back(key.data()); // Each is a whole literal, and so ends with a zero.
        return names;
    }();
    return keys;
}

std::any CheckSaveForm(const Request& request, bool othersFirst)
{
    return Check(request, othersFirst ? StoredState::Packing::Tight : StoredState::Packing::Fast);
}

Reply SaveUserData(Call& call)
{
    // A copy of an earlier save, sent again by the network or late, or replayed by someone, would set the player back.
    if (const std::string* number = call.request.Find("SaveNumber"))
    {
        const std::optional<int64_t> stored =
            call.database.Integer("SELECT save_number FROM saves WHERE account = ?", call.account.id);
        if (ParseNumber<int64_t>(*number).value_or(0) <= stored.value_or(0))
            return Reply(kLaterSaveStored);
    }
    // Holding credits that do not exist yet would hide them from every later login.
    if (const std::string* heldUpTo = call.request.Find("HeldCreditsUpTo");
        heldUpTo && ParseNumber<int64_t>(*heldUpTo).value_or(0) > LatestCredit(call))
        throw BadRequest("HeldCreditsUpTo");

    const CheckedSave checked = CheckedState(call, [&call] {
        return StoredText(call.database, "SELECT state FROM saves WHERE account = ?", call.account.id);
    });
    const LeftUnheld left = LeftUnheldBy(call, {checked.heldUpTo, checked.held});

    // The game learns the day only at login, so missions saved after midnight are still those of the login's day.
    const std::string* number = call.request.Find("SaveNumber");
    call.database.Execute(
        "INSERT INTO saves (account, saved_at, mission_day, state, save_number, credits_seen, unheld_credits) "
        "VALUES (?1, ?2, ?3, ?4, coalesce(?5, 0), ?6, ?7) "
        "ON CONFLICT (account) DO UPDATE SET saved_at = excluded.saved_at, mission_day = excluded.mission_day, "
        "state = excluded.state, "
        "save_number = CASE WHEN ?5 IS NULL THEN saves.save_number ELSE excluded.save_number END, "
        "credits_seen = excluded.credits_seen, unheld_credits = excluded.unheld_credits",
        call.account.id, call.now, call.account.loginDay, checked.state,
        number ? std::optional(ParseNumber<int64_t>(*number).value_or(0)) : std::nullopt, left.newest, left.groups);

    const int language = call.request.Read<int>("SelectedLanguageIndex", 0, kLanguageCount - 1);
    if (language != call.account.language)
        call.database.Execute("UPDATE accounts SET language = ? WHERE id = ?", language, call.account.id);

    // A name that cannot be had costs the player the name, never the save.
    TryRename(call, call.request.Text("UserNickName"));
    Board(call, Mode::Floor).KeepBest(call.account.id, call.request.Read<int64_t>("MaxStageIndex"));
    return Reply();
}

Reply SaveBackupCopy(Call& call)
{
    const Limits& limits = call.options.limits;
    if (std::optional<Reply> refusal =
            SpendAllowance(call, "backups", &limits.backupsPerAccount, &limits.backupsPerAddress))
        return *refusal;
    const std::string& userId = call.account.userId;

    const std::string loginHash = LoginHash(call.request);
    const auto stored = [&] {
        return StoredText(call.database, "SELECT state FROM backups WHERE user_id = ? AND login_hash = ?", userId,
                          loginHash);
    };
    call.database.Execute("INSERT OR REPLACE INTO backups (user_id, login_hash, saved_at, state) VALUES (?, ?, ?, ?)",
                          userId, loginHash, call.now, CheckedState(call, stored).state);
    return Reply();
}
} // namespace cobalt::backend
