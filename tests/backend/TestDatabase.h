#pragma once

#include <string>
#include <vector>

namespace cobalt::backend
{
/// The database of one test: with COBALT_TEST_POSTGRESQL naming a PostgreSQL cluster (a libpq URI of a database on it,
/// such as postgresql:///postgres?host=DIR&user=postgres), a fresh database on that cluster, dropped at the end;
/// otherwise nothing, for the SQLite file in the server's folder.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// Whether the tests run on PostgreSQL.
    static bool OnPostgres();

    /// As ServerOptions::database takes it: empty for SQLite.
    const std::string& Uri() const { return m_Uri; }

    /// The options of cobalt-server that choose it, appended to the others.
    std::vector<std::string> With(std::vector<std::string> options) const;

private:
    std::string m_Name;
    std::string m_Uri;
};
} // namespace cobalt::backend
