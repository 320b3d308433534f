#include "backend/commands/Saves.h"

#include <nlohmann/json.hpp>

#include "backend/commands/Accounts.h"
#include "backend/commands/Boards.h"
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
constexpr Kind kList{[](std::string_view text) { return ParseIntegers(text).has_value(); }, ""};

constexpr std::pair<const char*, Kind> kSaveKeys[] = {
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

/// The form's state as it is stored. Throws BadRequest unless every key is there and sound.
std::string CheckedState(const Request& request)
{
    std::string json;
    for (const auto& [key, kind] : kSaveKeys)
    {
        const std::string& value = request.Text(key);
        if (!request.Has(key) || !kind.accepts(value))
            throw BadRequest(key);

        // Numbers and lists of them need no escaping.
        json.append(json.empty() ? "{\"" : ",\"").append(key).append("\":\"").append(value).append("\"");
    }
    return json + '}';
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
        save.values[key] = kind.start;

    Rows row = call.database.Query("SELECT state, saved_at, mission_day FROM saves WHERE account = ?", call.account.id);
    if (!row.Next())
        return save;

    const nlohmann::json state = nlohmann::json::parse(row.Text(0));
    for (auto& [key, value] : save.values)
        value = state.value(key, value);
    save.savedAt = row.Integer(1);
    if (row.Integer(2) < call.Today())
    {
        ZeroEntries(save.values.at("DayMissionCurState"));
        ZeroEntries(save.values.at("DayMissionGetState"));
    }
    return save;
}

Reply SaveUserData(Call& call)
{
    // The game learns the day only at login, so missions saved after midnight are still those of the login's day.
    call.database.Execute("INSERT INTO saves (account, saved_at, mission_day, state) VALUES (?1, ?2, ?3, ?4) "
                          "ON CONFLICT DO UPDATE SET saved_at = ?2, mission_day = ?3, state = ?4",
                          call.account.id, call.now, call.account.loginDay, CheckedState(call.request));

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
    // A server that only keeps copies does not know the account. There the secret login id alone guards each copy.
    const std::string& userId = call.request.Text("UserIDLoginKey");
    if (!ClaimsLogin(call.request) || FindAccountOfUser(call.database, userId))
    {
        if (const std::optional<Reply> refusal = Authenticate(call))
            return *refusal;
    }

    call.database.Execute("INSERT OR REPLACE INTO backups (user_id, login_hash, saved_at, state) VALUES (?, ?, ?, ?)",
                          userId, LoginHash(call.request), call.now, CheckedState(call.request));
    return Reply();
}
} // namespace cobalt::backend
