/*
 * Tests what passes between the game and its server: logins, saves, backup copies, replies and the
 * encrypted envelope. The OverHttp tests talk to a real server on a local port, which can hang or
 * vanish. The others use the in-process network of TestGame, whose hooks alter replies, record
 * backup requests or stall the traffic. Many tests follow one path: change the user data, save,
 * restart, log in again and compare. Hooks and network conditions must be set before the request
 * they are meant for.
 */
#include "backend/GameServer.h"
#include "backend/HttpFront.h"
#include "backend/commands/Commands.h"
#include "backend/commands/Saves.h"
#include "battle/hud/StageWindow.h"
#include "core/ErrorList.h"
#include "core/GameSpeed.h"
#include "core/LobbyManager.h"
#include "core/Msg.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "progression/cards/CardWindow.h"
#include "server/AES256.h"
#include "server/PHPServerLayer.h"
#include "server/ReplyHandlers.h"
#include "ui/messages/MessageBoxManager.h"

#include <fmt/ranges.h>

#include <atomic>
#include <regex>
#include <thread>

namespace cobalt
{
namespace
{
using Condition = InProcessTransport::Condition;

/// Makes the next login reply carry another value in one field; with none, the record ends before that field.
void AlterLogin(TestGame& game, size_t field, std::optional<std::string> value)
{
    // The hook outlives this call, so it captures by copy. It cuts the head and the closing & off
    // the reply, splits the record at its backticks and puts it together again. Other replies pass
    // unchanged. The fields are views into record, which must stay alive until the reply has been
    // rebuilt.
    game.Network().onReply = [=](std::string& reply) {
        constexpr std::string_view kHead = "login?1&";
        if (!reply.starts_with(kHead))
            return;
        const std::string record = reply.substr(kHead.size(), reply.size() - kHead.size() - 1);
        std::vector<std::string_view> fields = Split(record, '`');
        // Without a value the fields before this one remain: field 42 leaves 42 fields, numbered 0
        // to 41. A replaced field has to exist, as at() throws otherwise.
        if (value)
            fields.at(field) = *value;
        else
            fields.resize(field);
        reply = fmt::format("{}{}&", kHead, fmt::join(fields, "`"));
    };
}

/// The keys of a request's JSON text, in their order.
std::vector<std::string> KeysOf(const std::string& json)
{
    // A word in quotes counts as a key only if a colon follows directly, so plain text values are
    // not picked up. The expression is compiled once for all calls.
    static const std::regex kKey(R"re("(\w+)":)re");
    std::vector<std::string> keys;
    for (auto match = std::sregex_iterator(json.begin(), json.end(), kKey); match != std::sregex_iterator(); ++match)
        keys.push_back((*match)[1]);
    return keys;
}

/// The value of one key in a request's JSON text.
std::string ValueIn(const std::string& json, const std::string& key)
{
    // The key must be present and its value quoted. Searching with both quotes and the colon keeps
    // "Code" from matching inside a longer key such as "m_Code".
    const std::string opening = '"' + key + "\":\"";
    const size_t at = json.find(opening) + opening.size();
    return json.substr(at, json.find('"', at) - at);
}

/// A real server on a loopback port, which can be made to hang.
class OverHttp : public testing::Test
{
protected:
    // This runs before the members are destroyed. A server thread still waiting in Now would
    // otherwise never come back, and the server could not be shut down.
    ~OverHttp() override { m_Hangs = false; }

    TestGame::Options Connection(bool waitsForTransfers = true) const
    {
        return {.serverUrl = m_Front->Address(), .serverKey = m_Server.Key(), .waitsForTransfers = waitsForTransfers};
    }

    // This is the server's clock. Blocking in it makes a request hang as soon as the server asks
    // for the time; otherwise the clock stands still at the usual start time.
    int64_t Now() const
    {
        while (m_Hangs)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return int64_t(Playtest::kUsualStartTime);
    }

