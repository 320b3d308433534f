#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
using Messages = ServerFixture;
using testing::ElementsAre;

std::string Say(const Player& player, const std::string& line, const char* channel = "0", const char* language = "1")
{
    return player.Send("addnormalchat", {{"Channel", channel}, {"Language", language}, {"Message", line}}).head;
}

std::vector<Record> Fetch(const Player& player, const std::string& after, const char* channel = "0")
{
    return player.Send("getnormalchat", {{"Channel", channel}, {"Language", "1"}, {"LastMessageTime", after}}).records;
}

TEST_F(Messages, LinesOfOneSecondAllArriveEachInItsOwnRoom)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    Say(ann, "one");
    const std::string seen = Fetch(bob, "0").at(0).at(1);
    Say(ann, "two");
    Say(bob, "three");
    Say(ann, "on channel 7", "7");
    Say(ann, "hola", "0", "5");

    EXPECT_THAT(Fetch(bob, seen),
                ElementsAre(Record{bob.userId, "1700000002", "three"}, Record{ann.userId, "1700000001", "two"}));
    EXPECT_THAT(Fetch(bob, "1700000002", "7"), ElementsAre(Record{ann.userId, "1700000003", "on channel 7"}));
}

TEST_F(Messages, NoLineBreaksTheRecordsAndNoneIsKeptBeyondADay)
{
    const Player eve = LoggedIn("Eve");
    EXPECT_EQ(Say(eve, ""), "addnormalchat?0");
    Say(eve, "[00BFF3][Eve][-] a&-1`9`b\nc");
    EXPECT_THAT(Fetch(eve, "0"), ElementsAre(Record{eve.userId, "1700000000", "[00BFF3][Eve][-] a＆-1｀9｀b c"}));

    m_Now += 2 * kDay;
    const std::string filler(299, 'a');
    Say(eve, filler + "한글");
    EXPECT_THAT(Fetch(eve, "0"), ElementsAre(Record{eve.userId, "1700172800", filler + "한"}));
}

TEST_F(Messages, AMessageReachesTheOperator)
{
    const Player ann = LoggedIn("Ann");
    EXPECT_EQ(ann.Send("sendmessage", {{"Message", "It's fun & fast"}}).records.size(), 1u);
    EXPECT_EQ(Operator().Integer("SELECT account FROM operator_messages WHERE message = 'It''s fun & fast'"),
              std::stoi(ann.publicId));
}
} // namespace
} // namespace cobalt::backend
