// The PostgreSQL cluster that the backend tests run on a second time, reached as the server reaches a database, so
// that a cluster that is not there is told apart from an engine that fails.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace cobalt::backend
{
namespace
{
TEST(TestCluster, AnswersOnItsSocketAndTakesNoPort)
{
    const char* uri = std::getenv("COBALT_TEST_POSTGRESQL");
    if (uri == nullptr)
        GTEST_SKIP() << "COBALT_TEST_POSTGRESQL is not set: the tests run on SQLite";

    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(uri), PQfinish);
    ASSERT_EQ(PQstatus(connection.get()), CONNECTION_OK) << PQerrorMessage(connection.get());
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexec(connection.get(), "SELECT 1, current_setting('listen_addresses')"), PQclear);
    ASSERT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQerrorMessage(connection.get());
    EXPECT_STREQ(PQgetvalue(result.get(), 0, 0), "1");
    // Clusters of other build folders and worktrees run beside it on the same machine.
    EXPECT_STREQ(PQgetvalue(result.get(), 0, 1), "");
}
} // namespace
} // namespace cobalt::backend