    // The order matters, since members are destroyed from the last to the first: the front goes
    // before the server it serves, and the server before its folder and the flag that its clock
    // reads. The flag is atomic because the test sets it while server threads read it. The front
    // is optional so that a test can take it away.
    std::atomic<bool> m_Hangs = false;
    Files::TemporaryFolder m_Folder;
    backend::GameServer m_Server{m_Folder.Path(), {.durable = false, .clock = [this] { return Now(); }}};
    std::optional<backend::HttpFront> m_Front{std::in_place, m_Server};
};
} // namespace

TEST_F(OverHttp, EverythingThatIsSavedComesBackWithTheLogin)
{
    TestGame game(Connection());
    game.LogIn();
    UserData& user = User();
    const auto identity = std::tuple(user.m_ID, user.m_RecomCode, user.m_Code, user.m_NickName);
    const int firstKey = user.iLoginKey;
    // Most of these values differ from one another, so two fields swapped on the way would show.
    // Some test the number formats too: 1.7e40 is too large for a float, 18'000'000'000 does not
    // fit in 32 bits, and the jewels carry a fraction.
    user.m_Jewel->SetValue(1234567890123.5);
    user.m_SelectedLanguageIndex = Language::Japanese;
    user.m_CurStageIndex = 41;
    user.m_MaxClearStageIndex = 57;
    user.m_RevivalCnt = 2;
    user.LoadSkillCurLevelState("2,3,4");
    user.LoadInvenItemCntState("5,6");
    user.LoadCardLevelState("7,8,9");
    user.m_CardBuyCnt = 10;
    user.m_TurretLevel = 11;
    user.m_PlayTime = 12.5f;
    user.m_ShowStageClearAdsCnt = 13;
    user.LoadAddonState("1,-1,0");
    user.LoadAddonCurCntState("14,15");
    user.AdsHPrecvCnt = 16;
    user.m_MGD = 1.7e40;
    user.m_DMC = 18'000'000'000;
    user.m_AdsShowTime = 19.25f;
    user.m_fSppedAdsTime = 20.75f;
    Main::m_StageWindow->LoadUnitMakeAutoToggleState("1,0,1,0,0,1");
    Main::m_StageWindow->m_AutoUseRandomSkillToggle->SetOn(true);
    Main::m_CardWindow->m_AutoPassToggle->SetOn(true);
    Main::m_RewardWindow->m_AutoPassToggle->SetOn(true);
    Main::m_DayRewardWindow->m_LastDayRewardGetDay = 21;
    Main::m_DayRewardWindow->LoadDayRewardState(3);
    Main::m_FloorRewardWindow->m_LastGetFloorIndex = 4;
    Main::m_DayMissionRewardWindow->LoadCurState("22,1");
    Main::m_DayMissionRewardWindow->LoadGetState("0,1");
    // Time is held so that running counters cannot move on between the snapshot below and the save
    // that the restart brings.
    TimeHold stillness;
    stillness.Hold();
    // The save's number rises with each save, and comes back as the last one's.
    const auto progress = [] {
        TextDictionary keys = User().SavedProgress();
        std::erase_if(keys, [](const auto& key) { return key.first == "SaveNumber"; });
        return keys;
    };
    const TextDictionary saved = progress();
    const int64_t savesBefore = user.m_SaveNumber;

    // No save is asked for by hand, so the restart itself must bring the state to the server. From
    // here on the checks call User() again instead of using the reference from before.
    game.Restart();
    game.Tap("LoginWindow.ClickGuestLogin");
    ASSERT_TRUE(game.WaitUntil([] { return User().m_isLoginEnd; }, 1));
    EXPECT_EQ(progress(), saved);
    EXPECT_GT(User().m_SaveNumber, savesBefore);
    EXPECT_EQ(std::tuple(User().m_ID, User().m_RecomCode, User().m_Code, User().m_NickName), identity);
    // The account stays the same, but each login hands out a new key. The test of the older device
    // builds on this.
    EXPECT_NE(User().iLoginKey, firstKey);
    // The server's clock stands still, so the time of the save is exact, while the game's own idea
    // of server time gets a second of leeway.
    EXPECT_EQ(User().m_LastSaveTime, 1767614400);
    EXPECT_NEAR(Main::m_ServerTime, 1767614400, 1);
    EXPECT_GT(User().m_iWeekEndTime, 1767614400);
}

TEST_F(OverHttp, ATimeOutIsToldOnceAndTheLateReplyStillLogsIn)
{
    // The game must not wait for transfers here, or its frames would stand still together with the
    // hanging server and no time-out could be reached.
    TestGame game(Connection(false));
    m_Hangs = true;
    game.Tap("LoginWindow.ClickGuestLogin");
    game.Wait(9.9f);
    EXPECT_FALSE(game.MessageBox());
    // This goes on to almost 25 seconds, well beyond the time-out. The empty list of windows shows
    // that no second message is waiting behind the first.
    game.Wait(15);
    EXPECT_EQ(game.MessageBox(), ErrorList::GetErrorText(Msg::ServerNotResponding));
    EXPECT_TRUE(Main::m_MessageBoxManager->m_YesNoWindows.empty());

    m_Hangs = false;
    // The loop ends when the transfer is done or the login has been handled. The request must have
    // survived its own time-out, because no new one is made.
    while (!Main::m_PHPServerLayer->www->IsDone() && !User().m_isLoginEnd)
        game.Frames(1);
    EXPECT_TRUE(User().m_isLoginEnd);
}

TEST_F(OverHttp, ARefusedConnectionIsShownOnlyBeforeTheLogin)
{
    TestGame game(Connection());
    game.LogIn();
    // Taking the front away closes the port, so the next save is refused. During play that stays
    // silent.
    m_Front.reset();
    User().SaveUserData();
    game.Settle();
    EXPECT_FALSE(game.MessageBox());

    game.Restart();
    game.Tap("LoginWindow.ClickGuestLogin");
    game.Settle();
    // The wording of the error is left open; there only has to be some text, and the login window
    // has to remain.
    EXPECT_THAT(game.MessageBox(), testing::Optional(testing::Not(testing::IsEmpty())));
    EXPECT_TRUE(game.IsOpen("LoginWindow"));
}

TEST_F(OverHttp, AnOlderDeviceIsTurnedAwayAndOverwritesNothing)
{
    TestGame game(Connection());
    game.LogIn();
    const int olderKey = User().iLoginKey;
    User().m_TurretLevel = 5;
    game.Restart();
    game.LogIn();

    // The second login made the first key stale. Putting it back makes this game act as the older
    // device, and level 1 is what would replace the saved 5 if the server accepted it.
    User().iLoginKey = olderKey;
    User().m_TurretLevel = 1;
    User().SaveUserData();
    game.Settle();
    EXPECT_EQ(game.MessageBox(), ErrorList::GetErrorText(Msg::LoggedInElsewhere));
    game.Tap("MessageBoxManager.ClickYes");
    game.Settle();
    EXPECT_TRUE(game.HasEnded());

    game.Restart();
    game.LogIn();
    EXPECT_EQ(User().m_TurretLevel, 5);
}

TEST(Login, ADamagedRecordChangesNothing)
{
    // Each row damages one field or cuts the record short. With 41 fields it is one too short, as
    // the test with 42 shows. The others put in text that is not a number, "nan", an empty list
    // entry, a fraction, or a list of the wrong form.
    const std::pair<size_t, std::optional<std::string>> cases[] = {
        {41, std::nullopt}, {40, "x"}, {6, "nan"}, {35, "1,,0"}, {38, "1.5"}, {43, "1,2"}, {46, "x"}};
    TestGame game;
    for (const auto& [field, value] : cases)
    {
        AlterLogin(game, field, value);
        // The same game is used for all rows, so a refused record must also leave it able to try
        // again. The key -1 is the one it has before any login.
        game.Tap("LoginWindow.ClickGuestLogin");
        game.Settle();
        EXPECT_FALSE(User().m_isLoginEnd) << field;
        EXPECT_EQ(User().iLoginKey, -1) << field;
    }
}

TEST(Login, BringsFloorsAndLevelsInsideTheTables)
{
    // A number outside its range is brought to the nearest end, such as 99999 to 26300 and -3 to
    // 1, while the unknown addon 9999 becomes -1. Two rows compare with the size of a table
    // instead of a fixed number, so they still hold when the table grows. The level 2000000000
    // lies just under the 32-bit limit, where careless adding would overflow.
    const std::tuple<size_t, const char*, std::function<int()>, int> cases[] = {
        {7, "9", [] { return User().m_SelectedLanguageIndex; }, 5},
        {8, "99999", [] { return User().m_CurStageIndex; }, 26300},
        {8, "-3", [] { return User().m_CurStageIndex; }, 1},
        {11, "77", [] { return Tables().m_SKT[0]->m_CurLevel; }, 5},
        {19, "2000000000", [] { return Tables().m_CAD[0]->m_CurLevel - Tables().LastLevel(); }, 0},
        {21, "5000", [] { return User().m_TurretLevel - Tables().m_TUR.size(); }, -1},
        {24, "9999", [] { return User().m_AddonList[0]; }, -1}};
    for (const auto& [field, value, read, expected] : cases)
    {
        // A new game for each row keeps levels set by the previous one out of the tables that are
        // read here.
        TestGame game;
        AlterLogin(game, field, value);
        game.LogIn();
        EXPECT_EQ(read(), expected) << field;
    }
}

TEST(Login, AnOlderServersFortyTwoFieldsLeaveTheFurtherStateAtItsStart)
{
    TestGame game = TestGame::InLobby({.jewels = 700});
    User().m_Gold->SetValue(500);
    User().SaveUserData();
    game.Settle();

    game.Restart();
    // The reply is cut after 42 fields. The jewels lie within them and come back as 700, while the
    // gold of 500 lies beyond and falls back to 0.
    AlterLogin(game, 42, std::nullopt);
    game.LogIn();
    EXPECT_EQ(game.Jewels(), 700);
    EXPECT_EQ(User().m_Gold->m_Value, 0);
}

TEST(Login, AClosedServerKeepsTheGameAtTheTitle)
{
    TestGame game;
    // The login itself is answered with success; this one field set to 0 is what has to keep the
    // player out.
    AlterLogin(game, 15, "0");
    game.Tap("LoginWindow.ClickGuestLogin");
    game.Settle();
    EXPECT_FALSE(User().m_isLoginEnd);
    EXPECT_EQ(Main::m_LobbyManager->GetState(), GAMEROOMSTATE::TITLE);
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::ExitApp);
}

