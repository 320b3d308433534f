/*
 * Turns a login reply into a LoginRecord and then restores the player's state from it, in two
 * separate steps. Parse reads the fields in wire order through a reader that moves on with each
 * read, and a malformed field makes it throw before Apply has written anything. Apply then sets
 * the server time, the user's state, the jewel balance with its late credits, and last the
 * windows. That order matters: the limits of the tables act on values already loaded, and the
 * credits are added to a balance already set.
 */
#include "server/LoginRecord.h"

#include "battle/hud/StageWindow.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "economy/shops/ShopManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "progression/cards/CardWindow.h"
#include "progression/characters/MyCharWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
/// Reads a record's fields from left to right.
class FieldReader
{
public:
    // Keeps a reference and no copy, so the record has to outlive the reader.
    explicit FieldReader(const ReplyRecord& record) : m_Record(record) {}

    // Each read takes the field at m_Next and then moves on by one, so the order of the calls
    // alone decides which field a value comes from.
    int Int() { return m_Record.Int(m_Next++); }
    int64_t Int64() { return m_Record.Int64(m_Next++); }
    float Float() { return m_Record.Float(m_Next++); }
    double Double() { return m_Record.Double(m_Next++); }
    std::string Text() { return m_Record.Text(m_Next++); }

    // Returns a comma-separated list as text, but parses each number first and drops the result.
    // The parsing is there for its exception: "3,0,7" passes, while "3,x,7" throws here, in Parse,
    // and not halfway through Apply. An empty list is allowed.
    std::string State()
    {
        std::string text = Text();
        if (!text.empty())
            std::ranges::for_each(Split(text, ','), ParseNumber<int>);
        return text;
    }

    bool AtEnd() const { return m_Next >= m_Record.Size(); }

    /// A field that an older server does not send: empty when it is missing.
    std::string Further(void (*check)(std::string_view))
    {
        // Only a reply that has ended counts as an older server's; a field that is present but
        // malformed still throws in the check.
        if (AtEnd())
            return {};
        std::string text = Text();
        if (!text.empty())
            check(text);
        return text;
    }

private:
    const ReplyRecord& m_Record;
    size_t m_Next = 0;
};

/// The value brought inside [lowest, highest]; a table that holds nothing leaves only the lowest.
int Inside(int value, int lowest, int highest)
{
    // std::clamp requires that the upper bound is not below the lower one. An empty table gives a
    // highest index of -1; with a lowest of 0, std::max makes the range [0, 0], and the result is
    // 0.
    return std::clamp(value, lowest, std::max(lowest, highest));
}

// Corrects the loaded state in place, so that later code can use the indices and levels against
// the tables. It has to follow both ApplyToUser and ApplyLasting, which set the values it limits.
// The current levels of skills and cards are kept in the table rows themselves, so those rows
// change too.
void BringInsideTables(UserData& user, const GameTableManager& tables)
{
    user.m_SelectedLanguageIndex = Inside(user.m_SelectedLanguageIndex, 0, Language::Count - 1);
    // The current floor is at least 1, whereas the highest cleared floor may be 0.
    user.m_CurStageIndex = Inside(user.m_CurStageIndex, 1, tables.LastFloor());
    user.m_MaxClearStageIndex = Inside(user.m_MaxClearStageIndex, 0, tables.LastFloor());
    user.m_TurretLevel = Inside(user.m_TurretLevel, 0, static_cast<int>(tables.m_TUR.size()) - 1);
    for (SkillTable& skill : tables.m_SKT)
        skill.m_CurLevel = std::clamp(skill.m_CurLevel, 1, int(kSkillSteps));
    // A negative level falls back to the card's own default and is not raised to 0; a level that
    // is too high comes down to the last one.
    for (CardTable& card : tables.m_CAD)
        card.m_CurLevel = card.m_CurLevel < 0 ? card.m_iDefaultLevel : std::min(card.m_CurLevel, tables.LastLevel());
    // An id that the addon table does not hold becomes -1.
    for (int& addon : user.m_AddonList)
        addon = tables.m_ADO.Contains(addon) ? addon : -1;

    // Seven decks of ten, as the skill, pet and character decks each are.
    const int lastDeck = static_cast<int>(user.m_CharDeckList.size() / MyCharWindow::kDeckSlots) - 1;
    // With 70 entries in decks of ten, lastDeck is 6: an index of 9 becomes 6, and -2 becomes 0.
    user.m_SelectedSkillDeckIndex = Inside(user.m_SelectedSkillDeckIndex, 0, lastDeck);
    user.m_SelectedCharDeckIndex = Inside(user.m_SelectedCharDeckIndex, 0, lastDeck);
    // The pet deck alone may also be -1.
    user.m_SelectedPetDeckIndex = Inside(user.m_SelectedPetDeckIndex, -1, lastDeck);
}
} // namespace

