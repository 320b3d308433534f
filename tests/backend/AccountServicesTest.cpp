/*
 * Checks nicknames, friend codes, account transfer and reset through requests sent by simulated
 * players. Each case logs its players in, sends commands and compares the head of the answer,
 * which is the command's name and a result code, or reads the effect back by a new login or from
 * the mailbox. The cases depend on the order of their requests, as many answers follow from what
 * was sent before. Time is moved by hand through m_Now.
 */
#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
using AccountServices = ServerFixture;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AccountServices, ANicknameIsUniqueShortAndPlain)
{
    LoggedIn("Bob");
    Player ann = LoggedIn("Ann");
    // Code 1 accepts, 2 means taken and 3 refused. Ann may keep her own name in any case, while
    // bOB collides with Bob. The 17 letters are one too many.
    const Keys codes{{"Ann", "1"},  {"ANN", "1"},       {"bOB", "2"},        {"", "3"},
                     {"Bob ", "3"}, {"a&b", "3"},       {"a`b", "3"},        {"[-]a", "3"},
                     {"a\nb", "3"}, {"Bob\u200B", "3"}, {"NoName1234", "3"}, {std::string(17, 'a'), "3"}};
    for (const auto& [nickname, code] : codes)
        EXPECT_EQ(ann.Send("changenickname", {{"NickName", nickname}}).head, "changenickname?" + code) << nickname;

    // Sixteen Korean characters, which take 48 bytes in UTF-8: the limit counts characters, not
    // bytes.
    const std::string longest = "가나다라마바사아자차카타파하가나";
    EXPECT_EQ(ann.Send("changenickname", {{"NickName", longest}}).records.at(0).at(1), longest);
    EXPECT_EQ(ann.Login().at(LoginField::Nickname), longest);
}

TEST_F(AccountServices, AFriendCodePaysBothOnceAndNeverForOneself)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    const auto enter = [&](const std::string& code) { return ann.Send("recomfriend", {{"RecomCode", code}}); };

    EXPECT_EQ(enter("' OR 1").head, "recomfriend?3");
    EXPECT_EQ(enter(ann.publicId).head, "recomfriend?6");
    // A space after the code does no harm. This is the one entry that pays, so the two after it
    // get code 5, even with the code of another friend.
    EXPECT_EQ(enter(bob.publicId + " ").records.size(), 1u);
    EXPECT_EQ(enter(bob.publicId).head, "recomfriend?5");
    EXPECT_EQ(enter(LoggedIn("Eve").publicId).head, "recomfriend?5");
    EXPECT_THAT(ann.Mailbox(), ElementsAre("RecomFriend Bob 1000"));
    EXPECT_THAT(bob.Mailbox(), ElementsAre("RecomFriend Ann 1000"));
}

TEST_F(AccountServices, TheTransferCodeOpensTheAccountElsewhereUnlessGuessingLockedIt)
{
    Player ann = LoggedIn("Ann");
    ann.Save({{"Jewel", "7"}});
    Player laptop = Device("");
    const auto transfer = [&](const std::string& code) {
        return laptop.Send("getsecuritycode", {{"id", ann.publicId}, {"code", code}});
    };

    EXPECT_EQ(laptop.Send("getsecuritycode", {{"id", "1"}, {"code", "1"}}).head, "getsecuritycode?2");
    // Five wrong codes lock the account's transfer; after them even the right code gets 0.
    for (const char* guess : {"", "0", "1", "x", "3"})
        EXPECT_EQ(transfer(guess).head, "getsecuritycode?2");
    // 899 seconds are one short of the lock's 900, and the restart shows that the lock outlives
    // the server process.
    m_Now += 899;
    Restart();
    EXPECT_EQ(transfer(ann.transferCode).head, "getsecuritycode?0");

    m_Now += 1;
    laptop.loginId = transfer(ann.transferCode).records.at(0).at(1);
    EXPECT_EQ(laptop.Login().at(LoginField::Jewels), "7");
    // The laptop's login has replaced the key, so the first device must log in again before it can
    // save.
    EXPECT_EQ(ann.Save(), "keyerror?0");
    EXPECT_EQ(ann.Login().at(LoginField::UserId), laptop.userId) << "the first device can come back";
}

TEST_F(AccountServices, AResetWipesProgressForGoodButKeepsPurchases)
{
    Restart({.acceptTestPurchases = true});
    Player ann = LoggedIn("Ann");
    Player bob = LoggedIn("Bob");
    ann.Save();
    bob.Save({{"Jewel", "7"}});
    ann.Send("buymoneyitem", {{"orderId", "A"}, {"productId", "hero"}});
    ann.Send("recomfriend", {{"RecomCode", bob.publicId}});

    // A wrong code and another account's correct pair get the same refusal.
    EXPECT_EQ(ann.Send("resetdata", {{"id", ann.publicId}, {"code", "1"}}).head, "resetdata?3");
    EXPECT_EQ(ann.Send("resetdata", {{"id", bob.publicId}, {"code", bob.transferCode}}).head, "resetdata?3");
    EXPECT_EQ(ann.Send("resetdata", {{"id", ann.publicId}, {"code", ann.transferCode}}).head, "resetdata?1");
    EXPECT_EQ(ann.Save(), "keyerror?0");

    const Record record = ann.Login();
    EXPECT_EQ(record.at(LoginField::Floor), "1");
    EXPECT_EQ(record.at(LoginField::Purchases), "0,0,1");
    EXPECT_EQ(record.at(LoginField::UnheldCredits), "") << "the jewels went with the save, and are not paid again";
    EXPECT_EQ(record.at(LoginField::SavedAt), "0");
    EXPECT_EQ(record.at(LoginField::Jewels), "0");
    EXPECT_THAT(ann.Mailbox(), IsEmpty());
    EXPECT_THAT(ann.Send("stageranking").records, ElementsAre(Record{"0", "0"}, Record{bob.userId, "Bob", "9"}));
    // The reset does not give back the one use of a friend code.
    EXPECT_EQ(ann.Send("recomfriend", {{"RecomCode", bob.publicId}}).head, "recomfriend?5");
    EXPECT_EQ(bob.Login().at(LoginField::Jewels), "7");
}
} // namespace
} // namespace cobalt::backend
