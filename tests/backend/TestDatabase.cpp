/*
 * Gives a test its own PostgreSQL database when the environment names a cluster: the constructor
 * creates it, Uri and With hand its address on, and the destructor drops it. Without a cluster
 * both strings stay empty, which leaves the server on SQLite.
 */
#include "backend/TestDatabase.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <unistd.h>

namespace cobalt::backend
{
namespace
{
const char* Cluster()
{
    const char* uri = std::getenv("COBALT_TEST_POSTGRESQL");
    return uri && *uri ? uri : nullptr;
}

/// The URI with another database in its path.
std::string WithDatabase(std::string_view uri, std::string_view name)
{
    const size_t scheme = uri.find("://");
    if (scheme == std::string_view::npos)
        throw std::invalid_argument("COBALT_TEST_POSTGRESQL must be a postgresql:// URI");
    // Searching from behind the "://" keeps its slashes from passing for the path. In a URI that
    // ends in /postgres?host=DIR, the new name replaces postgres and ?host=DIR is kept.
    const size_t path = uri.find_first_of("/?", scheme + 3);
    const size_t query = path == std::string_view::npos ? std::string_view::npos : uri.find('?', path);
    const std::string_view rest = query == std::string_view::npos ? "" : uri.substr(query);
    return fmt::format("{}/{}{}", uri.substr(0, path == std::string_view::npos ? uri.size() : path), name, rest);
}

/// Runs one statement on the cluster's own database, outside any transaction, as CREATE and DROP DATABASE need.
void OnCluster(const std::string& sql)
{
    PGconn* connection = PQconnectdb(Cluster());
    PGresult* result = PQstatus(connection) == CONNECTION_OK ? PQexec(connection, sql.c_str()) : nullptr;
    const bool done = result && PQresultStatus(result) == PGRES_COMMAND_OK;
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    const std::string error = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!done)
        throw std::runtime_error(fmt::format("{}: {}", sql, error));
}
} // namespace

bool TestDatabase::OnPostgres()
{
    return Cluster() != nullptr;
}

TestDatabase::TestDatabase()
{
    if (!Cluster())
        return;
    // The process id keeps apart test programs that run at once, the counter the databases within
    // one program.
    static std::atomic<int> made = 0;
    m_Name = fmt::format("cobalt_test_{}_{}", getpid(), ++made);
    OnCluster(fmt::format("CREATE DATABASE {}", m_Name));
    m_Uri = WithDatabase(Cluster(), m_Name);
}

std::vector<std::string> TestDatabase::With(std::vector<std::string> options) const
{
    if (!m_Uri.empty())
    {
        options.emplace_back("--database");
        options.push_back(m_Uri);
    }
    return options;
}

TestDatabase::~TestDatabase()
{
    if (m_Name.empty())
        return;
    // An exception that left the destructor would end the test program, so a failed drop is only
    // printed.
    try
    {
        // FORCE ends sessions still open on the database, which would otherwise block the drop.
        OnCluster(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", m_Name));
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
    }
}
} // namespace cobalt::backend
