/*
 * Drives the account and chat windows as a player would, by taps and typing, and checks what shows
 * on screen and what reaches the server. The helpers chain up: Rename and Say go through Enter,
 * which fills one field and presses one button. Tests with two players run them one after the
 * other: the game restarts on a second device and logs in there, while the server keeps what the
 * first player did. Anything needed from the first player must therefore be read from User()
 * before the switch.
 */
#include "core/ErrorList.h"
#include "core/Msg.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/TestGame.h"
#include "ui/account/AccountWindows.h"
#include "ui/chat/NormalChatting_Window.h"
#include "ui/options/OptionWindow.h"

namespace cobalt
{
namespace
{
// The tap gives the field the focus, and clearing and typing then act on whatever has the focus,
// so the order matters. Settle lets the answer arrive before the caller checks it.
void Enter(TestGame& game, const std::string& input, const std::string& text, const std::string& button)
{
    game.Tap(input);
    // Fields can still hold an earlier entry; without this, the second name or channel would be
    // appended to the first.
    Input::Current().Focus()->SetText("");
    game.Type(text);
    game.Tap(button);
    game.Settle();
}

void OpenFromOptions(TestGame& game, const std::string& button)
{
    Main::m_OptionWindow->OpenWindow();
    game.Tap("OptionWindow." + button);
}

void Rename(TestGame& game, const std::string& name)
{
    Enter(game, "CreateNickNameWindow.m_MessageInputLabel", name, "CreateNickNameWindow.ClickSendMessage");
}

void Say(TestGame& game, const std::string& text)
{
    Enter(game, "NormalChatting_Window.m_ChatInput", text, "NormalChatting_Window.ClickSendMessageBtn");
}

// Checks that the message shows and closes its box, so that the next tap is not blocked by it. It
// serves for any message box with this button, including the one that accepts a friend's code.
void ExpectRefusal(TestGame& game, int message)
{
    EXPECT_TRUE(game.ShowsMessage(message)) << message;
    game.Tap("MessageBoxManager.ClickYes");
}

void BecomeAnotherPlayer(TestGame& game)
{
    game.RestartOnDevice("second");
    game.LogIn();
}
} // namespace

TEST(Accounts, ANickNameIsKeptAndCannotBeTakenByAnother)
{
    TestGame game = TestGame::InLobby();
    OpenFromOptions(game, "ClickChangeNickNameBtn");
    // The ampersand ends a record in the payloads used further down. The window stays open after
    // the refusal, which is why the next name is entered without opening it again.
    Rename(game, "a&b");
    ExpectRefusal(game, Msg::NickNameNotAllowed);
    Rename(game, "요새 の主");
    EXPECT_FALSE(game.IsOpen("CreateNickNameWindow"));
    EXPECT_TRUE(game.Shows("요새 の主"));

    BecomeAnotherPlayer(game);
    OpenFromOptions(game, "ClickChangeNickNameBtn");
    Rename(game, "요새 の主");
    ExpectRefusal(game, Msg::NickNameTaken);
}

// The order of the cases matters: the same friend's code is accepted the first time and refused
// the second.
TEST(Accounts, AFriendsCodeCountsOnceAndOnesOwnNever)
{
    TestGame game = TestGame::InLobby();
    // Read before the switch, because afterwards User() is the other player.
    const int friendsCode = User().m_RecomCode;
    BecomeAnotherPlayer(game);
    const std::pair<int, int> cases[] = {{User().m_RecomCode, Msg::FriendCodeIsOwn},
                                         {1, Msg::FriendCodeUnknown},
                                         {friendsCode, Msg::FriendCodeAccepted},
                                         {friendsCode, Msg::FriendCodeAlreadyUsed}};
    for (const auto& [code, message] : cases)
    {
        Main::m_FriendCodeWindow->OpenWindow();
        Enter(game, "FriendCodeWindow.m_MessageInputLabel", std::to_string(code), "FriendCodeWindow.ClickSendMessage");
        ExpectRefusal(game, message);
    }
}

// Moves an account with 777 jewels to a second device. An entry without a code sends no request, a
// wrong code is refused, and the right one brings the jewels along.
TEST(Accounts, MoveToAnotherDeviceByIdAndCodeWhichStayOutOfPlainFiles)
{
    TestGame game = TestGame::InLobby({.jewels = 777});
    const std::string id = std::to_string(User().m_RecomCode), code = std::to_string(User().m_Code);
    game.RestartOnDevice("second");
    game.Tap("LoginWindow.ClickOtherDevice");
    Enter(game, "OtherDeviceLoginWindow.m_idInputLabel", id, "OtherDeviceLoginWindow.ClickLogin");
    EXPECT_EQ(game.Requests("getsecuritycode"), 0);
    // The ID typed before stays in its field, so from here on only the code is entered.
    Enter(game, "OtherDeviceLoginWindow.m_codeInputLabel", "1", "OtherDeviceLoginWindow.ClickLogin");
    EXPECT_EQ(game.MessageBox(), ErrorList::GetErrorText(Msg::TransferNoMatch));
    game.Tap("MessageBoxManager.ClickYes");

    Enter(game, "OtherDeviceLoginWindow.m_codeInputLabel", code, "OtherDeviceLoginWindow.ClickLogin");
    EXPECT_EQ(game.Jewels(), 777);
    // No file named Code may lie in the data folder, yet after the restart below the field is
    // filled in again, so the code is kept in some other form.
    EXPECT_FALSE(Files::Read(game.DataFolder() / "Code"));

    game.Restart();
    game.Tap("LoginWindow.ClickOtherDevice");
    EXPECT_EQ(Main::m_OtherDeviceLoginWindow->m_codeInputLabel->Text(), code);
}

// Without the tick the reset is refused. With it the game ends, and the account comes back with no
// jewels.
TEST(Accounts, AResetNeedsItsTickAndNoSaveUndoesIt)
{
    TestGame game = TestGame::InLobby({.jewels = 777});
    // Saved first, so that there is a stored balance for the reset to wipe.
    User().SaveUserData();
    OpenFromOptions(game, "ClickReset");
    game.Tap("AccountResetWindow.ClickResetBtn");
    game.Settle();
    ExpectRefusal(game, Msg::ResetNotConfirmed);

    game.Tap("AccountResetWindow.m_ResetPassToggle");
    game.Tap("AccountResetWindow.ClickResetBtn");
    game.Settle();
    EXPECT_TRUE(game.HasEnded());
    // A save after the reset would write the old 777 jewels back, so it must not even start.
    User().SaveUserData();
    EXPECT_FALSE(User().IsSaving());
    game.Restart();
    game.LogIn();
    EXPECT_EQ(game.Jewels(), 0);
}

TEST(Accounts, AMessageReachesTheOperator)
{
    TestGame game = TestGame::InLobby();
    OpenFromOptions(game, "ClickEmailBtn");
    // The braces look like a placeholder for a text argument and have to arrive as typed.
    Enter(game, "SendMessageWindow.m_MessageInputLabel", "Hello {0}", "SendMessageWindow.ClickSendMessage");
    EXPECT_EQ(game.LastSent("sendmessage", "Message"), "Hello {0}");
    EXPECT_FALSE(game.IsOpen("SendMessageWindow"));
}

// The first player says two lines on channel 0 and one on channel 7. The second player stays on
// channel 0 and must get exactly the first two, in order.
TEST(Chat, LinesReachOtherPlayersOfTheChannelInOrder)
{
    TestGame game = TestGame::InLobby();
    OpenFromOptions(game, "ClickChangeNickNameBtn");
    Rename(game, "Viz");
    Main::m_NormalChatting_Window->OpenWindow();
    Say(game, "one {1}");
    EXPECT_EQ(game.LastSent("addnormalchat", "Message"), "[00BFF3][Viz][-] one {1}");
    Say(game, "two");
    // An entry that is not a number leaves the channel at 0.
    Enter(game, "NormalChatting_Window.m_ChannelInput", "x", "NormalChatting_Window.OnSummitChannel");
    EXPECT_EQ(Main::m_NormalChatting_Window->m_Channel, 0);
    Enter(game, "NormalChatting_Window.m_ChannelInput", "7", "NormalChatting_Window.OnSummitChannel");
    EXPECT_TRUE(game.Shows("You joined channel 7."));
    Say(game, "elsewhere");
    EXPECT_TRUE(game.Shows("elsewhere"));
    // A line on a numbered channel carries its channel, never a notice of another window.
    EXPECT_EQ(game.LastSent("addnormalchat", "Message"), "[45D483][Ch.7][Viz][-] elsewhere");
    // The player's own lines and the channel notices offer no ban.
    EXPECT_FALSE(game.CanTap("NormalChatLine.ClickBanBtn"));

    BecomeAnotherPlayer(game);
    NormalChatting_Window& chat = *Main::m_NormalChatting_Window;
    chat.OpenWindow();
    game.Wait(11);
    // Three fetches within 11 seconds: the chat has to keep asking, but not on every frame.
    EXPECT_EQ(game.Requests("getnormalchat"), 3);
    ASSERT_EQ(chat.m_ChatList.size(), 2u);
    EXPECT_THAT(chat.m_ChatList[1].m_Message, testing::EndsWith("two"));

    game.Tap("NormalChatLine.ClickBanBtn");
    game.Settle();
    // The question quotes the line, and its braces must survive here too.
    EXPECT_THAT(game.MessageBox(), testing::Optional(testing::AllOf(testing::StartsWith("Block this player?"),
                                                                    testing::HasSubstr("one {1}"))));
}

// The typed text is full of colour codes. They must show as plain characters, while the channel
// and name in front are coloured by the game.
TEST(Chat, WhatAPlayerTypedShowsAsTypedAndOnlyTheNameInColour)
{
    TestGame game = TestGame::InLobby({.language = SystemLanguage::Korean});
    OpenFromOptions(game, "ClickChangeNickNameBtn");
    Rename(game, "Viz");
    Main::m_NormalChatting_Window->OpenWindow();
    Enter(game, "NormalChatting_Window.m_ChannelInput", "7", "NormalChatting_Window.OnSummitChannel");
    const std::string typed = "[FFC940]notice[-] [[00BFF3][Ann][-] [";
    Say(game, typed);

    // Back from the server, whose word it now is that the line is Viz's.
    BecomeAnotherPlayer(game);
    NormalChatting_Window& chat = *Main::m_NormalChatting_Window;
    chat.OpenWindow();
    Enter(game, "NormalChatting_Window.m_ChannelInput", "7", "NormalChatting_Window.OnSummitChannel");
    game.Wait(6);
    ASSERT_TRUE(game.Shows("[채널 7][Viz] " + typed));
    const Label& shown = *chat.m_ChatSlotList.InUse().back()->m_MessageLabel;
    std::u32string coloured;
    for (const TextLayout::Glyph& glyph : shown.Layout().glyphs)
    {
        // Spaces are skipped, which is why the expected text below has none between the channel
        // word and its number.
        if (glyph.color && glyph.character != ' ')
            coloured += glyph.character;
        // A glyph has either no colour or the channel's green. A typed code taking effect would
        // bring in another colour and fail here.
        EXPECT_THAT(glyph.color, testing::AnyOf(std::nullopt, Color::Hex(0x45D483)));
    }
    EXPECT_EQ(coloured, U"[채널7][Viz]");
}

// The payload runs from the newest time, 103, down to 1, while the list is kept oldest first. Of
// 103 lines the three oldest go, so the front is the one with time 4.
TEST(Chat, KeepsTheNewestHundredLines)
{
    TestGame game = TestGame::InLobby();
    std::string payload;
    for (int time = 103; time >= 1; --time)
        payload += "9`" + std::to_string(time) + "`line&";
    NormalChatting_Window& chat = *Main::m_NormalChatting_Window;
    chat.RES_getnormalchat("1", payload);
    EXPECT_EQ(chat.m_ChatList.size(), 100u);
    EXPECT_EQ(chat.m_ChatList.front().m_CreateTime, 4);
    EXPECT_EQ(chat.m_LastMessageTime, 103);
}
} // namespace cobalt
