/*
 * Presses the main menu's buttons in a running TestGame and checks what they reach, spend or
 * refuse. The user data is global, so a test that needs certain tickets or energy sets them once
 * its game exists, and reads the same data back after the press. Some presses are taps on the
 * screen, others call the window's methods directly.
 */
#include "ui/menu/MainMenuWindow.h"

#include "battle/stage/StageManager.h"
#include "core/Msg.h"
#include "core/tables/GameTableManager.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"

namespace cobalt
{
TEST(MainMenu, OneSubPanelIsUpAtATime)
{
    TestGame game = TestGame::InLobby();
    const auto reachableAfter = [&game](const char* control) {
        game.Tap(control);
        game.Settle();
        return std::pair(game.CanTap("MainMenuWindow.ClickPvPBtn"), game.CanTap("MainMenuWindow.ClickGoldBtn"));
    };
    EXPECT_EQ(reachableAfter("MainMenuWindow.ClickSubMenuBtn"), std::pair(false, true));
    EXPECT_EQ(reachableAfter("MainMenuWindow.ClickSubBattleBtn"), std::pair(true, false));
    // A second press of the same button lowers its panel again, which leaves neither button within
    // reach.
    EXPECT_EQ(reachableAfter("MainMenuWindow.ClickSubBattleBtn"), std::pair(false, false));
}

TEST(MainMenu, ADungeonTakesOneTicket)
{
    TestGame game = TestGame::InBattle();
    MainMenuWindow& menu = *Main::m_MainMenuWindow;
    User().m_DungeonTicket[Ticket::RubyDungeon] = 1;
    menu.ClickRubyDungeonBtn();
    EXPECT_EQ(Main::m_StageManager->m_StageType, StageType::RubyDungeon);
    EXPECT_EQ(menu.m_DungeonTicketLabel[Ticket::RubyDungeon]->Text(), "0");

    // With no ticket left the press is refused with a message, and the count stays at 0 instead of
    // falling to -1.
    menu.ClickRubyDungeonBtn();
    game.Wait(0.2f);
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughEntryTickets));
    EXPECT_EQ(User().m_DungeonTicket[Ticket::RubyDungeon], 0);
}

TEST(MainMenu, TwoQueuedRevivalsSpendOneTicketOnce)
{
    TestGame game = TestGame::InBattle();
    User().m_CurStageIndex = 9;
    User().m_DungeonTicket[Ticket::Revival] = 1;
    // Both questions are asked while the one ticket is still there, so the ticket has to be
    // checked again when a box is answered.
    Main::m_MainMenuWindow->ClicRevivalBtn();
    Main::m_MainMenuWindow->ClicRevivalBtn();
    for (int box = 0; box < 2; ++box)
    {
        game.Settle();
        game.Tap("MessageBoxManager.ClickYes");
    }
    EXPECT_EQ(User().m_DungeonTicket[Ticket::Revival], 0);
    EXPECT_EQ(User().m_RevivalCnt, 1);
    EXPECT_EQ(User().m_CurStageIndex, 1);
}

TEST(MainMenu, TenCardsAskOnceAndThenCostTenThousandJewels)
{
    TestGame game = TestGame::InBattle({.jewels = 10000});
    game.Tap("MainMenuWindow.ClickRewardBtnETC");
    game.Tap("MessageBoxManager.ClickNo");
    game.Settle();
    EXPECT_EQ(User().m_CardBuyCnt, 0);

    // The No above has used up the one question, so these presses buy at once: 9999 jewels are one
    // short and stay, 10000 fall to 0.
    for (const auto& [jewels, left] : {std::pair{9999, 9999}, {10000, 0}})
    {
        User().m_Jewel->SetValue(jewels);
        Main::m_MainMenuWindow->ClickRewardBtnETC();
        EXPECT_EQ(game.Jewels(), left);
    }
    EXPECT_EQ(User().m_CardBuyCnt, 10);
}

TEST(MainMenu, EnergyIsSoldOnlyWhileThereIsRoomForIt)
{
    TestGame game = TestGame::InLobby({.jewels = 300});
    // A maximum of 97 shows that a charge is cut off at the top: 90 rises only to 97, while 95 is
    // refused and keeps the 300 jewels.
    Tables().Find_HOM_Table(User().m_HomeLevel)->m_iMaxEnergy = 97;
    game.Tap("MainMenuWindow.ClickSubMenuBtn");
    game.Settle();
    for (const auto& [energy, after, jewels] : {std::tuple{95.f, 95.f, 300}, {90.f, 97.f, 0}})
    {
        User().m_HomeEnergy = energy;
        game.Tap("MainMenuWindow.ClickChargeEnergyBtn");
        EXPECT_EQ(User().m_HomeEnergy, after);
        EXPECT_EQ(game.Jewels(), jewels);
    }
    EXPECT_TRUE(game.ShowsMessage(Msg::EnergyCharged));
}
} // namespace cobalt
