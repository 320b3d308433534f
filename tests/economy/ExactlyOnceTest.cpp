// A purchase and a mail claim pay exactly once, whichever reply is lost and wherever the game is killed.

#include "battle/field/Mine.h"
#include "battle/stage/StageManager.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/shops/ShopWindows.h"
#include "engine/widgets/TextInput.h"
#include "game/TestGame.h"
#include "ui/account/AccountWindows.h"

namespace cobalt
{
namespace
{
constexpr double kFirstPackJewels = 10000;
constexpr double kFriendCodeJewels = 1000;

bool Is(const std::string& request, std::string_view command)
{
    return request.find(fmt::format(R"("select":"{}")", command)) != std::string::npos;
}

/// What goes wrong, once, with the first request of a command after the fault is armed.
struct Fault
{
    const char* what;
    std::string_view command;
    enum
    {
        /// The request fails before the server sees it.
        Refused,
        /// The server acts, and its reply is lost.
        ReplyLost,
    } how;
    /// The game is then killed; otherwise it runs on, and the player tries again.
    bool killed;
    /// The request whose answer makes a save's fault due.
    std::string_view after = "";
};

constexpr Fault kFaults[] = {
    {"killed between the store's purchase and the request", "buymoneyitem", Fault::Refused, true},
    {"killed between the server's commit and its reply", "buymoneyitem", Fault::ReplyLost, true},
    {"the reply lost, and the shop opened again", "buymoneyitem", Fault::ReplyLost, false},
    {"killed before the save after the credit", "saveuserdata", Fault::Refused, true, "buymoneyitem"},
    {"killed as the save after the credit is answered", "saveuserdata", Fault::ReplyLost, true, "buymoneyitem"},
};

constexpr Fault kMailFaults[] = {
    {"killed before the claim reaches the server", "getmailboxreward", Fault::Refused, true},
    {"killed between the server's commit and its reply", "getmailboxreward", Fault::ReplyLost, true},
    {"the reply lost, and the mail claimed again", "getmailboxreward", Fault::ReplyLost, false},
    {"killed before the save after the claim", "saveuserdata", Fault::Refused, true, "getmailboxreward"},
    {"killed as the save after the claim is answered", "saveuserdata", Fault::ReplyLost, true, "getmailboxreward"},
};

void Arm(TestGame& game, const Fault& fault)
{
    // A save's fault waits for the credit, so that it strikes the save that carries it.
    auto due = std::make_shared<bool>(fault.command != "saveuserdata");
    game.Network().onHandled = [due, after = std::string(fault.after)](const std::string& request, const std::string&) {
        *due = *due || Is(request, after);
    };
    auto strikes = [due, command = std::string(fault.command)](const std::string& request) {
        return *due && Is(request, command) && std::exchange(*due, false);
    };
    if (fault.how == Fault::Refused)
        game.Network().refuses = strikes;
    else
        game.Network().losesReply = strikes;
}

/// Logged in, with the battle at rest and the mines still, so that nothing else pays jewels.
void LogInAtRest(TestGame& game)
{
    game.LogIn();
    Main::m_StageManager->SetState(STAGESTATE::NONE);
    for (Mine* mine : Main::m_StageManager->m_StageMine)
        mine->m_Enable = false;
    game.Settle();
}

size_t PendingPurchases()
{
    return Application::Current().platform.store->Pending().size();
}

void ExpectJewelsAfterEachKindOfRestart(TestGame& game, double jewels)
{
    EXPECT_EQ(game.Jewels(), jewels);
    game.Restart();
    LogInAtRest(game);
    EXPECT_EQ(game.Jewels(), jewels) << "after a restart";
    game.KillAndRestart();
    LogInAtRest(game);
    EXPECT_EQ(game.Jewels(), jewels) << "after a kill";
}
} // namespace

TEST(ExactlyOnce, APurchaseIsCreditedOnceWhereverItsRoadIsCut)
{
    for (const Fault& fault : kFaults)
    {
        SCOPED_TRACE(fault.what);
        TestGame game = TestGame::InLobby();
        Arm(game, fault);
        Main::m_RubyShopWindow->OpenWindow();
        game.Frames(1);
        game.Tap("RubyShopSlot.ClickBuyBtn");
        game.Tap("TestStore.ClickBuy");
        game.Settle();

        if (fault.killed)
        {
            game.KillAndRestart();
            LogInAtRest(game);
        }
        else
        {
            Main::m_RubyShopWindow->CloseWindow();
            Main::m_RubyShopWindow->OpenWindow();
        }
        game.Settle();
        EXPECT_EQ(PendingPurchases(), 0u) << "the store is confirmed once the credit is safe";
        EXPECT_EQ(Tables().m_SHT[0]->m_BuyCnt, 1);
        ExpectJewelsAfterEachKindOfRestart(game, kFirstPackJewels);
    }
}

TEST(ExactlyOnce, AStoreThatWasNeverConfirmedIsAnsweredWithoutASecondCredit)
{
    TestGame game = TestGame::InLobby();
    Main::m_RubyShopWindow->OpenWindow();
    game.Frames(1);
    game.Tap("RubyShopSlot.ClickBuyBtn");
    game.Tap("TestStore.ClickBuy");
    const std::filesystem::path pending = game.DataFolder() / "pending-purchases";
    const std::optional<std::string> unconfirmed = Files::Read(pending);
    game.Settle();
    ASSERT_EQ(game.Jewels(), kFirstPackJewels);

    // Killed after the credit and its save, before the store heard of it: the store reports the purchase again.
    Files::WriteAtomically(pending, unconfirmed.value());
    game.KillAndRestart();
    LogInAtRest(game);
    EXPECT_EQ(PendingPurchases(), 0u);
    ExpectJewelsAfterEachKindOfRestart(game, kFirstPackJewels);
}

TEST(ExactlyOnce, AMailClaimPaysOnceWhereverItsRoadIsCut)
{
    for (const Fault& fault : kMailFaults)
    {
        SCOPED_TRACE(fault.what);
        TestGame game = TestGame::InLobby();
        const int friendsCode = User().m_RecomCode;
        game.RestartOnDevice("second");
        LogInAtRest(game);
        User().m_Jewel->SetValue(0);
        Main::m_FriendCodeWindow->m_MessageInputLabel->SetText(std::to_string(friendsCode));
        Main::m_FriendCodeWindow->ClickSendMessage();
        game.Tap("MessageBoxManager.ClickYes");
        game.Settle();
        User().SaveUserData();
        game.Settle();

        Arm(game, fault);
        Main::m_MailBoxWindow->OpenWindow();
        game.Tap("MailBoxListSlot.ClickGetRewardBtn");
        game.Settle();

        if (fault.killed)
        {
            game.KillAndRestart();
            LogInAtRest(game);
            Main::m_MailBoxWindow->OpenWindow();
            game.Settle();
        }
        // Whatever is still listed, the player claims again.
        while (game.CanTap("MailBoxListSlot.ClickGetRewardBtn"))
        {
            game.Tap("MailBoxListSlot.ClickGetRewardBtn");
            game.Settle();
        }
        Main::m_MailBoxWindow->CloseWindow();
        game.Settle();
        ExpectJewelsAfterEachKindOfRestart(game, kFriendCodeJewels);
    }
}
} // namespace cobalt