TEST(Login, AServerThatTakesNoNewPlayersSaysSoAndKeepsTheGameAtTheTitle)
{
    TestGame game;
    // The whole reply is replaced here: it has the code 8 and no record at all, so the game must
    // go by the code before it looks for fields.
    game.Network().onReply = [](std::string& reply) { reply = "login?8&"; };
    game.Tap("LoginWindow.ClickGuestLogin");
    game.Settle();
    EXPECT_FALSE(User().m_isLoginEnd);
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::ExitApp);
    EXPECT_EQ(game.MessageBox(), "This server is not taking new players.");
}

TEST(Replies, AreShownIgnoredOrDispatchedByTheirHead)
{
    // Each text is given as the answer to a save. An empty string means that a box opens without
    // text, while nullopt means that no box opens. The closing & decides it: "saveuserdata?0&"
    // opens an empty box, but the same without & is ignored, as are a second question mark and an
    // unknown command.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"error?0&try later&", "try later&"},
        {"banuser?1&why", "This account is suspended. why"},
        {"saveuserdata?0&", ""},
        {"saveuserdata?2&", std::nullopt},
        {"saveuserdata?0", std::nullopt},
        {"saveuserdata?0?0&", std::nullopt},
        {"unheard?0&", std::nullopt},
        {"saveuserdata?7&", "Too many requests. Please try again in a little while."},
        {"saveuserdata?4&", std::nullopt}};
    TestGame game = TestGame::InLobby();
    for (const auto& [text, box] : cases)
    {
        game.Network().onReply = [text = text](std::string& reply) { reply = text; };
        User().SaveUserData();
        game.Settle();
        EXPECT_EQ(game.MessageBox(), box) << text;
        // The box is closed so that the next row cannot find the text of this one. This is called
        // even when no box has opened.
        Main::m_MessageBoxManager->ClickNo();
    }
}

