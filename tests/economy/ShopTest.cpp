/*
 * Buys from the jewel shops through the test store and trades jewels for tickets and gold,
 * checking balances, stored purchases and the texts on screen. A store purchase runs in two
 * stages: the store takes the payment and holds the purchase as pending, and the server's answer
 * then credits it and clears it. The tests stall or refuse the network between these stages to
 * show that nothing is lost or credited twice. The exchanges need no store, so their tests set
 * prices in Tables() and compare jewels before and after.
 */
#include "core/Msg.h"
#include "core/ValueController.h"
#include "economy/exchange/Exchanges.h"
#include "economy/rewards/QuestWindow.h"
#include "economy/shops/OfferWindows.h"
#include "economy/shops/ShopManager.h"
#include "economy/shops/ShopWindows.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"

namespace cobalt
{
namespace
{
using Condition = InProcessTransport::Condition;

// Leaves the network as the caller set it. While the server refuses, this returns with the
// purchase paid for but still pending.
void BuyFirstPack(TestGame& game)
{
    Main::m_RubyShopWindow->OpenWindow();
    game.Frames(1);
    game.Tap("RubyShopSlot.ClickBuyBtn");
    game.Tap("TestStore.ClickBuy");
    game.Settle();
}

// Counts the purchases that the store still holds because the game has not yet finished them.
size_t PendingPurchases()
{
    return Application::Current().platform.store->Pending().size();
}

/// Makes the first ticket offer ten rune tickets at that price, and opens the exchange.
void OfferRuneTickets(TestGame& game, int price)
{
    *Tables().m_EXT[0] = {.m_isShow = 1, .m_iType = 1, .m_RewardCnt = 10, .m_NeedRuby = price, .m_RewardIndex = 3};
    // The offer's reward index is 3 as well, so starting this count at zero makes it show just
    // what the exchange sold.
    User().m_SummonTicket[3] = 0;
    Main::m_ChangeTicketWindow->OpenWindow();
    game.Frames(1);
}
} // namespace

TEST(Shop, TheTestStoreNamesTheProductAndItsPrice)
{
    TestGame game = TestGame::InLobby();
    Main::m_RubyShopWindow->OpenWindow();
    game.Frames(1);
    game.Tap("RubyShopSlot.ClickBuyBtn");
    game.Settle();
    EXPECT_TRUE(game.Shows("10,000 Jewels"));
    EXPECT_TRUE(game.Shows("$0.99"));
    // The product's identifier is for the store and must not reach the player.
    EXPECT_FALSE(game.Shows("ky_1000"));
    game.ExpectLabelsFit();
    game.Tap("TestStore.ClickCancel");
}

TEST(Purchases, OneCutOffByADeadServerIsCreditedOnceAfterARestart)
{
    TestGame game = TestGame::InLobby();
    game.Network().condition = Condition::Refusing;
    BuyFirstPack(game);
    EXPECT_EQ(game.Jewels(), 0);
    EXPECT_EQ(PendingPurchases(), 1u);

    // The first login delivers the pending purchase. The second shows that it was finished for
    // good, because another delivery would raise the jewels to 20000 and the count to 2.
    for (int start = 0; start < 2; ++start)
    {
        game.Restart();
        game.LogIn();
        EXPECT_EQ(game.Jewels(), 10000);
        EXPECT_EQ(Tables().m_SHT[0]->m_BuyCnt, 1);
        EXPECT_EQ(PendingPurchases(), 0u);
    }
}

TEST(Purchases, OneThatArrivesDuringAnotherWaitsItsTurn)
{
    TestGame game = TestGame::InLobby();
    // No reply comes while the network is stalled, so the first purchase is still open when the
    // second arrives.
    game.Network().condition = Condition::Stalled;
    Main::m_RubyShopWindow->OpenWindow();
    for (int purchase = 0; purchase < 2; ++purchase)
    {
        game.Frames(1);
        // Called directly instead of through the slot's button, so the test does not depend on
        // that button being reachable during the first purchase.
        Main::m_ShopManager->BuyProductID("ky_1000");
        game.Tap("TestStore.ClickBuy");
    }
    game.Network().condition = Condition::Working;
    game.Settle();
    // Both purchases of 10000 are credited, so the one that had to wait was not dropped.
    EXPECT_EQ(game.Jewels(), 20000);
    EXPECT_EQ(PendingPurchases(), 0u);
}

TEST(Shops, AnOfferLeavesTheListWithItsFifthPurchase)
{
    TestGame game = TestGame::InLobby();
    // One purchase short of the limit, so the single purchase below takes the count from 4 to 5
    // and the list from 6 offers to 5.
    Tables().m_SHT[5]->m_BuyCnt = 4;
    Main::m_GotchaShopWindow->OpenWindow();
    game.Tap("GotchaShopWindow.ClickEventBtn");
    game.Settle();
    EXPECT_FALSE(game.IsOpen("GotchaShopWindow"));
    EXPECT_EQ(Main::m_EventShopWindow->m_SlotList.Count(), 6u);

    game.Tap("EventShopSlot.ClickBuyBtn");
    game.Tap("EventItemWindow.ClickBuyBtn");
    game.Tap("TestStore.ClickBuy");
    game.Settle();
    EXPECT_EQ(Main::m_EventShopWindow->m_SlotList.Count(), 5u);
}

TEST(Shops, TheJewelsThatTheShopShowsAreThoseOfTheTopBarWhileItIsOpen)
{
    TestGame game = TestGame::InLobby({.jewels = 2133});
    game.Tap("MainMenuWindow.ClickItemShopBtn");
    game.Settle();
    // The label is held by reference and the window is not opened again, so the later texts can
    // change only if the open shop follows the balance.
    const Label& shown = *Main::m_EventShopWindow->m_CurDiaCntLabel;
    EXPECT_EQ(shown.Text(), "2,133");

    // As the floor's mine pays, and as a purchase spends.
    User().m_Jewel->AddValue(2);
    EXPECT_EQ(shown.Text(), "2,135");
    EXPECT_EQ(User().m_Jewel->m_Label->Text(), "2,135");
    User().m_Jewel->AddValue(-1000);
    EXPECT_EQ(shown.Text(), "1,135");
}

TEST(Shops, TheBeginnersPackageIsSoldOnce)
{
    TestGame game = TestGame::InLobby();
    Main::m_SpecialItemWindow->OpenWindow(*Tables().m_SHT[11]);
    game.Frames(1);
    game.Tap("SpecialItemWindow.ClickBuyBtn");
    game.Tap("TestStore.ClickBuy");
    game.Settle();
    EXPECT_EQ(game.LastSent("saveuserdata", "Jewel"), "100000");
    // The same row is offered again after its purchase, and the window must refuse to open for it.
    Main::m_SpecialItemWindow->OpenWindow(*Tables().m_SHT[11]);
    EXPECT_FALSE(game.IsOpen("SpecialItemWindow"));
}

TEST(Shops, ThePromotionalCodeMustMatchTheSetting)
{
    TestGame game = TestGame::InLobby({.settings = {.promotionalCode = "bluetower"}});
    Main::m_FaceBookEventWindow->OpenWindow();
    // A wrong code stays in the input field. The second pass therefore types "tower" behind
    // "blue", and the field holds "bluetower", which matches the setting.
    for (const auto& [typed, message] : {std::pair{"blue", Msg::PromoCodeWrong}, {"tower", Msg::PromoCodeAccepted}})
    {
        game.Tap("FaceBookEventWindow.m_MessageInputLabel");
        game.Type(typed);
        game.Tap("FaceBookEventWindow.ClickSendMessage");
        game.Settle();
        EXPECT_TRUE(game.ShowsMessage(message));
        // The message must be closed before the next pass can tap the input field.
        game.Tap("MessageBoxManager.ClickYes");
    }
    EXPECT_EQ(User().m_FaceBookRubyEventState, 1);
}

TEST(TicketExchange, AsksAboveAThousandAndRefusesWhatCannotBePaid)
{
    struct Case
    {
        int price;
        double jewels;
        bool asks;
        int tickets;
    };
    // A price of 1000 is paid at once, 1001 first opens a question and so has sold nothing yet,
    // and 999 jewels against a price of 1000 bring neither a question nor tickets.
    for (const Case& expected : {Case{1000, 1000, false, 10}, Case{1001, 1001, true, 0}, Case{1000, 999, false, 0}})
    {
        TestGame game = TestGame::InLobby({.jewels = expected.jewels});
        OfferRuneTickets(game, expected.price);
        game.Tap("ChangeTicketSlot.ClickBuy");
        EXPECT_EQ(game.MessageBox().has_value(), expected.asks);
        EXPECT_EQ(User().m_SummonTicket[3], expected.tickets);
        const bool toldTheCount = std::ranges::any_of(ScreenReader::VisibleLabels().texts, [](const std::string& text) {
            return text.starts_with("You bought ") && text.ends_with(" (10 tickets).");
        });
        EXPECT_EQ(toldTheCount, expected.tickets > 0);
    }
}

TEST(TicketExchange, EachQueuedQuestionBuysItsOwnOfferAndNeverOverdraws)
{
    TestGame game = TestGame::InLobby({.jewels = 3000});
    // Both prices lie above 1000, so that both offers ask first. This one is set before the helper
    // opens the window.
    Tables().m_EXT[1]->m_NeedRuby = 1500;
    OfferRuneTickets(game, 2000);
    // Both clicks come before any answer, so two questions wait in the queue.
    Main::m_ChangeTicketWindow->m_SlotList.m_SlotList[0]->ClickBuy();
    Main::m_ChangeTicketWindow->m_SlotList.m_SlotList[1]->ClickBuy();
    for (int box = 0; box < 2; ++box)
    {
        game.Settle();
        game.Tap("MessageBoxManager.ClickYes");
    }
    // The first yes pays 2000 of 3000 jewels. The second offer costs 1500 and is refused, since
    // only 1000 are left. If both questions bought the second offer, the balance would end at 0.
    EXPECT_EQ(User().m_SummonTicket[3], 10);
    EXPECT_EQ(game.Jewels(), 1000);
}

TEST(Exchanges, NameTheirOffersAndQuestsInThePlayersLanguage)
{
    struct Case
    {
        SystemLanguage language;
        std::string ticket;
        std::string gold;
        std::string quest;
    };
    for (const Case& expected :
         {Case{SystemLanguage::Korean, "다이아 던전 입장권", "골드", "캐릭터 소환하기"},
          Case{SystemLanguage::Spanish, "Entrada a la cueva de gemas", "Oro", "Invoca personajes"},
          Case{SystemLanguage::Japanese, "ダイヤの洞窟チケット", "ゴールド", "キャラクターを召喚する"}})
    {
        TestGame game = TestGame::InLobby({.language = expected.language});
        Main::m_ChangeTicketWindow->OpenWindow();
        game.Settle();
        EXPECT_TRUE(game.Shows(expected.ticket));
        game.ExpectLabelsFit();
        Main::m_ChangeTicketWindow->CloseWindow();

        Main::m_ChangeGoldWindow->OpenWindow();
        game.Settle();
        const std::string& gold = Main::m_ChangeGoldWindow->m_SlotList.m_SlotList[0]->m_NameLabel->Text();
        // The name starts with an amount, so only its ending is compared. The space keeps a longer
        // word with the same ending from passing.
        EXPECT_TRUE(gold.ends_with(" " + expected.gold)) << gold;
        Main::m_ChangeGoldWindow->CloseWindow();

        Main::m_QuestWindow->OpenWindow();
        game.Settle();
        EXPECT_TRUE(game.Shows(expected.quest));
        game.ExpectLabelsFit();
    }
}

TEST(GoldExchange, PaysAMultipleOfALevelsPriceEvenBeforeAFloorIsCleared)
{
    TestGame game = TestGame::InLobby({.jewels = 100});
    User().m_Gold->SetValue(0);
    // With no floor cleared, the price comes from the level of stage 1. The multiple of 10 then
    // gives 10 * 5000 = 50000 gold for the 100 jewels.
    Tables().Find_LVT_Table(Tables().Find_SST_Table(1)->m_MyLevel)->m_LevelUpGold = 5000;
    Tables().m_EXG[0]->m_fMultiple = 10;
    Tables().m_EXG[0]->m_NeedRuby = 100;
    Main::m_ChangeGoldWindow->OpenWindow();
    game.Tap("ChangeGoldSlot.ClickBuy");
    EXPECT_EQ(User().m_Gold->m_Value, 50000);
    EXPECT_EQ(game.Jewels(), 0);
}
} // namespace cobalt
