/*
 * Plays mail claims, test purchases, saves and logins through Player objects against the fixture's
 * server, with rows put straight into the database where no command would make them. A claim or a
 * purchase makes a credit, numbered by a serial that rises within the account. A save says which
 * credits it holds, as every serial up to HeldCreditsUpTo plus those listed in HeldCredits, and
 * the next login hands over the rest. Most tests build on the serials made so far, so the order of
 * their calls matters.
 */
#include "backend/ServerFixture.h"

#include <cstdlib>
#include <functional>

#include <SQLiteCpp/SQLiteCpp.h>

namespace cobalt::backend
{
namespace
{
using MailAndPurchases = ServerFixture;
using testing::ElementsAre;
using testing::IsEmpty;

// Sends the same SHTIndex whatever the product, while the credits come back with row 0 for "gems"
// and row 2 for "hero": the product id decides, not the index the client sends.
Answer Buy(const Player& player, const std::string& order, const std::string& product)
{
    return player.Send("buymoneyitem", {{"orderId", order}, {"productId", product}, {"SHTIndex", "1"}});
}

// The three mails get the ids 1 to 3 in the order of the insert, and the claims below rely on
// that.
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

    // 90 seconds after the epoch shows as 00:01, since the time is cut to minutes, and the "&" of
    // the message comes back as its full-width form.
    EXPECT_THAT(ann.Send("getmaillist").records.at(0),
                ElementsAre("Us", ann.userId, "1970-01-01 00:01", "Service", "0", "7", "3", "Q＆A"));
    // Eve's requests are well formed but name Ann's mails, so they succeed with nothing in them.
    // An id that is not a number fails the whole claim instead, and the valid 2 beside it stays
    // unclaimed.
    EXPECT_THAT(eve.Mailbox(), IsEmpty());
    EXPECT_THAT(claim(eve, "2,3").records, IsEmpty());
    EXPECT_EQ(claim(ann, "2,x").head, "getmailboxreward?0");
    // Ids, the credits' serials and their jewels: a service mail only shows its text.
    EXPECT_THAT(claim(ann, "1,2,2,3,4").records, ElementsAre(Record{ann.userId, "2,3", "1,2", "5,0"}));
    // Serial 1 again rather than a new one shows that the repeat made no second credit.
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
    // An order id belongs to the account that used it first, and another account gets an answer of
    // its own, 3 instead of 0.
    EXPECT_EQ(Buy(LoggedIn("Eve"), "A", "hero").head, "buymoneyitem?3");
    // Refused orders leave no trace: "B" fails twice here and is still free for the purchase of
    // "hero" below.
    EXPECT_EQ(Buy(ann, "B", "").head, "buymoneyitem?0");
    EXPECT_EQ(Buy(ann, "B", "unknown").head, "buymoneyitem?0");
    EXPECT_EQ(Buy(ann, "", "gems").head, "buymoneyitem?0");
    Buy(ann, "B", "hero");
    Buy(ann, "C", "hero");

    // One count for each shop row: "gems" once, although order "A" was sent twice after the
    // restart, nothing of row 1, and "hero" twice.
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

    // Saves first, unless there are no keys, and then logs in, so the result shows what that save
    // left over. The latest serial comes first, then a space, then the groups, so "3 " means three
    // credits, all held.
    const auto unheld = [&ann](Keys held) {
        if (!held.empty())
        {
            EXPECT_EQ(ann.Save(std::move(held)), "saveuserdata?1");
        }
        const Record record = ann.Login();
        return record.at(LoginField::LatestCredit) + " " + record.at(LoginField::UnheldCredits);
    };
    // The calls above made serial 1 from "gems", 2 from the mail and 3 from "hero". A credit from
    // mail has no shop row and shows -1.
    EXPECT_EQ(unheld({}), "3 1,500,0|2,5,-1|3,0,2") << "serial, jewels and shop row";
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "1,3"}}), "3 2,5,-1");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "3,1"}}), "3 2,5,-1") << "a list out of order";
    // A serial listed twice counts once, and in the next case serial 1 is both within the bound
    // and in the list.
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "2,2"}}), "3 1,500,0|3,0,2");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "1"}, {"HeldCredits", "1,3"}}), "3 2,5,-1");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "2"}, {"HeldCredits", "3"}}), "3 ");
    EXPECT_EQ(unheld({{"HeldCreditsUpTo", "1"}, {"HeldCredits", ""}}), "3 2,5,-1|3,0,2");
    EXPECT_EQ(LoggedIn("Eve").Login().at(LoginField::UnheldCredits), "");

    // An older game's form holds no serials, but it added every credit whose reply reached it.
    EXPECT_EQ(ann.Save(), "saveuserdata?1");
    EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), "");
}

