/*
 * Copies the players of a SQLite server to PostgreSQL and checks that a server there goes on where
 * the old one stopped: holdings, boards, mail ids and credit serials. StartOn replaces the running
 * server on the same folder, and the players made by Playing talk to whichever one runs. Without a
 * PostgreSQL cluster the fixture starts no server, so a test must skip before it uses one.
 */
#include "backend/Migration.h"

#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

/// Players who played on SQLite, copied to the test's own PostgreSQL database, where the servers then run.
class Migration : public ServerFixture
{
protected:
    Migration()
    {
        if (TestDatabase::OnPostgres())
            StartOn("");
    }

    /// A server on the players' folder and its key, on SQLite for "" or on the PostgreSQL database.
    void StartOn(const std::string& database)
    {
        ServerOptions options = Roomy();
        options.acceptTestPurchases = true;
        options = ForTest(std::move(options));
        // Set after ForTest, so that this choice of database replaces any made there.
        options.database = database;
        m_Played.reset();
        m_Played.emplace(m_Players.Path(), std::move(options));
    }

    Player Playing(const std::string& name)
    {
        // The link looks up m_Played at each request, so the same player goes on with the next
        // server; no request may be sent while none runs. The key is read once, as the servers
        // share the folder that holds it.
        Player player{[this](const std::string& path, const std::string& data) { return m_Played->Handle(path, data); },
                      m_Played->Key(), name};
        player.Login();
        return player;
    }

    Database Sqlite() const { return {m_Players.Path(), false}; }
    Database Postgres() const { return {m_Players.Path(), m_Database.Uri(), false}; }

    Files::TemporaryFolder m_Players;
    std::optional<GameServer> m_Played;
};

Answer Claim(const Player& player, const std::string& ids)
{
    return player.Send("getmailboxreward", {{"MailUniqueIndexArray", ids}});
}

/// What a player's login, rank and mailbox show of what they own.
std::vector<std::string> Holdings(Player& player)
{
    // The login comes first, because the requests after it carry the login key that it gives.
    const Record login = player.Login();
    std::vector<std::string> held{login.at(LoginField::PublicId), login.at(LoginField::Floor),
                                  login.at(LoginField::LatestCredit), login.at(LoginField::UnheldCredits),
                                  player.Send("stageranking").records.at(0).at(1)};
    for (const std::string& mail : player.Mailbox())
        held.push_back(mail);
    return held;
}
} // namespace

TEST_F(Migration, PlayersKeepWhatTheyOwnAndTheIdsThatTheirGamesHold)
{
    if (!TestDatabase::OnPostgres())
        GTEST_SKIP() << "the copy goes to PostgreSQL, and this run names no cluster";

    Player ann = Playing("Ann");
    Player bob = Playing("Bob");
    EXPECT_EQ(ann.Send("buymoneyitem", {{"orderId", "A"}, {"productId", "gems"}, {"SHTIndex", "1"}}).head,
              "buymoneyitem?1");
    // Mail 3, the newest, is claimed and gone: the copy must not give its id to a new mail.
    Sqlite().Execute("INSERT INTO mail (account, sent_at, kind, sender, jewels, message) VALUES "
                     "(?1, 0, 'PvP', '1', 5, ''), (?1, 0, 'Mail', 'Bob', 0, ''), (?1, 0, 'PvP', '2', 7, '')",
                     ann.publicId);
    // Ids, credit serials and jewels: the purchase took serial 1, so the two mails get 2 and 3.
    EXPECT_THAT(Claim(ann, "1,3").records, ElementsAre(Record{ann.userId, "1,3", "2,3", "5,7"}));
    // The save says that it holds credit 2 but neither 1 nor 3, so a login lists these two as
    // still unheld.
    EXPECT_EQ(ann.Save({{"MaxStageIndex", "12"}, {"HeldCreditsUpTo", "0"}, {"HeldCredits", "2"}}), "saveuserdata?1");
    EXPECT_EQ(bob.Save({{"MaxStageIndex", "6"}}), "saveuserdata?1");
    {
        // The block closes this connection before the next server starts.
        Database sqlite = Sqlite();
        FillBoard(sqlite, m_Now / kDay, "floor", 5000, 17);
    }
    StartOn(""); // Which cuts the filled board into buckets, on more than one level.
    ASSERT_GE(Sqlite().Integer("SELECT max(level) FROM score_buckets"), 1);
    const std::vector<std::string> annBefore = Holdings(ann);
    const std::vector<std::string> bobBefore = Holdings(bob);
    EXPECT_EQ(annBefore.at(3), "1,500,0|3,7,-1") << "the credits that the save does not hold";
    // The old server is stopped before the copy reads its database.
    m_Played.reset();

    const CopyCount copied = CopyPlayers(m_Players.Path(), m_Database.Uri());
    EXPECT_EQ(copied.tables, 22);
    EXPECT_GE(copied.rows, 5000 * 2);

    StartOn(m_Database.Uri());
    EXPECT_EQ(Holdings(ann), annBefore);
    EXPECT_EQ(Holdings(bob), bobBefore);

    Database postgres = Postgres();
    EXPECT_EQ(postgres.Integer("SELECT count(*) FROM scores"), Sqlite().Integer("SELECT count(*) FROM scores"));
    EXPECT_GE(postgres.Integer("SELECT max(level) FROM score_buckets"), 1);
    // Finds levels whose buckets do not add up to the board's number of scores; none may be left.
    EXPECT_EQ(postgres.Integer("SELECT count(*) FROM (SELECT day, board, level, sum(entries) AS counted "
                               "FROM score_buckets GROUP BY day, board, level) AS levels WHERE counted <> "
                               "(SELECT count(*) FROM scores WHERE day = levels.day AND board = levels.board)"),
              0)
        << "every level of every board counts each of its scores once";

    // New ids and serials come after every one that the old server gave.
    const std::optional<int64_t> mail = postgres.Integer(
        "INSERT INTO mail (account, kind, sender, jewels) VALUES (?, 'PvP', '3', 9) RETURNING id", ann.publicId);
    // The highest id left in the table is 2, so a sequence set from the rows alone would give 3
    // again.
    EXPECT_EQ(mail, 4);
    EXPECT_THAT(Claim(ann, "3").records, ElementsAre(Record{ann.userId, "3", "3", "7"}))
        << "a claim whose reply was lost before the copy is answered again with the same credit";
    EXPECT_THAT(Claim(ann, "4").records, ElementsAre(Record{ann.userId, "4", "4", "9"}));

    EXPECT_THAT([&] { CopyPlayers(m_Players.Path(), m_Database.Uri()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("has players already")));
    // Of the mails 1 to 4 three are claimed, so only 2 is left.
    EXPECT_EQ(postgres.Integer("SELECT count(*) FROM mail WHERE account = ?", ann.publicId), 1)
        << "the refused copy changed nothing";
}
} // namespace cobalt::backend
