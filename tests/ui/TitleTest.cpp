/*
 * Follows the player from the login through the intro and the loading screen to the battle and
 * back to the lobby. The loading screen gets most of the attention: which text it shows, how it
 * fades, and how it waits for a floor's story. Its visible flag and its panel are checked apart,
 * because the flag drops as soon as the window is closed while the panel stays until the fade is
 * over.
 */
#include "battle/stage/BattleMapManager.h"
#include "battle/stage/StageManager.h"
#include "core/FileIO.h"
#include "core/GameSpeed.h"
#include "economy/rewards/DayRewardWindow.h"
#include "engine/platform/Application.h"
#include "engine/render/Panel.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "ui/story/TalkWindowManager.h"
#include "ui/title/IntroWindow.h"
#include "ui/title/LoadingWindow.h"
#include "ui/title/LoginWindow.h"

namespace cobalt
{
TEST(Title, AGuestIsNamedAfterItsLoginIdAndEachPressAsksAgain)
{
    TestGame game;
    Application::Current().platform.deviceId = "ABCDEFGH";
    // The busy overlay keeps a finger from pressing twice; the window itself does not.
    Main::m_LoginWindow->ClickGuestLogin();
    Main::m_LoginWindow->ClickGuestLogin();
    game.Settle();
    EXPECT_EQ(game.Requests("login"), 2);
    EXPECT_EQ(game.LastSent("login", "GoogleID"), "ABCDEFGH");
    // The name is NoName followed by the first four characters of the device's id, and both name
    // fields carry it.
    EXPECT_EQ(game.LastSent("login", "GoogleUserNickName"), "NoNameABCD");
    EXPECT_EQ(game.LastSent("login", "UserNickName"), "NoNameABCD");
}

TEST(Title, TheLoadingScreenTellsTheFloorAndTheWeatherAndFadesInGameTime)
{
    TestGame game = TestGame::InLobby();
    LoadingWindow& loading = *Main::m_LoadingWindow;
    User().m_CurStageIndex = 12;
    // Weather 2 is fog, which puts its own line in place of a tip.
    Main::m_BattleMapManager->m_StageWeatherType = 2;
    loading.OpenWindow();
    EXPECT_TRUE(game.Shows("Floor 12"));
    EXPECT_TRUE(game.Shows("Fog: eerie, but harmless."));

    TimeHold stillness;
    stillness.Hold();
    loading.CloseWindow();
    EXPECT_FALSE(loading.m_isVisible);
    // Wait goes on while game time is held, so two seconds pass and the panel must still be there.
    // Only after the release does the fade run out, within 1.1 seconds.
    game.Wait(2);
    EXPECT_TRUE(loading.m_MainPanel->GetNode().IsActive());

    stillness.Release();
    game.Wait(1.1f);
    EXPECT_FALSE(loading.m_MainPanel->GetNode().IsActive());
}

TEST(Title, EachLoadInClearWeatherShowsAnotherTipThanTheLast)
{
    TestGame game = TestGame::InBattle();
    const LoadingWindow& loading = *Main::m_LoadingWindow;
    std::vector<std::string> tips;
    for (int load = 0; load < 6; ++load)
    {
        game.Tap("StageWindow.ClickPauseBtn");
        game.Tap("StageWindow.ClickRetry");
        ASSERT_TRUE(game.WaitUntil([&] { return loading.m_isVisible; }, 5));
        // Other weathers show their own text, which may well repeat, so only loads in clear
        // weather are collected.
        if (Main::m_BattleMapManager->m_StageWeatherType == 0)
            tips.push_back(loading.m_MessageLabel->Text());
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 20));
    }
    // With fewer than three tips the comparison below would prove little. It looks at neighbours
    // only, so a tip may come back later.
    ASSERT_GE(tips.size(), 3u);
    EXPECT_EQ(std::ranges::adjacent_find(tips), tips.end());
}

