/*
 * Drives the login calendar, the floor rewards, the daily missions, the quests and the mailbox
 * through a running game and checks what each pays. Where a test needs known amounts, it writes
 * them into Tables() or User() first, then opens the window through Main and taps its buttons by
 * name. The jewel total is the main witness: a claim that comes early, twice or out of order must
 * leave it as it was. Tests about stored state or a new day restart the game or move its wall
 * clock, and log in again.
 */
#include "battle/field/Mine.h"
#include "battle/stage/StageManager.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/TestGame.h"
#include "server/PHPServerLayer.h"
#include "ui/account/AccountWindows.h"

namespace cobalt
{
namespace
{
constexpr double kDay = 86400;

/// Logs in by taps, and stops at the calendar that the day's first floor opens.
void LogInToCalendar(TestGame& game)
{
    game.Tap("LoginWindow.ClickGuestLogin");
    // A failed ASSERT returns from this helper alone, so the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("DayRewardWindow"); }, 3));
    game.Frames(1);
}
} // namespace

TEST(DailyReward, OneADayAndTheNextOnTheNextDay)
{
    TestGame game;
    const double first = Tables().m_DAY[0]->m_RewradRuby, second = Tables().m_DAY[1]->m_RewradRuby;
    LogInToCalendar(game);
    EXPECT_EQ(Time::Scale(), 0);
    // Day two is refused before day one, day one pays, and neither its second tap nor day two on
    // the same date adds anything.
    for (const int day : {1, 0, 0, 1})
        game.Tap("DayRewardSlot.ClickBtn", day);
    EXPECT_EQ(game.Jewels(), first);
    game.Tap("DayRewardWindow.CloseWindow");
    EXPECT_EQ(Time::Scale(), 1);

    game.Restart();
    // The clock moves before the login, so that the login already meets the new date.
    game.SkipWallClock(kDay);
    LogInToCalendar(game);
    game.Tap("DayRewardSlot.ClickBtn", 1);
    EXPECT_EQ(game.Jewels(), first + second);
}

TEST(DailyReward, AnItemDayPaysJewelsFromTheSecondRoundOn)
{
    TestGame game = TestGame::InLobby();
    DayRewardWindow& calendar = *Main::m_DayRewardWindow;
    Tables().m_DAY[3]->m_RewradRuby = 777;
    // Row 3 is due after 3 claims and again after 27. The jewels are not reset between the passes,
    // so the first must add 0 for the second to end at 777.
    for (const auto& [claims, jewels] : {std::pair{3, 0}, {27, 777}})
    {
        // A day allows one claim, so each pass needs a day of its own.
        ++calendar.m_CurDay;
        calendar.LoadDayRewardState(claims);
        calendar.OpenWindow();
        game.Frames(1);
        game.Tap("DayRewardSlot.ClickBtn", 3);
        calendar.CloseWindow();
        EXPECT_EQ(game.Jewels(), jewels);
        EXPECT_EQ(Tables().m_DAY[3]->m_CurGetCnt, 1);
    }
}

TEST(FloorRewards, AreClaimedInOrderUpToTheCurrentFloor)
{
    TestGame game = TestGame::InLobby();
    // Rows 0 to 3 stand for floors 10, 20, 30 and 40. The assignment also clears the fields that
    // it does not name, and row 1 gets a type that pays no jewels.
    for (FloorRewardTable& row : Tables().m_FLR)
        row = {.m_Index = row.m_Index,
               .m_Type = row.m_Index == 1 ? 5 : 0,
               .m_Floor = 10 * (row.m_Index + 1),
               .m_RewradRuby = 100};
    User().m_CurStageIndex = 30;
    Main::m_FloorRewardWindow->OpenWindow();
    game.Frames(1);
    // Row 1 is refused ahead of row 0, row 0 pays 100 once, row 1 is claimed without jewels, row 2
    // pays 100, and row 3 needs floor 40 while the player is on 30.
    for (const int row : {1, 0, 0, 1, 2, 3})
        game.Tap("FloorRewardSlot.ClickBtn", row);
    EXPECT_EQ(game.Jewels(), 200);
    EXPECT_EQ(Main::m_FloorRewardWindow->m_LastGetFloorIndex, 30);
}

TEST(DailyMissions, PayOnceSurviveARestartAndAreFreshTheNextDay)
{
    TestGame game = TestGame::InLobby();
    const DayMissionTable mission = *Tables().m_DMT[0];
    DayMissionRewardWindow& missions = *Main::m_DayMissionRewardWindow;
    missions.AddDayMissionCnt(mission.m_MissionType, mission.m_NeedCnt + 5);
    EXPECT_EQ(Tables().m_DMT[0]->m_CurCnt, mission.m_NeedCnt);
    EXPECT_TRUE(missions.m_ExistClearMissionMarkObj->IsActiveInHierarchy());

    missions.OpenWindow();
    game.Frames(1);
    game.Tap("DayMissionSlot.ClickBtn");
    game.Tap("DayMissionSlot.ClickBtn");
    EXPECT_EQ(game.Jewels(), mission.m_RewradRuby);
    // Claiming a mission is itself a mission, and the refused second tap must not count toward it.
    EXPECT_EQ(Tables().m_DMT.FindFirst(&DayMissionTable::m_MissionType, int(DayMission::ClaimMission))->m_CurCnt, 1);

    // The first pass restarts on the same day and finds the claim stored. The clock then skips a
    // day, so the second pass finds the mission open again.
    for (const int isClaimed : {1, 0})
    {
        game.Restart();
        game.LogIn();
        EXPECT_EQ(Tables().m_DMT[0]->m_GetState, isClaimed);
        game.SkipWallClock(kDay);
    }
}

TEST(Quests, PayForEachWholeTargetAndATargetOfZeroIsHarmless)
{
    TestGame game = TestGame::InLobby();
    *Tables().m_QST[0] = {.m_Repeat = 1, .m_NeedSuccessCnt = 2, .m_Reward = 50, .m_CurSuccessCnt = 5};
    *Tables().m_QST[1] = {.m_Repeat = 1, .m_NeedSuccessCnt = 0, .m_Reward = 50, .m_CurSuccessCnt = 4};
    Main::m_QuestWindow->OpenWindow();
    game.Frames(1);
    game.Tap("QuestListSlot.ClickGetRewardBtn");
    game.Tap("QuestListSlot.ClickGetRewardBtn");
    // Five successes hold two whole targets of 2, which pay 2 * 50, and the odd one stays for the
    // next target.
    EXPECT_EQ(game.Jewels(), 100);
    EXPECT_EQ(Tables().m_QST[0]->m_CurSuccessCnt, 1);
    EXPECT_EQ(Tables().m_QST[1]->m_CurSuccessCnt, 4);
}

TEST(Mail, AClaimIsCreditedOnceAndSavedAfterItsReply)
{
    TestGame game = TestGame::InLobby();
    const int friendsCode = User().m_RecomCode;
    game.RestartOnDevice("second");
    game.LogIn();
    // Mines would add jewels while the game settles and blur the amount checked below.
    for (Mine* mine : Main::m_StageManager->m_StageMine)
        mine->m_Enable = false;
    User().m_Jewel->SetValue(0);
    Main::m_FriendCodeWindow->m_MessageInputLabel->SetText(std::to_string(friendsCode));
    Main::m_FriendCodeWindow->ClickSendMessage();
    game.Tap("MessageBoxManager.ClickYes");

    Main::m_MailBoxWindow->OpenWindow();
    game.Settle();
    // With the reply held back, the second tap lands while the first claim is still under way.
    game.Network().condition = InProcessTransport::Condition::Stalled;
    game.Tap("MailBoxListSlot.ClickGetRewardBtn");
    game.Tap("MailBoxListSlot.ClickGetRewardBtn");
    game.Network().condition = InProcessTransport::Condition::Working;
    game.Settle();
    // A double credit would save 2000, and a save made ahead of the reply would lack the 1000.
    EXPECT_EQ(game.LastSent("saveuserdata", "Jewel"), "1000");
    EXPECT_THAT(Main::m_MailBoxWindow->m_MailList, testing::IsEmpty());
}

TEST(Mail, EveryKindShowsItsOwnRowAndALetterStays)
{
    TestGame game = TestGame::InLobby();
    MailBoxWindow& box = *Main::m_MailBoxWindow;
    Main::m_PHPServerLayer->RES_GetMailList("1", "a`b`now`Service`0`0`1`x&a`b`now`Floor`0`9`2`&");
    // The second list replaces the first. Rows end with & and fields are split by a backquote; the
    // seventh field is the number by which a mail is claimed.
    Main::m_PHPServerLayer->RES_GetMailList(
        "1", "3`b`now`PvP`0`500`7`&Ann`b`now`Mail`0`0`8`Hi&a`b`now`Service`0`0`9`Sorry&");
    const auto& rows = box.m_SlotList.m_SlotList;
    EXPECT_EQ(rows[0]->m_MessageLabel->Text(), "PvP reward for rank 3");
    EXPECT_EQ(rows[0]->m_RewardTypeSprite->SpriteName(), "ui_ruby");
    EXPECT_EQ(rows[1]->m_MessageLabel->Text(), "Hi");
    EXPECT_EQ(rows[2]->m_RewardTypeSprite->SpriteName(), "saveicon");
    for (size_t row = 0; row < 3; ++row)
        EXPECT_NE(Sprites::Find(rows[row]->m_RewardTypeSprite->SpriteName()), nullptr) << row;
    // Letter 8 has nothing to claim, so it is left out here and is the one mail that remains after
    // the reply.
    EXPECT_EQ(box.GetMailUniqueIndexArrayString(), "7,9");

    box.RES_GetMailBoxReward("1", "b`7,9&");
    game.Frames(1);
    EXPECT_EQ(game.Jewels(), 500);
    EXPECT_EQ(game.MessageBox(), "Sorry");
    EXPECT_EQ(box.m_MailList.size(), 1u);
}
} // namespace cobalt
