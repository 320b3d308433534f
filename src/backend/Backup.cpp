#include "backend/Backup.h"

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace cobalt::backend
{
namespace
{
constexpr int kBusyMilliseconds = 5000;

void Sync(const std::filesystem::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    if (file >= 0)
        close(file);
    if (!synced)
        throw std::system_error(errno, std::generic_category(), "cannot sync " + path.string());
}
} // namespace

void BackUp(const std::filesystem::path& dataFolder, const std::filesystem::path& file)
{
    const std::filesystem::path database = dataFolder / "cobalt.db";
    const std::filesystem::path draft = file.string() + ".partial";
    try
    {
        // Opened as the server's readers are, but never created: a missing database is an error.
        SQLite::Database source(database, SQLite::OPEN_READWRITE, kBusyMilliseconds);
        source.exec("PRAGMA query_only = ON");

        std::filesystem::remove(draft);
        const int made = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (made < 0)
            throw std::system_error(errno, std::generic_category(), "cannot create " + draft.string());
        close(made);

        SQLite::Database copy(draft, SQLite::OPEN_READWRITE, kBusyMilliseconds);
        sqlite3_backup* backup = sqlite3_backup_init(copy.getHandle(), "main", source.getHandle(), "main");
        if (!backup)
            throw std::runtime_error(sqlite3_errmsg(copy.getHandle()));

        // Every page in one step, which reads them all in one transaction: the writers go on meanwhile, and a copy in
        // several steps would start again each time one of them committed between two.
        int result = SQLITE_OK;
        while ((result = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || result == SQLITE_LOCKED)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sqlite3_backup_finish(backup);
        if (result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errstr(result));
    }
    catch (const std::exception& error)
    {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error(
            fmt::format("cannot back up {} to {}: {}", database.string(), file.string(), error.what()));
    }
    Sync(draft);
    std::filesystem::rename(draft, file);
    Sync(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
}
} // namespace cobalt::backend
