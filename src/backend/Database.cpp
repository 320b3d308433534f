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

Database::Database(const std::filesystem::path& folder, bool durable)
    : m_Connection(PrivateFile(folder / "cobalt.db"), SQLite::OPEN_READWRITE, kBusyMilliseconds)
{
    const FolderLock lock(folder);
    try
    {
        m_Connection.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        m_Connection.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA cache_size = -16000");
        Migrate();
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(fmt::format("cannot open {}: {}", m_Connection.getFilename(), error.what()));
    }
}

void Database::Migrate()
{
    SQLite::Transaction transaction = Begin();
    const std::span<const char* const> steps = SchemaSteps();
    const auto version = static_cast<size_t>(Integer("PRAGMA user_version").value());
    if (version > steps.size())
        throw std::runtime_error("it was written by a newer server");
    if (version == steps.size())
        return;

    for (const char* step : steps.subspan(version))
        m_Connection.exec(step);
    m_Connection.exec(fmt::format("PRAGMA user_version = {}", steps.size()));
    transaction.commit();
}
} // namespace cobalt::backend