TEST(Title, TheFloorsNumberAndTipWaitForItsStoryAndStandClearOfTheBattlesButtons)
{
    TestGame game;
    // Stories must be switched on before the login, since the first floor's story is what holds
    // the texts back.
    game.PlayWithStories();
    game.Tap("LoginWindow.ClickGuestLogin");
    ASSERT_TRUE(game.WaitUntil([] { return Main::m_DayRewardWindow->m_isVisible; }, 5));
    Playtest::WaiveTheDayReward();
    const LoadingWindow& loading = *Main::m_LoadingWindow;
    const Node& texts = loading.m_TextPanel->GetNode();
    ASSERT_TRUE(game.WaitUntil([] { return Main::m_TalkWindowManager->m_isVisible; }, 20));
    EXPECT_FALSE(texts.IsActiveInHierarchy());
    // Three seconds is longer than the fade takes, so the texts are really waiting for the story
    // and not merely late.
    game.Wait(3);
    EXPECT_FALSE(texts.IsActiveInHierarchy());

    while (Main::m_TalkWindowManager->m_isVisible)
        game.Tap("TalkWindowManager.ClickBtn");
    game.Frames(2);
    ASSERT_TRUE(texts.IsActiveInHierarchy());
    EXPECT_EQ(loading.m_DayLabel->Text(), "Floor 1");
    // The box of 440 by 220 around the texts stands for the room they take; no battle button may
    // reach into it.
    const Rect shown = Rect::Around(texts.WorldPosition(), {440, 220});
    for (const ControlInSight& sighted : Input::ControlsInSight())
    {
        if (sighted.control->Name().starts_with("StageWindow."))
        {
            EXPECT_TRUE(shown.Intersection(sighted.seen).IsEmpty()) << sighted.control->Name();
        }
    }
    game.Wait(1.2f);
    EXPECT_FALSE(texts.IsActiveInHierarchy());
}

TEST(Title, TheIntroIsMarkedSeenOnlyWhenItsLastPageIsPassed)
{
    TestGame game = TestGame::InLobby();
    IntroWindow& intro = *Main::m_IntroWindow;
    intro.OpenWindow();
    EXPECT_EQ(intro.m_CurShowIndex, 0);
    // Leaving by the back key closes the intro but writes no mark, so the file does not exist yet.
    game.Back();
    EXPECT_FALSE(intro.m_isVisible);
    EXPECT_EQ(Main::m_FileIO->readStringFromFile("IntroShow"), std::nullopt);

    intro.OpenWindow();
    // Four taps pass the four pages, and the last one closes the window and writes the mark.
    for (int page = 0; page < 4; ++page)
        game.Tap("IntroWindow.ClickBtn");
    EXPECT_FALSE(intro.m_isVisible);
    EXPECT_FALSE(game.IsOpen("LoginWindow")) << "a player who is logged in stays in the lobby";
    EXPECT_EQ(Main::m_FileIO->readStringFromFile("IntroShow"), "1");
}
} // namespace cobalt

namespace cobalt
{
TEST(Title, TheLobbyThatThePausePanelLeadsToHasOneButtonBackToTheFloor)
{
    TestGame game = TestGame::InBattle();
    const StageManager& stage = *Main::m_StageManager;
    // Copied before leaving, so that the floor after the return can be compared with it.
    const int floor = User().m_CurStageIndex;
    EXPECT_FALSE(game.CanTap("LobbyWindow.ClickBackToBattle"));
    game.Tap("StageWindow.ClickPauseBtn");
    game.Tap("StageWindow.ClickLobbyBtn");
    // The state NONE tells that the battle has been left; the button is looked for only after
    // that.
    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_StageState == STAGESTATE::NONE; }, 5));
    game.Settle();

    game.Tap("LobbyWindow.ClickBackToBattle");
    EXPECT_TRUE(game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 10));
    EXPECT_EQ(User().m_CurStageIndex, floor);
    EXPECT_FALSE(game.CanTap("LobbyWindow.ClickBackToBattle"));
}
} // namespace cobalt