LoginRecord LoginRecord::Parse(const ReplyRecord& record)
{
    FieldReader next(record);
    // Braces make C++ evaluate the initializers from left to right, which a call's arguments in
    // parentheses would not promise. Each next call therefore has to stand at its field's place in
    // the reply: one added, removed or read as another type shifts or breaks all the fields after
    // it.
    LoginRecord login{.publicId = next.Int(),
                      .transferCode = next.Int(),
                      .nickName = next.Text(),
                      .accountId = next.Text(),
                      .securityCode = next.Text(),
                      .loginKey = next.Int(),
                      .jewels = next.Double(),
                      .language = next.Int(),
                      .floor = next.Int(),
                      .highestFloor = next.Int(),
                      .revivals = next.Int(),
                      .skillLevels = next.State(),
                      .itemCounts = next.State(),
                      .purchaseCounts = next.State(),
                      .serverTime = next.Double(),
                      .serverState = next.Int(),
                      .maintenanceMessage = next.Text(),
                      .week = next.Int(),
                      .weekEnd = next.Int64(),
                      .cardLevels = next.State(),
                      .cardsBought = next.Int(),
                      .turretLevel = next.Int(),
                      .playTime = next.Float(),
                      .stageClearAds = next.Int(),
                      .addons = next.State(),
                      .addonCounts = next.State(),
                      .unitAutoToggles = next.State(),
                      .autoSkills = next.Int(),
                      .cardAutoPass = next.Int(),
                      .resultAutoPass = next.Int(),
                      .dayRewardsClaimed = next.Int(),
                      .lastDayRewardDay = next.Int(),
                      .today = next.Int(),
                      .lastFloorReward = next.Int(),
                      .dayMissionProgress = next.State(),
                      .dayMissionsClaimed = next.State(),
                      .recoveryAds = next.Int(),
                      .largestHit = next.Double(),
                      .hitsTaken = next.Int64(),
                      .secondsInAds = next.Float(),
                      .speedSecondsLeft = next.Float(),
                      .lastSaveTime = next.Int64()};

    // An older server's reply ends here; latestCredit stays 0, and the credits, the decks and the
    // lasting state stay empty.
    if (next.AtEnd())
        return login;
    login.latestCredit = next.Int64();
    // Groups of a serial, jewels and a shop row.
    const std::string credits = next.AtEnd() ? "" : next.Text();
    for (const std::string_view credit : Split(credits, '|'))
    {
        // "15,300,2|16,50,-1" gives two credits, the second of them a mail. An empty group is
        // passed over, and any other count of values rejects the whole login.
        const std::vector<std::string_view> values = Split(credit, ',');
        if (values.size() == 3)
            login.pendingCredits.push_back(
                {ParseNumber<int64_t>(values[0]), ParseNumber<int>(values[1]), ParseNumber<int>(values[2])});
        else if (!credit.empty())
            throw std::invalid_argument("a credit is not a serial, jewels and a shop row");
    }
    // The number is checked here but kept as text, so that ApplyLasting can tell a missing index
    // from an index of 0.
    login.skillDeckIndex = next.Further([](std::string_view text) { ParseNumber<int>(text); });
    login.skillDecks = next.AtEnd() ? "" : next.State();
    // Adds an entry for each key, even after the reply has ended, so that an entry's position
    // always names its key.
    for (const UserData::LastingKey& lasting : UserData::Lasting())
        login.lasting.push_back(next.Further(lasting.check));
    return login;
}

// Expects a record from Parse, whose checks let the texts be read here again without a surprise.
void LoginRecord::Apply() const
{
    Main::m_ServerTime = serverTime;
    ApplyToUser();
    ApplyLasting();
    // Comes before the windows are filled, so that they meet a user whose values are already
    // within the tables.
    BringInsideTables(User(), Tables());
    // Sets the saved balance first; done after ApplyCredits, it would overwrite the jewels just
    // added.
    User().m_Jewel->SetValue(jewels);
    ApplyCredits();
    ApplyToWindows();
}