TEST(Envelope, AppendsTheAccountKeysAndSealsAlikeWhatIsAlike)
{
    TestGame game;
    const auto seal = [] {
        TextDictionary request{{"select", "getstagerank"}, {"UserID", "코발트"}};
        return AES256::GetEncryptString(request);
    };
    const std::string sealed = seal();
    EXPECT_EQ(AES256::Decrypt256(sealed, Main::m_PHPServerLayer->tempkey),
              R"({"select":"getstagerank","UserID":"\uCF54\uBC1C\uD2B8","UserIDLoginKey":"","LoginKey":"-1"})");
    // Nothing random goes into the sealing, so equal requests give equal texts.
    EXPECT_EQ(seal(), sealed);

    // An AES key has 16, 24 or 32 bytes, and this one has 15. A bad key throws, while text that
    // cannot be opened gives nullopt: the first is Base64 for ten bytes, less than one AES block,
    // and the second contains a space.
    EXPECT_THROW(AES256::AESEncrypt256("{}", "fifteen letters"), std::invalid_argument);
    EXPECT_EQ(AES256::Decrypt256("bm90IHNlYWxlZA==", Main::m_PHPServerLayer->tempkey), std::nullopt);
    EXPECT_EQ(AES256::Decrypt256("not Base64", Main::m_PHPServerLayer->tempkey), std::nullopt);
}

