/*
 * Plays the daily boards through the protocol: players send scores, the tests move the shared
 * clock m_Now, and lists, ranks and mail show what came of it. A score belongs to the day m_Now /
 * kDay, and its reward arrives once that day is over, so the clock has to move between sending and
 * looking for mail. Operator() changes the database beside the server, for large boards and bans.
 * Large payouts and removals go on after a request has been answered, so those tests wait for them
 * with Eventually.
 */
#include "backend/ServerFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/Schema.h"

namespace cobalt::backend
{
namespace
{
using Rankings = ServerFixture;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Rankings, EachDungeonKeepsTheDaysBestAndPaysItsLeaderTheNextDay)
{
    const struct
    {
        // The pairs catch wrong comparisons. As text "9" would beat "10", and as doubles
        // 9007199254740992 and 9007199254740993 would be equal, since 2^53 + 1 has no double of
        // its own.
        std::string dungeon, key, low, high, shown, mail;
    } cases[] = {
        {"specialboss", "ClearLevel", "9", "10", "10", "SpecialBoss 1 20000"},
        {"infinitydungeon", "ClearLevel", "0", "11", "11", "Infinity 1 20000"},
        {"defencetower", "ClearLevel", "9", "12", "12", "Tower 1 20000"},
        {"infinitydungeon2", "Point", "9007199254740992", "9007199254740993", "9007199254740993", "Infinity 1 170"},
        {"dpsdungeon", "DPS", "12.5", "1E+20", "100000000000000000000", "EventReward DPS Dungeon rank 1 20000"},
    };
    for (const auto& [dungeon, key, low, high, shown, mail] : cases)
    {
        SCOPED_TRACE(dungeon);
        // Three dungeons share the key ClearLevel, so the start of the score is added to get a new
        // account, with an empty mailbox, for each case.
        const Player ann = LoggedIn("A" + key + shown.substr(0, 2));
        const Player bob = LoggedIn("Bob");
        const auto end = [&, &dungeon = dungeon, &key = key](const Player& player, const std::string& score) {
            return player.Send("end" + dungeon, {{key, score}, {"BossIndex", "1"}});
        };

        end(bob, low);
        end(ann, high);
        // The lower score sent after the higher one changes nothing: the answer still holds rank 1
        // and the best.
        EXPECT_THAT(end(ann, low).records, ElementsAre(Record{ann.userId, "1", shown}));
        EXPECT_EQ(end(bob, "-1").head, "end" + dungeon + "?0");
        EXPECT_EQ(end(bob, "NaN").head, "end" + dungeon + "?0");
        // The first record is the asker's own score and rank, here Bob's, and the ranked players
        // follow.
        const std::vector<Record> list{{low, "2"}, {ann.userId, ann.loginId, shown}, {bob.userId, "Bob", low}};
        EXPECT_EQ(bob.Send(dungeon + "ranking", {{"BossIndex", "1"}}).records, list);
        EXPECT_THAT(ann.Mailbox(), IsEmpty());

        // This ends the day for the payout and also gives the next case empty boards.
        m_Now += kDay;
        EXPECT_EQ(bob.Send(dungeon + "ranking_yesterday", {{"BossIndex", "1"}}).records, list);
        EXPECT_THAT(bob.Send(dungeon + "ranking", {{"BossIndex", "1"}}).records, ElementsAre(Record{"0", "0"}));
        EXPECT_THAT(ann.Mailbox(), ElementsAre(mail));
    }
}

TEST_F(Rankings, EachBossOfTheTableHasABoardAndNoOtherHas)
{
    const Player ann = LoggedIn("Ann");
    ann.Send("endspecialboss", {{"BossIndex", "0"}, {"ClearLevel", "12"}});

    // A score of 0 at rank 0 stands for no place on the board, so the score for boss 0 did not
    // reach boss 1.
    EXPECT_THAT(ann.Send("specialbossranking", {{"BossIndex", "1"}}).records, ElementsAre(Record{"0", "0"}));
    EXPECT_EQ(ann.Send("endspecialboss", {{"BossIndex", "2"}, {"ClearLevel", "12"}}).head, "endspecialboss?0");
}

TEST_F(Rankings, AListHoldsTheEarliestHundredEqualsAndEveryRankIsPaid)
{
    std::vector<Player> players;
    // Everyone gets the same score on two boards, so the order of arrival alone decides the ranks.
    for (int i = 0; i < 102; ++i)
    {
        players.push_back(LoggedIn("P" + std::to_string(i)));
        players.back().Save({{"MaxStageIndex", "40"}});
        players.back().Send("enddefencetower", {{"ClearLevel", "5"}});
    }
    // With P0 out, each later player moves up by one: P1 is first and P101 has rank 101.
    Operator().Execute("UPDATE accounts SET banned = 1 WHERE nickname = 'P0'");

    const std::vector<Record> list = players.back().Send("stageranking").records;
    // The asker's own record and a hundred places. P101 is not among these but still learns its
    // rank from the first record.
    ASSERT_EQ(list.size(), 101u);
    EXPECT_EQ(list[0], (Record{"40", "101"}));
    EXPECT_EQ(list[1].at(1), "P1");
    EXPECT_EQ(list[100].at(1), "P100");

    m_Now += kDay;
    // A Tower mail names the rank, while a Floor mail names the floor reached, 40. Its jewels
    // still go by rank.
    EXPECT_THAT(players[2].Mailbox(), ElementsAre("Tower 2 17000", "Floor 40 4000"));
    EXPECT_THAT(players[10].Mailbox(), ElementsAre("Tower 10 2500", "Floor 40 1000"));
    EXPECT_THAT(players[101].Mailbox(), ElementsAre("Tower 101 1000", "Floor 40 1000"));
}

/// A board large enough for two levels of many buckets, filled in bulk and changed by players and the operator alike.
TEST_F(Rankings, RanksCountEveryPlaceAboveOnABoardOfManyBuckets)
{
    std::vector<Player> players;
    for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve"})
        players.push_back(LoggedIn(name));
    players[0].Send("getstagerank", {{"MaxStageIndex", "0"}});

    // Few scores among many, so that ties run across pages, filled as an operator would with the server up and down.
    const auto fill = [&](int first, int count) {
        Operator().Execute(
            "WITH RECURSIVE n(i) AS (VALUES (CAST(?1 AS BIGINT)) UNION ALL SELECT i + 1 FROM n "
            "WHERE i < ?1 + ?2 - 1) INSERT INTO accounts (id, user_id, nickname, language, transfer_code) "
            "SELECT i, 'user' || i, 'Player' || i, 1, 0 FROM n",
            first, count);
        // The scores run from 0 to 12, each once in 13 consecutive ids, so about 6150 of the 80000
        // accounts tie on each.
        Operator().Execute("INSERT INTO scores (day, board, account, score) "
                           "SELECT CAST(? AS BIGINT), 'floor', id, id * 7 % 13 "
                           "FROM accounts WHERE id BETWEEN ? AND ?",
                           m_Now / kDay, first, first + count - 1);
    };
    // The first 60000 places are there before the restart and the other 20000 come after it, so
    // the ranks below must count both kinds.
    fill(1, 60000);
    Restart();
    fill(60001, 20000);

    const auto expectTrueRanks = [&] {
        for (const Player& player : players)
        {
            // Counts the places above one by one: higher scores, and equal ones that came earlier.
            // Bans are not asked about here, so the answer agrees only if a banned account's place
            // is gone from `scores`.
            const std::optional<int64_t> truth = Operator().Integer(
                "SELECT 1 + (SELECT count(*) FROM scores WHERE day = own.day AND board = own.board "
                "AND (score > own.score OR (score = own.score AND sequence < own.sequence))) "
                "FROM scores AS own JOIN accounts ON id = account WHERE user_id = ? AND board = 'floor'",
                player.userId);
            const Answer list = player.Send("stageranking");
            ASSERT_EQ(list.head, "stageranking?1");
            EXPECT_EQ(list.records.at(0).at(1), std::to_string(truth.value_or(0))) << player.loginId;
        }
    };
    // Ann starts level with the lowest filled score, Bob and Cid tie with each other, Dee is level
    // with the highest, and Eve is above them all. Each round lifts everyone by one.
    const int floors[] = {0, 6, 6, 12, 13};
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        for (size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(players[i].Save({{"MaxStageIndex", std::to_string(floors[i] + round)}}), "saveuserdata?1");
        expectTrueRanks();

        // Moves on a thousand places up and bans a thousand others and every one of a score, which empties whole
        // buckets, all behind the server's back; a restart joins those.
        Operator().Execute("UPDATE scores SET score = score + 1 WHERE account BETWEEN ? AND ?", 1000 * round + 1,
                           1000 * round + 1000);
        // The second condition finds accounts by the score they were filled with: 1 in the first
        // round, then 2 and 3. The bound of 80000 keeps it to the filled accounts.
        Operator().Execute(
            "UPDATE accounts SET banned = 1 WHERE id BETWEEN ? AND ? OR (id <= 80000 AND id * 7 % 13 = ?)",
            1000 * round + 3001, 1000 * round + 4000, round + 1);
        expectTrueRanks();
        Restart();
        expectTrueRanks();
    }
    EXPECT_GE(Operator().Integer("SELECT count(*) FROM score_buckets WHERE board = 'floor' AND level = 1"), 2)
        << "not cut up";
    EXPECT_EQ(players[0].Send("startpvp", {{"Level", "0"}}).head, "startpvp?1");
}

TEST_F(Rankings, PagesKeptByAnOlderServerBecomeTheLowestLevelAndRankAsBefore)
{
    if (TestDatabase::OnPostgres())
        GTEST_SKIP() << "an older server's database is a SQLite file";
    // A database as the server wrote it before boards were trees: pages of a thousand and a board's head page.
    m_Server.reset();
    // The log and its index must go with the database, or SQLite could apply the old log to the
    // new file.
    for (const char* file : {"cobalt.db", "cobalt.db-wal", "cobalt.db-shm"})
        std::filesystem::remove(m_Folder.Path() / file);
    {
        SQLite::Database old(m_Folder.Path() / "cobalt.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        const std::span<const char* const> steps = SchemaSteps();
        for (const char* step : steps.first(5))
            old.exec(step);
        old.exec("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                 "INSERT INTO accounts (id, user_id, nickname, language, transfer_code) "
                 "SELECT i, 'user' || i, 'Player' || i, 1, 0 FROM n");
        // Ids 1 to 5000 modulo 10 put 500 accounts on each floor, and the order by id makes the
        // lowest id the earliest of its ties.
        old.exec(fmt::format("INSERT INTO scores (day, board, account, score) SELECT {}, 'floor', id, id % 10 "
                             "FROM accounts ORDER BY id",
                             m_Now / kDay));
        // These two steps run only now because they build the pages from the scores already there:
        // 5000 places make five pages of a thousand.
        for (const char* step : steps.subspan(5, 2))
            old.exec(step);
        // Tells the server that seven steps are done, so that its start goes on from there.
        old.exec("PRAGMA user_version = 7");
        ASSERT_EQ(old.execAndGet("SELECT count(*) FROM score_pages").getInt(), 5);
    }

    Restart();
    const Player ann = LoggedIn("Ann");
    // 500 accounts have each floor from 0 to 9; Ann comes after the 2000 with 6 or more, and first of the 7s' ties.
    EXPECT_THAT(ann.Send("getstagerank", {{"MaxStageIndex", "6"}}).records.at(0), ElementsAre(ann.userId, "2001"));
    // Floors 7 to 9 hold 1500 places, and Ann, the last to reach 7, comes after all of them.
    EXPECT_THAT(ann.Send("getstagerank", {{"MaxStageIndex", "7"}}).records.at(0), ElementsAre(ann.userId, "1501"));
    // Record 0 is Ann's own, so record 1 is the leader: id 9, the earliest with floor 9.
    EXPECT_EQ(ann.Send("stageranking").records.at(1).at(0), "user9");
}

TEST_F(Rankings, ALargeBoardIsPaidInPartsBetweenOtherPlayersSavesEachRankOnce)
{
    constexpr int kRanked = 50'000;
    const Player ann = LoggedIn("Ann");
    {
        Database database = Operator();
        FillBoard(database, m_Now / kDay, "tower", kRanked, 50);
    }
    m_Now += kDay;

    for (int save = 0; save < 3; ++save)
    {
        EXPECT_EQ(ann.Save(), "saveuserdata?1");
        // Fewer mails than places after each save shows that the save returned while the payout
        // was still under way.
        EXPECT_LT(Reader().Integer("SELECT count(*) FROM mail"), kRanked) << "the save waited for the whole payout";
    }
    ASSERT_TRUE(Eventually([&] { return Reader().Integer("SELECT paid FROM score_days ORDER BY day LIMIT 1") == 1; }));

    Database database = Operator();
    // Together these four prove that the ranks 1 to 50000 went out once each: as many mails as
    // places, no account twice, no rank twice, and none beyond the last.
    EXPECT_EQ(database.Integer("SELECT count(*) FROM mail WHERE kind = 'Tower'"), kRanked);
    EXPECT_EQ(database.Integer("SELECT count(DISTINCT account) FROM mail"), kRanked);
    EXPECT_EQ(database.Integer("SELECT count(DISTINCT sender) FROM mail"), kRanked);
    // The sender is text, and as text "9999" would be greater than "50000".
    EXPECT_EQ(database.Integer("SELECT max(CAST(sender AS INTEGER)) FROM mail"), kRanked);
    // 1000 jewels for each of the 50000 places, and 81000 more shared among the top ranks.
    EXPECT_EQ(database.Integer("SELECT sum(jewels) FROM mail"), 50'081'000);
    // The earliest of the best, and the first of the next score after it.
    EXPECT_EQ(database.Integer("SELECT sender FROM mail WHERE account = 49"), 1);
    // Each of the 50 scores is shared by 1000 accounts, so the second best score begins at rank
    // 1001.
    EXPECT_EQ(database.Integer("SELECT sender FROM mail WHERE account = 48"), 1001);

    // A day later nobody sees the board any more, and it is removed a part at a time too.
    m_Now += kDay;
    ann.Send("enddefencetower", {{"ClearLevel", "3"}});
    // The paid board belongs to the day before this one, so `day < yesterday` selects it and
    // leaves today's scores alone.
    const int64_t yesterday = m_Now / kDay - 1;
    EXPECT_GT(Reader().Integer("SELECT count(*) FROM scores WHERE day < ?", yesterday), 0) << "removed in one go";
    ASSERT_TRUE(Eventually([&] {
        return Reader().Integer("SELECT count(*) FROM scores WHERE day < ?", yesterday) == 0 &&
               Reader().Integer("SELECT count(*) FROM score_buckets WHERE day < ?", yesterday) == 0;
    }));
    // The removal has not touched today's board, where Ann stands alone.
    EXPECT_THAT(ann.Send("defencetowerranking").records.at(0), ElementsAre("3", "1"));
}

TEST_F(Rankings, TwoServersOnOneFolderShareAPayoutAndSendEachRewardOnce)
{
    constexpr int kRanked = 20'000;
    {
        Database database = Operator();
        FillBoard(database, m_Now / kDay, "pvp", kRanked, 100);
    }
    m_Now += kDay;
    GameServer other(m_Folder.Path(), ForTest({.database = m_Database.Uri()}));

    // Each login runs a part on its own server, whose payer goes on beside the other's.
    LoggedIn("Ann");
    // Bob's link leads to the second server and needs that server's key, while Ann's login goes to
    // the fixture's own.
    Player bob([&](const std::string& path, const std::string& data) { return other.Handle(path, data); }, other.Key(),
               "Bob");
    bob.Login();
    ASSERT_TRUE(Eventually([&] { return Reader().Integer("SELECT paid FROM score_days ORDER BY day LIMIT 1") == 1; }));

    Database database = Operator();
    // A part paid by both servers would show as more mails than places, and one that each left to
    // the other as fewer.
    EXPECT_EQ(database.Integer("SELECT count(*) FROM mail"), kRanked);
    EXPECT_EQ(database.Integer("SELECT count(DISTINCT account) FROM mail"), kRanked);
    EXPECT_EQ(database.Integer("SELECT count(DISTINCT sender) FROM mail"), kRanked);
    // As in the test above, 1000 for each of the 20000 places and the same 81000 for the top
    // ranks.
    EXPECT_EQ(database.Integer("SELECT sum(jewels) FROM mail"), 20'081'000);
}

TEST_F(Rankings, ADayIsPaidOnceThoughTheServerWasOffOrItsClockWentBack)
{
    const Player ann = LoggedIn("Ann");
    ann.Send("enddefencetower", {{"ClearLevel", "5"}});
    // Four whole days pass without a request, and the payout still happens at the next start.
    m_Now += 5 * kDay;
    Restart();
    EXPECT_THAT(ann.Mailbox(), ElementsAre("Tower 1 20000"));

    // Back on the day that has been paid, Ann improves her score. When that day ends a second
    // time, she must get no second mail.
    m_Now -= 5 * kDay;
    ann.Send("enddefencetower", {{"ClearLevel", "6"}});
    m_Now += kDay;
    Restart();
    EXPECT_THAT(ann.Mailbox(), ElementsAre("Tower 1 20000"));
}
} // namespace
} // namespace cobalt::backend
