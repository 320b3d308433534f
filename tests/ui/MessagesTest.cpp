/*
 * Checks what the game tells the player and in which order it is cleared away: message boxes, the
 * back key, toasts, floating currency changes and the gold panel. Boxes wait in a queue and stand
 * in front of the windows, so a test settles the game before it reads or answers one. The back key
 * works from the front to the rear, and its last resort is the question whether to quit; several
 * tests therefore take a missing box as proof that something nearer took the key.
 */
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "core/GameSpeed.h"
#include "core/Msg.h"
#include "game/TestGame.h"
#include "progression/cards/CardWindow.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/GoldPanel.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Notices.h"
#include "ui/messages/Toasts.h"
#include "ui/options/OptionWindow.h"

namespace cobalt
{
TEST(MessageBoxes, ComeOneAtATimeInOrderEvenWhileTheGameIsPaused)
{
    TestGame game;
    TimeHold pause;
    // The clock is held before the first box is queued, so the boxes must open, close and follow
    // each other without game time.
    pause.Hold();
    ShowMessageBox("first");
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ResetStageIndex, "second");
    game.Settle();
    EXPECT_EQ(game.MessageBox(), "first");
    // A plain note has no No button; the second box, queued with a message type, does.
    EXPECT_FALSE(game.CanTap("MessageBoxManager.ClickNo"));

    game.Tap("MessageBoxManager.ClickYes");
    game.Settle();
    EXPECT_EQ(game.MessageBox(), "second");
    game.Tap("MessageBoxManager.ClickNo");
    game.Settle();
    // Once the queue is empty the login window behind the boxes can be reached again.
    EXPECT_TRUE(game.CanTap("LoginWindow.ClickGuestLogin"));
}

TEST(MessageBoxes, ADoubleTapAnswersOnce)
{
    TestGame game;
    int purchases = 0;
    Main::m_MessageBoxManager->AskToBuy(GameMessageType::BuyGold, "?", [&] { ++purchases; });
    game.Settle();
    // The two calls come with no frame between them, so the second arrives before the box could
    // have left the screen. The purchase must still run only once.
    Main::m_MessageBoxManager->ClickYes();
    Main::m_MessageBoxManager->ClickYes();
    EXPECT_EQ(purchases, 1);
}

TEST(BackKey, AnswersABoxThenClosesAWindowThenAsksToQuit)
{
    TestGame game = TestGame::InLobby();
    Main::m_OptionWindow->OpenWindow();
    // The box opens over the option window, so the first press takes the box and has to leave the
    // window open.
    ShowMessageBox("note");
    game.Settle();
    game.Back();
    EXPECT_FALSE(game.MessageBox());
    EXPECT_TRUE(game.IsOpen("OptionWindow"));
    game.Back();
    EXPECT_FALSE(game.IsOpen("OptionWindow"));
    game.Back();
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::QuitQuestion));
}

TEST(BackKey, ClosesEveryOtherWindowTheFrontmostFirstBeforeItAsksToQuit)
{
    TestGame game = TestGame::InLobby();
    const std::pair<std::string, std::string> windows[] = {
        {"MainMenuWindow.ClickMyCharBtn", "MyCharWindow"},     {"MainMenuWindow.ClickTowerBtn", "TowerWindow"},
        {"MainMenuWindow.ClickRelicBtn", "RelicListWindow"},   {"MainMenuWindow.ClickSkillBtn", "MySkillSettingWindow"},
        {"MainMenuWindow.ClickTurretShopBtn", "TurretWindow"}, {"MainMenuWindow.ClickAddonBtn", "AddonSettingWindow"},
        {"MainMenuWindow.ClickCardListBtn", "CardListWindow"},
    };
    for (const auto& [button, window] : windows)
    {
        SCOPED_TRACE(window);
        // Some of these buttons sit on the sub menu's panel. It is raised only when the button is
        // out of reach, so that a panel already up is not pressed again.
        if (!game.CanTap(button))
            game.Tap("MainMenuWindow.ClickSubMenuBtn");
        game.Tap(button);
        game.Settle();
        // The test stops here if the window did not open, because the back key would then go on to
        // the quit question and blur the cause.
        ASSERT_TRUE(game.IsOpen(window));
        game.Back();
        game.Settle();
        EXPECT_FALSE(game.IsOpen(window));
        EXPECT_FALSE(game.MessageBox());
    }

    // The rune window opens on top of the character window, and each press of the key may close
    // only the one in front.
    game.Tap("MainMenuWindow.ClickMyCharBtn");
    game.Tap("MyCharWindow.ClickRuneBtn");
    game.Settle();
    game.Back();
    EXPECT_FALSE(game.IsOpen("RuneSettingWindow"));
    EXPECT_TRUE(game.IsOpen("MyCharWindow"));
    game.Back();
    game.Settle();
    EXPECT_FALSE(game.IsOpen("MyCharWindow"));
    EXPECT_FALSE(game.MessageBox());
    game.Back();
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::QuitQuestion));
}