TEST(Saves, TheBackupCopyCarriesTheAccountAndTheSpeedAdCountIsSentOnce)
{
    TestGame game = TestGame::InLobby();
    std::vector<std::string> copies;
    game.Network().onBackupRequest = [&](const std::string& request) { copies.push_back(request); };
    User().m_UseSpeedAdsCnt = 3;
    User().SaveUserData();
    // The copy is sent within SaveUserData, so it is there before any frame has run.
    ASSERT_EQ(copies.size(), 1u);
    // The order counts as well as the names. First come the keys of the save itself, then those
    // that the server lists as further ones, and last the two account keys that the sealing adds.
    std::vector<std::string> keys{"select",
                                  "UserID",
                                  "GoogleUserNickName",
                                  "GoogleID",
                                  "UserNickName",
                                  "Code",
                                  "id",
                                  "issubserver",
                                  "Jewel",
                                  "SelectedSkillDeckIndex",
                                  "SkillDeckState",
                                  "SelectedLanguageIndex",
                                  "CurStageIndex",
                                  "MaxStageIndex",
                                  "RevivalCnt",
                                  "SkillCurLevelState",
                                  "InvenItemCntState",
                                  "CardLevelState",
                                  "CardBuyCnt",
                                  "TurretLevel",
                                  "PlayTime",
                                  "ShowStageClearAdsCnt",
                                  "AddonIndex",
                                  "AddonCurCntState",
                                  "UnitAutoToggleState",
                                  "RandomSkillAutoToggleState",
                                  "CardWindowAutoPass",
                                  "ResultWindowAutoPass",
                                  "DayRewardGetState",
                                  "LastDayRewardGetDay",
                                  "FloorRewardGetFloor",
                                  "DayMissionCurState",
                                  "DayMissionGetState",
                                  "AdsHPrecvCnt",
                                  "MGD",
                                  "DMC",
                                  "AdsShowTime",
                                  "LeftX2SpeedTime",
                                  "UseSpeedAdsCnt"};
    for (const char* key : backend::FurtherSaveKeys())
        keys.emplace_back(key);
    keys.insert(keys.end(), {"UserIDLoginKey", "LoginKey"});
    EXPECT_EQ(KeysOf(copies[0]), keys);
    EXPECT_EQ(ValueIn(copies[0], "issubserver"), "1");
    EXPECT_EQ(ValueIn(copies[0], "GoogleID"), User().m_GoogleID);
    EXPECT_EQ(ValueIn(copies[0], "Code"), std::to_string(User().m_Code));
    EXPECT_EQ(ValueIn(copies[0], "UseSpeedAdsCnt"), "3");
    // The main save and the copy both carry the 3, and only then does the count return to 0.
    EXPECT_EQ(game.LastSent("saveuserdata", "UseSpeedAdsCnt"), "3");
    EXPECT_EQ(User().m_UseSpeedAdsCnt, 0);
    game.Settle();
    EXPECT_FALSE(game.MessageBox());

    // While the main client is busy the copy is made first, and the main form then carries the count after it.
    game.Network().condition = Condition::Stalled;
    // The stalled rank request keeps the main client busy, so the save has to wait. The copy
    // leaves at once with the 4 and clears the count, and the main form, filled in later,
    // therefore carries 0.
    User().GetStageRank();
    User().m_UseSpeedAdsCnt = 4;
    User().SaveUserData();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ValueIn(copies[1], "UseSpeedAdsCnt"), "4");
    game.Network().condition = Condition::Working;
    game.Settle();
    EXPECT_EQ(game.LastSent("saveuserdata", "UseSpeedAdsCnt"), "0");

    // With the copies turned off the count runs on.
    Main::m_PHPServerLayer->m_CurUseSubServer = true;
    // Without a copy nothing clears the count: the main save carries the 5 and the user data still
    // holds it afterwards.
    User().m_UseSpeedAdsCnt = 5;
    User().SaveUserData();
    game.Settle();
    EXPECT_EQ(copies.size(), 2u);
    EXPECT_EQ(game.LastSent("saveuserdata", "UseSpeedAdsCnt"), "5");
    EXPECT_EQ(User().m_UseSpeedAdsCnt, 5);
}

// The two lists are kept separately. A key added to one alone, or put in another place, fails
// here.
TEST(Saves, TheGameAndTheServerAgreeOnTheFurtherKeysAndTheirOrder)
{
    std::vector<std::string> game;
    for (const UserData::LastingKey& lasting : UserData::Lasting())
        game.emplace_back(lasting.key);
    const std::span<const char* const> server = backend::FurtherSaveKeys();
    EXPECT_EQ(game, std::vector<std::string>(server.begin(), server.end()));
}