// The steps share one account and run in order, each starting from what the last one left. Serials
// 1 and 2 exist beforehand; the steps then make 3, 4 and 5, so adding or moving a purchase or
// claim shifts the expectations after it.
TEST_F(MailAndPurchases, ACreditIsHandedOverUntilASaveHoldsItWhateverComesBetween)
{
    Restart({.acceptTestPurchases = true});
    Player ann = LoggedIn("Ann");
    Buy(ann, "A", "gems");
    Buy(ann, "B", "hero");
    const auto save = [&ann](Keys keys) { EXPECT_EQ(ann.Save(std::move(keys)), "saveuserdata?1"); };
    // A late game's whole form, which is stored without reading the state before it.
    const auto saveWhole = [&ann](std::string upTo, std::string held) {
        Keys form = LateSaveForm(0);
        form["HeldCreditsUpTo"] = std::move(upTo);
        form["HeldCredits"] = std::move(held);
        EXPECT_EQ(ann.Send("saveuserdata", form).head, "saveuserdata?1");
    };
    struct Step
    {
        const char* what;
        std::function<void()> run;
        const char* unheld;
    };
    const Step steps[] = {
        {"a save that holds one",
         [&] {
             save({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "1"}});
         },
         "2,0,2"},
        {"a credit made after the save", [&] { Buy(ann, "C", "gems"); }, "2,0,2|3,500,0"},
        {"a save that holds one of those it left", [&] { saveWhole("0", "1,3"); }, "2,0,2"},
        {"a restart", [&] { Restart({.acceptTestPurchases = true}); }, "2,0,2"},
        {"a form that keeps the held list stored before",
         [&] {
             // Only the bound is sent, so the list "1,3" from the whole form still applies and 2
             // alone is left over.
             save({{"HeldCreditsUpTo", "0"}});
         },
         "2,0,2"},
        {"a claim after it",
         [&] {
             ann.Send("getmailboxreward", {{"MailUniqueIndexArray", "1"}});
         },
         "2,0,2|4,5,-1"},
        {"a save that holds fewer than the one before", [&] { saveWhole("2", ""); }, "3,500,0|4,5,-1"},
        {"a save that lists a serial before it is made",
         [&] {
             // The purchase after this save becomes serial 5. The save named it too early to
             // contain it, so it must still be handed over, or the player would lose it.
             save({{"HeldCreditsUpTo", "4"}, {"HeldCredits", "5"}});
             Buy(ann, "D", "hero");
         },
         "5,0,2"},
        {"an older game's save, which holds all", [&] { save({}); }, ""},
    };
    // The mail waits unclaimed through the first steps; its credit gets a serial only at the
    // claim, which is why it is 4 and not 3.
    Operator().Execute("INSERT INTO mail (account, kind, sender, jewels) VALUES (?, 'PvP', '1', 5)", ann.publicId);
    for (const Step& step : steps)
    {
        step.run();
        EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), step.unheld) << step.what;
    }
}

/// Serials from `first` to `last` but `except`, as a list or as the groups of credits of 10 jewels from mail.
std::string Serials(int first, int last, std::initializer_list<int> except = {}, bool groups = false)
{
    std::vector<std::string> entries;
    for (int serial = first; serial <= last; ++serial)
    {
        if (std::ranges::find(except, serial) == except.end())
            entries.push_back(groups ? fmt::format("{},10,-1", serial) : std::to_string(serial));
    }
    return fmt::to_string(fmt::join(entries, groups ? "|" : ","));
}

// Groups(7, 8) gives "7,10,-1|8,10,-1", the text a login shows for two such credits.
std::string Groups(int first, int last, std::initializer_list<int> except = {})
{
    return Serials(first, last, except, true);
}

