#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
using MailAndPurchases = ServerFixture;
using testing::ElementsAre;
using testing::IsEmpty;

Answer Buy(const Player& player, const std::string& order, const std::string& product)
{
    return player.Send("buymoneyitem", {{"orderId", order}, {"productId", product}, {"SHTIndex", "1"}});
}

TEST_F(MailAndPurchases, AMailIsClaimedOnceAndOnlyByItsOwner)
{
    const Player ann = LoggedIn("Ann");
    const Player eve = LoggedIn("Eve");
    Operator().Execute("INSERT INTO mail (account, sent_at, kind, sender, jewels, message) VALUES "
                       "(?1, 0, 'Mail', 'Bob', 0, ''), (?1, 0, 'PvP', '1', 5, ''), (?1, 90, 'Service', 'Us', 7, 'Q&A')",
                       ann.publicId);
    const auto claim = [](const Player& player, const char* ids) {
        return player.Send("getmailboxreward", {{"MailUniqueIndexArray", ids}});
    };

    EXPECT_THAT(ann.Send("getmaillist").records.at(0),
                ElementsAre("Us", ann.userId, "1970-01-01 00:01", "Service", "0", "7", "3", "Q＆A"));
    EXPECT_THAT(eve.Mailbox(), IsEmpty());
    EXPECT_THAT(claim(eve, "2,3").records, IsEmpty());
    EXPECT_EQ(claim(ann, "2,x").head, "getmailboxreward?0");
    // Ids, the credits' serials and their jewels: a service mail only shows its text.
    EXPECT_THAT(claim(ann, "1,2,2,3,4").records, ElementsAre(Record{ann.userId, "2,3", "1,2", "5,0"}));
    EXPECT_THAT(claim(ann, "2").records, ElementsAre(Record{ann.userId, "2", "1", "5"}))
        << "a claim whose reply was lost is answered again, with the same credit";
    EXPECT_THAT(claim(eve, "2").records, IsEmpty());
    EXPECT_THAT(ann.Mailbox(), ElementsAre("Mail Bob 0"));
}

TEST_F(MailAndPurchases, AnOrderIsCreditedOnceFromTheServersOwnTable)
{
    Player ann = LoggedIn("Ann");
    EXPECT_EQ(Buy(ann, "A", "gems").head, "buymoneyitem?0") << "test purchases are off";

    Restart({.acceptTestPurchases = true});
    const Record credited{ann.userId, "500", "A", "gems", "0", "1"};
    EXPECT_THAT(Buy(ann, "A", "gems").records, ElementsAre(credited));
    EXPECT_THAT(Buy(ann, "A", "gems").records, ElementsAre(credited)) << "a repeated order is answered as the first";
    EXPECT_EQ(Buy(LoggedIn("Eve"), "A", "hero").head, "buymoneyitem?3");
    EXPECT_EQ(Buy(ann, "B", "").head, "buymoneyitem?0");
    EXPECT_EQ(Buy(ann, "B", "unknown").head, "buymoneyitem?0");
    EXPECT_EQ(Buy(ann, "", "gems").head, "buymoneyitem?0");
    Buy(ann, "B", "hero");
    Buy(ann, "C", "hero");

    EXPECT_EQ(ann.Login().at(LoginField::Purchases), "1,0,2");
}

TEST_F(MailAndPurchases, ALoginHandsOverTheCreditsThatTheLastSaveDoesNotHold)
{
    Restart({.acceptTestPurchases = true});
    Player ann = LoggedIn("Ann");
    Operator().Execute("INSERT INTO mail (account, kind, sender, jewels) VALUES (?, 'PvP', '1', 5)", ann.publicId);
    Buy(ann, "A", "gems");
    ann.Send("getmailboxreward", {{"MailUniqueIndexArray", "1"}});
    Buy(ann, "B", "hero");

    const auto unheld = [&ann](Keys held) {
        if (!held.empty())
        {
            EXPECT_EQ(ann.Save(std::move(held)), "saveuserdata?1");
        }
        const Record record = ann.Login();
        return record.at(LoginField::LatestCredit) + " " + record.at(LoginField::UnheldCredits);
    };
    EXPECT_EQ(unheld({}), "3 1,500,0|2,5,-1|3,0,2") << "serial, jewels and shop row";
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "1,3"}}), "3 2,5,-1");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "3,1"}}), "3 2,5,-1") << "a list out of order";
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "2,2"}}), "3 1,500,0|3,0,2");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "1"}, {"HeldCredits", "1,3"}}), "3 2,5,-1");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "2"}, {"HeldCredits", "3"}}), "3 ");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "1"}, {"HeldCredits", ""}}), "3 2,5,-1|3,0,2");
    EXPECT_EQ(LoggedIn("Eve").Login().at(LoginField::UnheldCredits), "");

    // An older game's form holds no serials, but it added every credit whose reply reached it.
    EXPECT_EQ(ann.Save(), "saveuserdata?1");
    EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), "");
}

TEST_F(MailAndPurchases, AMalformedShopTableStopsTheStartWithItsLine)
{
    Files::WriteAtomically(m_Tables.Path() / "SHT.txt", "Header\r\n0|too short\r\n");
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("SHT.txt, line 2")));
}
} // namespace
} // namespace cobalt::backend
