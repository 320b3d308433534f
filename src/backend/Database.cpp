#include "backend/Database.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "backend/Schema.h"

namespace cobalt::backend
{
namespace
{
constexpr int kBusyMilliseconds = 5000;

/// Makes the file owner-only before SQLite would make it readable to all. Its journals inherit that.
std::string PrivateFile(const std::filesystem::path& path)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        close(file);
    else if (errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "cannot create " + path.string());
    return path;
}

/// Lets servers that start together set up one after the other: SQLite does not wait when it switches to WAL.
class FolderLock
{
public:
    explicit FolderLock(const std::filesystem::path& folder) : m_Folder(open(folder.c_str(), O_RDONLY | O_CLOEXEC))
    {
        flock(m_Folder, LOCK_EX);
    }
    ~FolderLock() { close(m_Folder); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Folder;
};
} // namespace

Transaction::Transaction(Database& database) : m_Database(database), m_Outermost(!database.InTransaction())
{
    if (!m_Outermost)
        m_Database.Execute("SAVEPOINT step");
    else if (m_Database.m_Role == Database::Role::Reader)
        m_Database.Execute("BEGIN");
    else
        m_Database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // After a failure of the disk SQLite may have rolled back already, and then there is nothing left to undo.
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
        // The outermost transaction, which SQLite will roll back in its turn, is all that can be left open.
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
    : m_Connection(PrivateFile(folder / "cobalt.db"), SQLite::OPEN_READWRITE, kBusyMilliseconds), m_Role(role)
{
    try
    {
        m_Connection.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        m_Connection.exec("PRAGMA foreign_keys = ON; PRAGMA cache_size = -16000");
        if (role == Role::Reader)
        {
            m_Connection.exec("PRAGMA query_only = ON");
            return;
        }
        const FolderLock lock(folder);
        m_Connection.exec("PRAGMA journal_mode = WAL");
        Migrate();
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(fmt::format("cannot open {}: {}", m_Connection.getFilename(), error.what()));
    }
}

void Database::Migrate()
{
    Transaction transaction = Begin();
    const std::span<const char* const> steps = SchemaSteps();
    const auto version = static_cast<size_t>(Integer("PRAGMA user_version").value());
    if (version > steps.size())
        throw std::runtime_error("it was written by a newer server");
    if (version == steps.size())
        return;

    for (const char* step : steps.subspan(version))
        m_Connection.exec(step);
    m_Connection.exec(fmt::format("PRAGMA user_version = {}", steps.size()));
    transaction.Commit();
}
} // namespace cobalt::backend
