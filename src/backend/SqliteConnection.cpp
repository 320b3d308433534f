#include "backend/SqliteConnection.h"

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

void SqliteStatement::BindText(int parameter, std::string_view text)
{
    // Copied, as the text may not outlive the statement's run.
    m_Statement.bind(parameter, std::string(text));
}

void SqliteStatement::BindBytes(int parameter, std::string_view bytes)
{
    m_Statement.bind(parameter, bytes.data(), static_cast<int>(bytes.size()));
}

std::string_view SqliteStatement::Bytes(int column) const
{
    const SQLite::Column value = m_Statement.getColumn(column);
    return {static_cast<const char*>(value.getBlob()), static_cast<size_t>(value.getBytes())};
}

SqliteConnection::SqliteConnection(const std::filesystem::path& folder, bool durable, Database::Role role)
    // Without SQLite's lock around each call: a connection is used by one thread at a time, and SyncCommits, which
    // may run beside the next user, syncs its own descriptor of the log without calling SQLite.
    : m_Connection(PrivateFile(folder / "cobalt.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, kBusyMilliseconds),
      m_Role(role), m_Durable(durable)
{
    try
    {
        if (!durable)
            m_Connection.exec("PRAGMA synchronous = OFF");
        else if (role == Database::Role::SyncedByCaller)
            m_Connection.exec("PRAGMA synchronous = NORMAL");
        else
            m_Connection.exec("PRAGMA synchronous = FULL");
        m_Connection.exec("PRAGMA foreign_keys = ON; PRAGMA cache_size = -16000");
        if (role == Database::Role::Reader)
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

SqliteConnection::~SqliteConnection()
{
    if (m_Log >= 0)
        close(m_Log);
}

Statement& SqliteConnection::Prepared(const char* sql)
{
    return m_Statements.try_emplace(sql, m_Connection, sql).first->second;
}

void SqliteConnection::Begin()
{
    Rows(Prepared(m_Role == Database::Role::Reader ? "BEGIN" : "BEGIN IMMEDIATE")).Next();
}

void SqliteConnection::SyncCommits()
{
    if (!m_Durable)
        return;

    // The log only grows or starts again from its head, and stays while this connection is open. Its folder entry is
    // put on the disk once, with the first sync.
    if (m_Log < 0)
    {
        const std::filesystem::path log = std::string(m_Connection.getFilename()) + "-wal";
        const int folder = open(log.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
        const bool folderSynced = folder >= 0 && fsync(folder) == 0;
        if (folder >= 0)
            close(folder);
        if (!folderSynced)
            throw std::system_error(errno, std::generic_category(), "cannot sync " + log.parent_path().string());
        m_Log = open(log.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_Log < 0)
            throw std::system_error(errno, std::generic_category(), "cannot open " + log.string());
    }
    if (fdatasync(m_Log) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot sync the log of the database");
}

void SqliteConnection::Migrate()
{
    Begin();
    try
    {
        const std::span<const char* const> steps = SchemaSteps();
        const auto version = static_cast<size_t>(m_Connection.execAndGet("PRAGMA user_version").getInt64());
        if (version > steps.size())
            throw std::runtime_error("it was written by a newer server");
        for (const char* step : steps.subspan(version))
            m_Connection.exec(step);
        m_Connection.exec(fmt::format("PRAGMA user_version = {}", steps.size()));
        m_Connection.exec("COMMIT");
    }
    catch (const std::exception&)
    {
        if (InTransaction())
            m_Connection.exec("ROLLBACK");
        throw;
    }
}
} // namespace cobalt::backend
