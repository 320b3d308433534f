#include "battle/stage/BattleMapManager.h"
#include "core/FileIO.h"
#include "core/GameSpeed.h"
#include "engine/platform/Application.h"
#include "engine/render/Panel.h"
#include "game/TestGame.h"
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
    EXPECT_EQ(game.LastSent("login", "GoogleUserNickName"), "NoNameABCD");
    EXPECT_EQ(game.LastSent("login", "UserNickName"), "NoNameABCD");
}

TEST(Title, TheLoadingScreenTellsTheFloorAndTheWeatherAndFadesInGameTime)
{
    TestGame game = TestGame::InLobby();
    LoadingWindow& loading = *Main::m_LoadingWindow;
    User().m_CurStageIndex = 12;
    Main::m_BattleMapManager->m_StageWeatherType = 2;
    loading.OpenWindow();
    EXPECT_TRUE(game.Shows("Floor 12"));
    EXPECT_TRUE(game.Shows("Fog: eerie, but harmless."));

    TimeHold stillness;
    stillness.Hold();
    loading.CloseWindow();
    EXPECT_FALSE(loading.m_isVisible);
    game.Wait(2);
    EXPECT_TRUE(loading.m_MainPanel->GetNode().IsActive());

    stillness.Release();
    game.Wait(1.1f);
    EXPECT_FALSE(loading.m_MainPanel->GetNode().IsActive());
}

TEST(Title, TheIntroIsMarkedSeenOnlyWhenItsLastPageIsPassed)
{
    TestGame game = TestGame::InLobby();
    IntroWindow& intro = *Main::m_IntroWindow;
    intro.OpenWindow();
    EXPECT_EQ(intro.m_CurShowIndex, 0);
    game.Back();
    EXPECT_FALSE(intro.m_isVisible);
    EXPECT_EQ(Main::m_FileIO->readStringFromFile("IntroShow"), std::nullopt);

    intro.OpenWindow();
    for (int page = 0; page < 4; ++page)
        game.Tap("IntroWindow.ClickBtn");
    EXPECT_FALSE(intro.m_isVisible);
    EXPECT_FALSE(game.IsOpen("LoginWindow")) << "a player who is logged in stays in the lobby";
    EXPECT_EQ(Main::m_FileIO->readStringFromFile("IntroShow"), "1");
}
} // namespace cobalt
