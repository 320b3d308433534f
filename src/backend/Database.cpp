#include "backend/Database.h"

#include "backend/PostgresConnection.h"
#include "backend/SqliteConnection.h"

namespace cobalt::backend
{
Transaction::Transaction(Database& database) : m_Database(database), m_Outermost(!database.InTransaction())
{
    if (m_Outermost)
        m_Database.m_Connection->Begin();
    else
        m_Database.Execute("SAVEPOINT step");
}

Transaction::~Transaction()
{
    // After a failure of the disk the engine may have rolled back already, and then there is nothing left to undo.
    if (!m_Open || !m_Database.InTransaction())
        return;
    try
    {
        if (m_Outermost)
            m_Database.Execute("ROLLBACK");
        else
        {
            m_Database.Execute("ROLLBACK TO step");
            m_Database.Execute("RELEASE step");
        }
    }
    catch (const std::exception&)
    {
        // The outermost transaction, which the engine will roll back in its turn, is all that can be left open.
    }
}

void Transaction::Commit()
{
    if (m_Outermost)
        m_Database.Execute("COMMIT");
    else
        m_Database.Execute("RELEASE step");
    m_Open = false;
}

Database::Database(const std::filesystem::path& folder, bool durable, Role role)
    : Database(std::make_unique<SqliteConnection>(folder, durable, role))
{
}

namespace
{
std::unique_ptr<Connection> Open(const std::filesystem::path& folder, const std::string& database, bool durable,
                                 Database::Role role)
{
    if (database.empty())
        return std::make_unique<SqliteConnection>(folder, durable, role);
    if (PostgresConnection::Names(database))
        return std::make_unique<PostgresConnection>(database, durable, role);
    throw std::runtime_error("the database must be a postgresql:// URI");
}
} // namespace

Database::Database(const std::filesystem::path& folder, const std::string& database, bool durable, Role role)
    : Database(Open(folder, database, durable, role))
{
}

Database::Database(std::unique_ptr<Connection> connection) : m_Connection(std::move(connection)) {}

Database::~Database() = default;
} // namespace cobalt::backend
