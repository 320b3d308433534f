/*
 * Checks the smaller lobby windows, mostly by calling them directly: the tests find a window in
 * the scene by its type, feed it a server answer as text and look at what shows or is counted.
 * Records in those answers end with an ampersand and their fields are split by backticks, so
 * Repeated can build a long answer from one record.
 */
#include "core/Msg.h"
#include "engine/render/Image.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "ui/chat/ChatWindow.h"
#include "ui/extras/CaptureWindows.h"
#include "ui/extras/ContestWindows.h"
#include "ui/extras/LobbyMainMenuWindow.h"

namespace cobalt
{
namespace
{
// The window must exist in the scene of a running TestGame, because the result is dereferenced
// unchecked.
template <class Window>
Window& Find()
{
    return *Scene::Current().Root().GetInChildren<Window>();
}

std::string Repeated(const std::string& record, int count)
{
    std::string payload;
    for (int i = 0; i < count; ++i)
        payload += record;
    return payload;
}
} // namespace

// Nine entries make pages of 4, 4 and 1. Each vote turns the page, and the third closes the
// window.
TEST(Contest, VotingTurnsThePagesAndClosesAfterTheLast)
{
    TestGame game = TestGame::InLobby();
    auto& contest = Find<ContestWindow>();
    contest.InitGUI();
    contest.RES_getcontestcostume("1", Repeated("5`Ann`1,2&", 9));
    for (const int shown : {4, 4, 1})
    {
        EXPECT_THAT(ScreenReader::Controls(), testing::Contains("ContestSlot.ClickVote").Times(shown));
        contest.ClickVote(contest.m_ContestList[0]);
    }
    EXPECT_FALSE(contest.m_isVisible);

    // Emptied by hand, so that reopening has no entries to show and gives the message instead.
    contest.m_ContestList.clear();
    contest.OpenWindow();
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::ContestEmpty));
}

TEST(Contest, ARankingShowsTenRowsAtMost)
{
    TestGame game = TestGame::InLobby();
    Find<TimeRankingWindow>().OpenWindow();
    Find<TimeRankingWindow>().RES_contestranking("1", Repeated("Ann``42&", 12));
    EXPECT_THAT(ScreenReader::VisibleLabels().texts, testing::Contains("Ann").Times(10));
}

// Before there is a picture, saving and sharing must do nothing: no message and no file opened.
TEST(Capture, SavesAndSharesOnlyOnceThereIsAPicture)
{
    TestGame game;
    auto& window = Find<CaptureWindow>();
    window.InitGUI();
    window.ClickSaveBtn();
    window.ClickShareBtn();
    window.CaptureScreen();
    game.Frames(1);
    EXPECT_FALSE(game.MessageBox());
    EXPECT_THAT(game.Opened(), testing::IsEmpty());

    window.OpenWindow();
    game.Tap("CaptureWindow.ClickShareBtn");
    EXPECT_EQ(Image::Load(game.Opened().at(0)).width, 640);
    game.Tap("CaptureWindow.ClickSaveBtn");
    EXPECT_THAT(game.MessageBox(), testing::Optional(testing::HasSubstr("frostcup 2026-01-0")));
}

// A quest gives one reward for each full round: 5 successes at 2 per round make 2 rewards, with
// one left over.
TEST(LobbyMenu, CountsWaitingQuestRewardsAndItsPickerCellPicks)
{
    TestGame game = TestGame::InLobby();
    // Quests with a need of 0 must add nothing to the count, so the label shows just the one set
    // up below.
    for (QuestTable& quest : Tables().m_QST)
        quest.m_NeedSuccessCnt = 0;
    Tables().m_QST[0]->m_CurSuccessCnt = 5;
    Tables().m_QST[0]->m_NeedSuccessCnt = 2;
    Find<LobbyMainMenuWindow>().OpenWindow();
    EXPECT_EQ(Find<LobbyMainMenuWindow>().m_LobbyCntLabel->Text(), "2");

    // Built from its template under the windows' node, so that the tap can find it like any other
    // control.
    Node& cell = Templates::Instantiate(LobbyCharListSlot::kTemplate, *Scene::Current().Root().Find("Windows"));
    cell.Get<LobbyCharListSlot>()->SetData(*Tables().Find_TKT_Table(3));
    game.Tap("LobbyCharListSlot.ClickBtn");
    EXPECT_EQ(User().m_LobbyCharIndex, 3);
}

TEST(ChatShell, OpensAndClosesTheChatWithItself)
{
    TestGame game = TestGame::InLobby();
    Find<ChatWindow>().InitGUI();
    Find<ChatWindow>().OpenWindow();
    game.Settle();
    EXPECT_TRUE(game.IsOpen("NormalChatting_Window"));
    game.Tap("ChatWindow.CloseWindow");
    EXPECT_FALSE(game.IsOpen("NormalChatting_Window"));

    Find<ChatWindow>().RES_banchat("1", "x&");
    game.Settle();
    EXPECT_TRUE(game.Shows("The player has been blocked."));
}
} // namespace cobalt
