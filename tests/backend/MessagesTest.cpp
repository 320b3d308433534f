/*
 * Sends chat lines and reads them back, checking who may write what, in which room, and how long
 * lines are kept. Say puts the prefix that the game writes before a text and hands it to Post,
 * which returns the reply's head; tests call Post directly for lines with a prefix of their own.
 * Fetch returns the newest line first, each record holding sender, stamp, text and id.
 */
#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
using Messages = ServerFixture;
using testing::ElementsAre;

std::string Post(const Player& player, const std::string& line, const char* channel = "0", const char* language = "1")
{
    // The head ends in ?1 for a line taken and in ?0 for one refused.
    return player.Send("addnormalchat", {{"Channel", channel}, {"Language", language}, {"Message", line}}).head;
}

/// A line as the game writes it on the channel for everybody, from a player whose nickname is the login id.
std::string Line(const Player& player, const std::string& text)
{
    return "[00BFF3][" + player.loginId + "][-] " + text;
}

std::string Say(const Player& player, const std::string& text, const char* channel = "0", const char* language = "1")
{
    return Post(player, Line(player, text), channel, language);
}

/// What is newer than the stamp, as an older game asks; with an id, what came after that line, as the game asks now.
std::vector<Record> Fetch(const Player& player, const std::string& after, const char* channel = "0",
                          std::optional<std::string> afterId = std::nullopt)
{
    Keys keys{{"Channel", channel}, {"Language", "1"}, {"LastMessageTime", after}};
    if (afterId)
        keys.emplace("LastMessageId", *afterId);
    return player.Send("getnormalchat", keys).records;
}

TEST_F(Messages, LinesOfOneSecondAllArriveInTheirOrderEachInItsOwnRoom)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    Say(ann, "one");
    const Record seen = Fetch(bob, "0").at(0);
    Say(ann, "two");
    Say(bob, "three");
    Post(ann, "[45D483][Ch.7][Ann][-] on channel 7", "7");
    Say(ann, "hola", "0", "5");

    // Ids count on over all rooms: "one" is 1, "two" 2, "three" 3, and the line on channel 7 is 4.
    // The line in language 5 is absent, since Fetch asks for language 1.
    EXPECT_THAT(Fetch(bob, seen.at(1), "0", seen.at(3)),
                ElementsAre(Record{bob.userId, "1700000000", Line(bob, "three"), "3"},
                            Record{ann.userId, "1700000000", Line(ann, "two"), "2"}));
    EXPECT_THAT(Fetch(bob, "1699999999", "7"),
                ElementsAre(Record{ann.userId, "1700000000", "[45D483][Ch.7][Ann][-] on channel 7", "4"}));
    EXPECT_THAT(Fetch(bob, "1700000000"), testing::IsEmpty()) << "an older game gets what is stamped later";
}

TEST_F(Messages, ABurstIsStampedByTheClockAndLeavesLaterLinesOnIt)
{
    const Player ann = LoggedIn("Ann");
    // The burst takes the ids 1 to 50, so the line after it is 51, and the last of the burst
    // stands second with its own stamp.
    for (int line = 0; line < 50; ++line)
        Say(ann, "flood");
    m_Now += 10;
    Say(ann, "later");
    EXPECT_EQ(Fetch(ann, "0").at(0), (Record{ann.userId, "1700000010", Line(ann, "later"), "51"}));
    EXPECT_EQ(Fetch(ann, "0").at(1).at(1), "1700000000");
}

TEST_F(Messages, ALineBeginsWithTheSendersOwnNicknameAsTheGameWritesIt)
{
    const Player bob = LoggedIn("Bob");
    LoggedIn("Ann");
    // The word for the channel is free, but its number must be that of the channel sent along; the
    // nickname's case counts, and an empty text passes.
    const struct
    {
        const char* line;
        const char* channel;
        const char* code;
    } cases[] = {
        {"[00BFF3][Bob][-] hi", "0", "1"},
        {"[00BFF3][Bob][-] ", "0", "1"},
        {"[45D483][Ch.7][Bob][-] [FF0000]red[-]", "7", "1"},
        {"[45D483][채널 -3][Bob][-] 안녕", "-3", "1"},
        {"[45D483][Canal 7][Bob][-] hola", "7", "1"},
        {"[00BFF3][Ann][-] hi", "0", "0"},
        {"[00BFF3][bob][-] hi", "0", "0"},
        {"[00BFF3][Bob] hi", "0", "0"},
        {"hi [00BFF3][Bob][-] hi", "0", "0"},
        {"[FFC940]You joined channel 7.[-]", "0", "0"},
        {"[FFC940]You joined channel 7.[-]", "7", "0"},
        {"[45D483][Ch.7][Bob][-] hi", "0", "0"},
        {"[45D483][Ch.3][Bob][-] hi", "7", "0"},
        {"[00BFF3][Bob][-] hi", "7", "0"},
        {"[45D483][Ch.7][Ann][-] hi", "7", "0"},
    };
    for (const auto& [line, channel, code] : cases)
        EXPECT_EQ(Post(bob, line, channel), std::string("addnormalchat?") + code) << line << " on " << channel;

    // A renamed player writes under the new name only.
    bob.Send("changenickname", {{"NickName", "Rob"}});
    EXPECT_EQ(Post(bob, "[00BFF3][Bob][-] hi"), "addnormalchat?0");
    EXPECT_EQ(Post(bob, "[00BFF3][Rob][-] hi"), "addnormalchat?1");
}

TEST_F(Messages, NoLineBreaksTheRecordsAndNoneIsKeptBeyondADay)
{
    const Player eve = LoggedIn("Eve");
    EXPECT_EQ(Post(eve, ""), "addnormalchat?0");
    // The ampersand and the backtick part the records and fields of a reply, so they come back in
    // their full-width forms, and the line break as a space.
    Say(eve, "a&-1`9`b\nc");
    EXPECT_THAT(Fetch(eve, "0"), ElementsAre(Record{eve.userId, "1700000000", "[00BFF3][Eve][-] a＆-1｀9｀b c", "1"}));

    m_Now += 2 * kDay;
    // Prefix and filler make 299 characters, so 한 is the 300th and stays, while 글 is cut off. The
    // limit counts characters, not bytes: in UTF-8 한 alone takes three.
    const std::string filler(300 - Line(eve, "").size() - 1, 'a');
    Say(eve, filler + "한글");
    EXPECT_THAT(Fetch(eve, "0"), ElementsAre(Record{eve.userId, "1700172800", Line(eve, filler + "한"), "2"}));
}

TEST_F(Messages, AMessageReachesTheOperator)
{
    const Player ann = LoggedIn("Ann");
    EXPECT_EQ(ann.Send("sendmessage", {{"Message", "It's fun & fast"}}).records.size(), 1u);
    // The doubled quote is SQL's way to write one; the text is stored as it was typed.
    EXPECT_EQ(Operator().Integer("SELECT account FROM operator_messages WHERE message = 'It''s fun & fast'"),
              std::stoi(ann.publicId));
}
} // namespace
} // namespace cobalt::backend