TEST(BackKey, LowersTheMenusResumesTheBattleLeadsOnFromAResultAndWaitsForACardPick)
{
    // Each row opens one thing that can stand in front of the battle. The checks look it up
    // through Main when they are called, because every row gets a game of its own.
    const struct
    {
        std::string name;
        std::function<void(TestGame&)> open;
        std::function<bool()> isOpen;
        /// Whether the key closes it, or leaves it to be answered.
        bool closes;
    } fronts[] = {
        {"battle panel", [](TestGame& game) { game.Tap("MainMenuWindow.ClickSubBattleBtn"); },
         [] { return Main::m_MainMenuWindow->m_isShowSubBattlePanel; }, true},
        {"more panel", [](TestGame& game) { game.Tap("MainMenuWindow.ClickSubMenuBtn"); },
         [] { return Main::m_MainMenuWindow->m_isShowSubMenuPanel; }, true},
        {"pause panel", [](TestGame& game) { game.Tap("StageWindow.ClickPauseBtn"); },
         [] { return Main::m_StageWindow->m_isPause; }, true},
        {"mode result",
         [](TestGame&) {
             // Setting the type by hand makes the lost run end as a dungeon's, which brings up the
             // mode's result without playing one.
             Main::m_StageManager->m_StageType = StageType::RubyDungeon;
             Main::m_StageManager->TellRunEnd(RunOutcome::Lost);
         },
         [] { return Main::m_StageManager->m_ModeResultWindow->m_isVisible; }, true},
        {"card pick", [](TestGame&) { Main::m_CardWindow->OpenWindow(CardWindowOpenType::BattleEndNormal); },
         [] { return Main::m_CardWindow->m_isVisible; }, false},
    };
    for (const auto& front : fronts)
    {
        SCOPED_TRACE(front.name);
        TestGame game = TestGame::InBattle();
        front.open(game);
        game.Settle();
        ASSERT_TRUE(front.isOpen());
        game.Back();
        game.Settle();
        // A row that closes must be gone after the key; the card pick must still be open, since
        // the player owes it an answer.
        EXPECT_EQ(front.isOpen(), !front.closes);
        EXPECT_FALSE(game.MessageBox());
    }

    // The result's way is its button's: back to the tower's floor.
    TestGame game = TestGame::InBattle();
    StageManager& stage = *Main::m_StageManager;
    stage.m_StageType = StageType::RubyDungeon;
    stage.TellRunEnd(RunOutcome::Lost);
    game.Back();
    EXPECT_TRUE(game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 10));
}

TEST(Toasts, StackUpwardAndAreReused)
{
    TestGame game;
    for (const char* text : {"a", "b", "c"})
        ShowToast(text);
    game.Wait(1);
    const auto& lines = Main::m_MessageTextManager->m_MessageTextList;
    // The oldest line has been pushed up twice by 44, the middle one once, and the newest stands
    // at 0.
    EXPECT_EQ(lines[0]->GetNode().Position(), Vec2(0, 88));
    EXPECT_EQ(lines[1]->GetNode().Position(), Vec2(0, 44));

    game.Wait(2);
    ShowToast("again");
    game.Wait(1);
    // The earlier toasts have run out by now, so the new text takes over the first line at the
    // bottom and the list stays at three.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->GetNode().Position(), Vec2(0, 0));
    EXPECT_TRUE(game.Shows("again"));
}

TEST(Currencies, ShowTheAmountAndFloatTheChange)
{
    TestGame game = TestGame::InLobby({.jewels = 1234867});
    // 1,234,867 less 300 leaves the 1,234,567 that is looked for below, next to the floating -300.
    User().m_Jewel->AddValue(-300);
    User().m_Gold->SetValue(0);
    // Gold is written in groups of four digits: 123456789 splits into 1, 2345 and 6789, hence 1B
    // 2345A 6789.
    User().m_Gold->AddValue(123456789);
    game.Frames(1);
    EXPECT_THAT(ScreenReader::VisibleLabels().texts, testing::IsSupersetOf({"1,234,567", "-300", "+1B 2345A 6789"}));
}

TEST(Currencies, WriteTheLongestAmountsWholeInTheirBoxesInEveryLanguage)
{
    for (SystemLanguage language : kAllLanguages)
    {
        TestGame game = TestGame::InLobby({.language = language});
        User().m_Gold->SetValue(999999999999);
        User().m_Jewel->SetValue(99999999);
        User().m_Silver->SetValue(9999999);
        User().m_Stone->SetValue(999999);
        User().m_Ticket->SetValue(999999);
        game.Wait(3); // the changes float away
        // Twelve nines fill three groups of four. Korean marks the groups with its own units, the
        // other languages with B and A.
        EXPECT_THAT(ScreenReader::VisibleLabels().texts,
                    testing::Contains(language == SystemLanguage::Korean ? "9999억 9999만 9999" : "9999B 9999A 9999"));
        game.ExpectLabelsFit();
    }
}

TEST(GoldPanels, FindTheirPartsById)
{
    TestGame game;
    GoldPanel& panel = *Scene::Current().Root().GetInChildren<GoldPanel>();
    panel.InitGUI();
    panel.SetPoint(4242);
    panel.OpenWindow();
    // The formatted number shows that the panel found its label, and the tap below that it found
    // its button.
    EXPECT_TRUE(game.Shows("4,242"));
    EXPECT_TRUE(game.CanTap("GoldPanel.ClickAddGoldBtn"));
}
} // namespace cobalt