// Copies the values as the server sent them, still without limits; floors, levels and the language
// may lie outside their tables until BringInsideTables has run.
void LoginRecord::ApplyToUser() const
{
    UserData& user = User();
    user.m_RecomCode = publicId;
    user.m_Code = transferCode;
    user.SetNickName(nickName);
    user.m_ID = accountId;
    user.m_SecurityCode = securityCode;
    user.iLoginKey = loginKey;
    user.m_SelectedLanguageIndex = language;
    user.m_CurStageIndex = floor;
    user.m_MaxClearStageIndex = highestFloor;
    user.m_RevivalCnt = revivals;
    user.LoadSkillCurLevelState(skillLevels);
    user.LoadInvenItemCntState(itemCounts);
    user.LoadShopItemBuyState(purchaseCounts);
    user.m_ServerState = serverState;
    user.m_MaintenanceMessage = maintenanceMessage;
    user.m_iWeek = week;
    user.m_iWeekEndTime = weekEnd;
    user.LoadCardLevelState(cardLevels);
    user.m_CardBuyCnt = cardsBought;
    user.m_TurretLevel = turretLevel;
    user.m_PlayTime = playTime;
    user.m_ShowStageClearAdsCnt = stageClearAds;
    user.LoadAddonState(addons);
    user.LoadAddonCurCntState(addonCounts);
    user.AdsHPrecvCnt = recoveryAds;
    user.m_MGD = largestHit;
    user.m_DMC = hitsTaken;
    user.m_AdsShowTime = secondsInAds;
    user.m_fSppedAdsTime = speedSecondsLeft;
    user.m_LastSaveTime = lastSaveTime;
}

void LoginRecord::ApplyLasting() const
{
    UserData& user = User();
    // Without an index from the server, the user keeps the one already set.
    if (!skillDeckIndex.empty())
        user.m_SelectedSkillDeckIndex = ParseNumber<int>(skillDeckIndex);
    user.LoadSkillDeckState(skillDecks);

    // An older server sends none of them.
    const std::span<const UserData::LastingKey> keys = UserData::Lasting();
    // Runs over the received entries and not over the keys: the list is empty after an older
    // server's login, and otherwise matches the keys one to one.
    for (size_t key = 0; key < lasting.size(); ++key)
    {
        if (!lasting[key].empty())
            keys[key].read(lasting[key]);
    }
}

void LoginRecord::ApplyCredits() const
{
    UserData& user = User();
    // Hides the record's own jewels: this is the sum of the late credits alone.
    double jewels = 0;
    for (const Credit& credit : pendingCredits)
    {
        // A credit counts only if the user accepts its serial. Of two credits worth 300 and 50,
        // with the first one refused, 50 is added.
        if (user.TakeCredit(credit.serial))
            jewels += ShopManager::JewelsOf(credit.jewels, credit.shopRow);
    }
    // Follows the loop, when each pending credit has been offered, and runs even if none of them
    // paid anything.
    user.HoldCreditsUpTo(latestCredit);
    if (jewels == 0)
        return;
    // Adds the sum at once, so the player sees one message however many credits came in.
    user.m_Jewel->AddValue(jewels);
    ShowMessageBox(Format(ErrorList::GetErrorText(Msg::LateCredits), jewels));
}

// Restores what the windows themselves hold, so they must all exist before a login is applied.
void LoginRecord::ApplyToWindows() const
{
    Main::m_StageWindow->LoadUnitMakeAutoToggleState(unitAutoToggles);
    Main::m_StageWindow->m_AutoUseRandomSkillToggle->SetOn(autoSkills != 0);

    Main::m_CardWindow->m_AutoPassToggle->SetOn(cardAutoPass != 0);
    Main::m_RewardWindow->m_AutoPassToggle->SetOn(resultAutoPass != 0);

    // Both days are set before the claimed rewards are loaded, so that the window does not work
    // with the days of an earlier login.
    Main::m_DayRewardWindow->m_LastDayRewardGetDay = lastDayRewardDay;
    Main::m_DayRewardWindow->m_CurDay = today;
    Main::m_DayRewardWindow->LoadDayRewardState(dayRewardsClaimed);

    Main::m_FloorRewardWindow->m_LastGetFloorIndex = lastFloorReward;
    Main::m_FloorRewardWindow->UpdateItemList();

    Main::m_DayMissionRewardWindow->LoadCurState(dayMissionProgress);
    Main::m_DayMissionRewardWindow->LoadGetState(dayMissionsClaimed);
}
} // namespace cobalt
