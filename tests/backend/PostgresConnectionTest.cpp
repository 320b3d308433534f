/*
 * Tests how the database layer speaks to PostgreSQL. The first three cases need no cluster: they
 * check the rewriting of placeholders, the text of doubles and the message of a failed connect.
 * The others use a fixture that opens as many connections to one test database as a case asks for,
 * so that one can block or end another, or see what it has committed.
 */
#include "backend/PostgresConnection.h"

#include <limits>

#include <gmock/gmock.h>

#include "backend/TestDatabase.h"
#include "engine/platform/Files.h"

namespace cobalt::backend
{
namespace
{
using testing::HasSubstr;

TEST(PostgresConnection, NumbersPlaceholdersAsSqliteDoesButNotInQuotesOrComments)
{
    const struct
    {
        const char* sql;
        const char* numbered;
        // The highest number in use, not the count of placeholders. A bare ? takes one more than
        // the highest before it, so "?, ?3, ?" becomes $1, $3, $4 and needs 4.
        int parameters;
    } cases[] = {
        {"SELECT ?, ?", "SELECT $1, $2", 2},
        {"VALUES (?1, ?2, ?1)", "VALUES ($1, $2, $1)", 2},
        {"SELECT ?, ?3, ?", "SELECT $1, $3, $4", 4},
        {"SELECT '?', 'it''s ?', \"a?\" -- ?\n, ?", "SELECT '?', 'it''s ?', \"a?\" -- ?\n, $1", 1},
        {"SELECT 1", "SELECT 1", 0},
    };
    for (const auto& each : cases)
    {
        const NumberedSql numbered = NumberPlaceholders(each.sql);
        EXPECT_EQ(numbered.text, each.numbered);
        EXPECT_EQ(numbered.parameters, each.parameters) << each.sql;
    }
}

TEST(PostgresConnection, WritesADoubleSoThatItReadsBackAsOne)
{
    // The ".0" marks a whole double as real. Without it 3.0 would be stored as 3 and read back as
    // an integer.
    EXPECT_EQ(ParameterText(3.0), "3.0");
    EXPECT_EQ(ParameterText(0.1), "0.1");
    EXPECT_EQ(ParameterText(-2.5), "-2.5");
    EXPECT_EQ(ParameterText(1e20), "100000000000000000000.0");
    EXPECT_EQ(ParameterText(std::numeric_limits<double>::infinity()), "Infinity");
}

TEST(PostgresConnection, SaysWhereItCouldNotConnectButNeverThePassword)
{
    const Files::TemporaryFolder folder;
    // To libpq a host that starts with a slash is a socket's directory, so this fails without a
    // network.
    EXPECT_THAT([&] { Database(folder.Path(), "postgresql://ann:s3cret@/cobalt?host=/nowhere", false); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("cannot connect"), testing::Not(HasSubstr("s3cret")))));
}

class OnPostgres : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping here keeps the test's body from running, but the members below are already
        // built by then, even without a cluster.
        if (!TestDatabase::OnPostgres())
            GTEST_SKIP() << "COBALT_TEST_POSTGRESQL names no cluster";
    }

    // Each call makes a connection of its own to the same database.
    Database Open() const { return {m_Folder.Path(), m_Database.Uri(), false}; }

    TestDatabase m_Database;
    Files::TemporaryFolder m_Folder;
};

TEST_F(OnPostgres, ScoresKeepTheirExactValueTheirKindAndTheirOrder)
{
    Database database = Open();
    // The position records the order of insertion, which settles ties.
    database.Execute("CREATE TABLE places (position BIGSERIAL, score NUMERIC NOT NULL)");
    const std::variant<int64_t, double> scores[] = {
        int64_t{-1}, 0.1, 3.0, std::numeric_limits<int64_t>::max(), 1e300, 2.5, std::numeric_limits<double>::infinity(),
        int64_t{3}};
    for (const auto& score : scores)
        database.Execute("INSERT INTO places (score) VALUES (?)", score);

    std::vector<std::string> read;
    for (Rows rows = database.Query("SELECT score FROM places ORDER BY score DESC, position"); rows.Next();)
    {
        read.push_back(rows.IsInteger(0) ? fmt::format("int {}", rows.Integer(0))
                                         : fmt::format("real {}", rows.Real(0)));
    }
    // 3.0 and 3 are equal as NUMERIC, so 3.0 comes first only because it went in earlier. Both
    // print as "3", and the word before it tells them apart.
    EXPECT_THAT(read, testing::ElementsAre("real inf", "real 1e+300", "int 9223372036854775807", "real 3", "int 3",
                                           "real 2.5", "real 0.1", "int -1"));
    EXPECT_EQ(database.Integer("SELECT count(*) FROM places WHERE score = ?", 3.0), 2) << "3 and 3.0 are one score";
}

TEST_F(OnPostgres, ALostConnectionIsMadeAgainForTheNextTransaction)
{
    Database database = Open();
    EXPECT_EQ(database.Integer("SELECT ? + 1", int64_t{1}), 2);
    // The condition on the pid spares the connection that runs this and ends the others,
    // `database` among them.
    Open().Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                   "WHERE datname = current_database() AND pid != pg_backend_pid()");

    EXPECT_THROW(database.Integer("SELECT ? + 1", int64_t{1}), std::runtime_error) << "outside a transaction";
    Transaction transaction = database.Begin();
    EXPECT_EQ(database.Integer("SELECT ? + 1", int64_t{2}), 3) << "prepared again on the new connection";
    transaction.Commit();
}

TEST_F(OnPostgres, ACommitOfAFailedTransactionFailsAndKeepsNothing)
{
    Database database = Open();
    database.Execute("CREATE TABLE kept (id BIGINT PRIMARY KEY)");
    Transaction transaction = database.Begin();
    database.Execute("INSERT INTO kept (id) VALUES (1)");
    EXPECT_THROW(database.Execute("INSERT INTO kept (id) VALUES (1)"), std::runtime_error);
    // PostgreSQL answers the COMMIT of a failed transaction with a rollback and no error, so
    // Commit has to notice that itself.
    EXPECT_THAT([&] { transaction.Commit(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("rolled back")));
    EXPECT_EQ(Open().Integer("SELECT count(*) FROM kept"), 0);
}
TEST_F(OnPostgres, WritersTakeTurnsAndOneThatWaitsTooLongCanBeginAgain)
{
    Database first = Open();
    Database second = Open();
    std::optional<Transaction> holding(std::in_place, first);
    EXPECT_THAT([&] { second.Begin(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("lock timeout")));
    // A Begin that failed must leave no transaction open, or the second attempt below would start
    // inside one.
    EXPECT_FALSE(second.InTransaction());

    // Destroying the uncommitted transaction gives up its turn.
    holding.reset();
    Transaction transaction = second.Begin();
    EXPECT_EQ(second.Integer("SELECT 1"), 1);
    transaction.Commit();
}
} // namespace
} // namespace cobalt::backend