TEST(Saves, ASilentBackupServerIsGivenUpAfterTenSecondsWithoutAWord)
{
    TestGame game = TestGame::InLobby();
    int copies = 0;
    game.Network().onBackupRequest = [&](const std::string&) { ++copies; };
    game.Network().condition = Condition::Stalled;
    // The first copy gets no answer and blocks the next. The second save at 9.8 seconds therefore
    // sends none, and its copy leaves by itself once the first is given up, here by 10.2 seconds.
    User().SaveUserData();
    game.Wait(9.8f);
    User().SaveUserData();
    EXPECT_EQ(copies, 1);

    game.Wait(0.4f);
    EXPECT_EQ(copies, 2);
    EXPECT_FALSE(game.MessageBox());
}

TEST(Saves, GoOneAtATimeAndEveryFiveMinutes)
{
    TestGame game = TestGame::InLobby();
    const int before = game.Requests("saveuserdata");
    User().m_UseSpeedAdsCnt = 3;
    User().SaveUserData();
    // The second save is not lost but waits for the first to finish. After 301 seconds there are
    // three more than before: the first, the waiting one and the one that comes every five
    // minutes. The count went out with the first, so the last carries 0.
    User().SaveUserData();
    EXPECT_EQ(game.Requests("saveuserdata"), before + 1);
    EXPECT_EQ(game.LastSent("saveuserdata", "UseSpeedAdsCnt"), "3");
    game.Wait(301);
    EXPECT_EQ(game.Requests("saveuserdata"), before + 3);
    EXPECT_EQ(game.LastSent("saveuserdata", "UseSpeedAdsCnt"), "0");
}

TEST(Saves, AQuitWaitsForThemEvenWhileTheGameIsPaused)
{
    TestGame game = TestGame::InLobby();
    // Game time stands still from here on, so the waiting and the ending must not depend on it.
    TimeHold pause;
    pause.Hold();
    game.Network().condition = Condition::Stalled;
    // This request stalls and occupies the client, so the save made on quitting has to queue
    // behind it. The game may end only after both are through.
    User().GetStageRank();
    User().m_TurretLevel = 9;
    game.Back();
    game.Tap("MessageBoxManager.ClickYes");
    game.Wait(5);
    EXPECT_FALSE(game.HasEnded());

    game.Network().condition = Condition::Working;
    game.Settle();
    EXPECT_TRUE(game.HasEnded());
    EXPECT_EQ(game.LastSent("saveuserdata", "TurretLevel"), "9");
}

TEST(Saves, AQuitGivesUpAfterTenRealSecondsAtAnySpeed)
{
    // If the limit were counted in game time, double speed would reach ten seconds after five real
    // ones and the check at 9.8 would fail.
    for (const float speed : {1.f, 2.f})
    {
        TestGame game = TestGame::InLobby();
        User().m_fSppedAdsTime = 60;
        GameSpeed::Set(speed);
        game.Network().condition = Condition::Stalled;
        game.Back();
        game.Tap("MessageBoxManager.ClickYes");
        game.Wait(9.8f);
        // This proves that the chosen speed is still in force. Without it the second round could
        // pass at normal speed and show nothing.
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_FALSE(game.HasEnded()) << speed;
        game.Wait(0.4f);
        EXPECT_TRUE(game.HasEnded()) << speed;
    }
}

TEST(Saves, AreNotMadeWithoutALogin)
{
    TestGame game;
    // This button enters the lobby without logging in. Neither the ten seconds there nor closing
    // the game may send a save, as there is no account to save to.
    game.Tap("LoginWindow.ClickStartBtn");
    game.Wait(10);
    EXPECT_TRUE(game.IsOpen("LobbyWindow"));
    EXPECT_FALSE(game.MessageBox());
    game.Close();
    EXPECT_EQ(game.Requests("saveuserdata"), 0);
}
TEST(Replies, EveryCommandThatTheGameHandlesIsOneThatTheServerAnswers)
{
    const std::vector<std::string_view> commands = HandledCommands();
    // The lower bound keeps the loop from passing on an empty or shortened list. A handled command
    // that the server does not know is then named in the failure.
    EXPECT_GE(commands.size(), 37u);
    for (std::string_view command : commands)
        EXPECT_NE(backend::FindCommand("/", command), nullptr) << command;
}
} // namespace cobalt