TEST_F(MailAndPurchases, LongHeldListsHandOverWhatAWalkOfEveryCreditWould)
{
    Player ann = LoggedIn("Ann");
    // Writes the credits directly, without mails behind them. The mail numbers go on from the
    // count of credits there are, so a later call does not repeat one: after the first 400,
    // credit(1) uses 401.
    const auto credit = [this, &ann](int count) {
        Operator().Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
                           "INSERT INTO credits (account, credited_at, jewels, shop_row, mail) "
                           "SELECT ?1, 0, 10, -1, (SELECT count(*) FROM credits) + i FROM n",
                           ann.publicId, count);
    };
    const auto save = [&ann](std::string upTo, std::string held) {
        EXPECT_EQ(ann.Save({{"HeldCreditsUpTo", std::move(upTo)}, {"HeldCredits", std::move(held)}}), "saveuserdata?1");
    };
    credit(400);
    struct Step
    {
        const char* what;
        std::function<void()> run;
        // A string of its own, because these expectations are put together at run time and a
        // pointer into a temporary would dangle.
        std::string unheld;
    };
    const Step steps[] = {
        {"a first save", [&] { save("0", Serials(1, 300, {7})); }, Groups(7, 7) + "|" + Groups(301, 400)},
        {"a save that holds one more", [&] { save("0", Serials(1, 300, {7}) + ",350"); },
         Groups(7, 7) + "|" + Groups(301, 400, {350})},
        {"a credit made after it", [&] { credit(1); }, Groups(7, 7) + "|" + Groups(301, 401, {350})},
        {"a save that lists one before it is made",
         [&] {
             // 401 exists by now and counts as held, but 402 is made only afterwards and is handed
             // over in spite of the list. Storing the same list once more, in the next step, does
             // hold it.
             save("0", Serials(1, 300, {7}) + ",350,401,402");
             credit(1);
         },
         Groups(7, 7) + "|" + Groups(301, 402, {350, 401})},
        {"the same save again, which now holds that one", [&] { save("0", Serials(1, 300, {7}) + ",350,401,402"); },
         Groups(7, 7) + "|" + Groups(301, 400, {350})},
        {"a save that holds one fewer than the one before",
         [&] {
             save("0", Serials(1, 300, {7, 8}) + ",350,401,402");
         },
         Groups(7, 8) + "|" + Groups(301, 400, {350})},
        {"a save that holds up to beyond the last one's list", [&] { save("320", Serials(330, 600)); },
         Groups(321, 329)},
        {"a restart, and a credit after it",
         [&] {
             // The last list ran to 600 and so names 403, which did not exist when it was stored.
             // It is handed over, and the restart changes nothing about that.
             Restart();
             credit(1);
         },
         Groups(321, 329) + "|" + Groups(403, 403)},
    };
    for (const Step& step : steps)
    {
        step.run();
        EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), step.unheld) << step.what;
    }
}

TEST_F(MailAndPurchases, ASaveStoredByAnOlderServerHandsOverTheSameCredits)
{
    // The test rewrites the database file itself, which it can do only with SQLite.
    if (std::getenv("COBALT_TEST_POSTGRESQL"))
        GTEST_SKIP() << "an older server kept its data in SQLite alone";
    Restart({.acceptTestPurchases = true});
    Player ann = LoggedIn("Ann");
    for (const char* order : {"A", "B", "C"})
        Buy(ann, order, "gems");
    // Holds 1 and 3 and names a 9 that is never made, so 2 is left over; the purchase after it
    // adds 4.
    ASSERT_EQ(ann.Save({{"HeldCreditsUpTo", "1"}, {"HeldCredits", "3,9"}}), "saveuserdata?1");
    Buy(ann, "D", "hero");

    // The database as the server before kept it, whose saves knew nothing of what they left unheld.
    m_Server.reset();
    {
        // The block closes this connection before Restart opens the file again.
        SQLite::Database old(m_Folder.Path() / "cobalt.db", SQLite::OPEN_READWRITE);
        old.exec("ALTER TABLE saves DROP COLUMN credits_seen");
        old.exec("ALTER TABLE saves DROP COLUMN unheld_credits");
        // Nor did it keep the limits in the database.
        for (const char* table : {"key_guesses_by_account", "key_guesses_by_source", "trusted_sources", "allowances",
                                  "transfer_code_tries"})
            old.exec(fmt::format("DROP TABLE {}", table));
        // SQLite keeps this number for the application's own use. It goes back together with the
        // columns and tables, so that number and layout agree.
        old.exec("PRAGMA user_version = 9");
    }
    Restart({.acceptTestPurchases = true});
    // With the dropped columns gone, this answer has to come from the stored form and the credits
    // alone.
    EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), "2,500,0|4,0,2");
    Buy(ann, "E", "gems");
    EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), "2,500,0|4,0,2|5,500,0");
    ASSERT_EQ(ann.Save({{"HeldCreditsUpTo", "1"}, {"HeldCredits", "3,4"}}), "saveuserdata?1");
    EXPECT_EQ(ann.Login().at(LoginField::UnheldCredits), "2,500,0|5,500,0");
}

TEST_F(MailAndPurchases, AMalformedShopTableStopsTheStartWithItsLine)
{
    // The header counts as a line, so the short row is the second.
    Files::WriteAtomically(m_Tables.Path() / "SHT.txt", "Header\r\n0|too short\r\n");
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("SHT.txt, line 2")));
}
} // namespace
} // namespace cobalt::backend
