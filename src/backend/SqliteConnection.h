/*
 * Puts SQLite behind the backend's Statement and Connection interfaces. Prepared hands out
 * statements that the connection owns and uses again, and values pass through them by number,
 * parameters counted from 1 and columns from 0. Begin opens a transaction, and SyncCommits puts
 * the log on the disk through a descriptor of its own.
 */
#pragma once

#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "backend/Database.h"

namespace cobalt::backend
{
class SqliteStatement final : public Statement
{
public:
    SqliteStatement(SQLite::Database& connection, const char* sql) : m_Statement(connection, sql) {}

    void BindNull(int parameter) override { m_Statement.bind(parameter); }
    void Bind(int parameter, int64_t value) override { m_Statement.bind(parameter, value); }
    void Bind(int parameter, double value) override { m_Statement.bind(parameter, value); }
    void BindText(int parameter, std::string_view text) override;
    void BindBytes(int parameter, std::string_view bytes) override;

    bool Step() override { return m_Statement.executeStep(); }
    void Reset() noexcept override { m_Statement.tryReset(); }

    int64_t Integer(int column) const override { return m_Statement.getColumn(column).getInt64(); }
    double Real(int column) const override { return m_Statement.getColumn(column).getDouble(); }
    std::string Text(int column) const override { return m_Statement.getColumn(column).getString(); }
    bool IsInteger(int column) const override { return m_Statement.getColumn(column).isInteger(); }
    bool IsNull(int column) const override { return m_Statement.getColumn(column).isNull(); }
    bool IsBytes(int column) const override { return m_Statement.getColumn(column).isBlob(); }
    // The view points into SQLite's memory and holds only until the statement steps again or is
    // reset.
    std::string_view Bytes(int column) const override;

private:
    SQLite::Statement m_Statement;
};

/// A connection to the server's SQLite file, cobalt.db in the data folder, which it makes and migrates as a writer.
class SqliteConnection final : public Connection
{
public:
    SqliteConnection(const std::filesystem::path& folder, bool durable, Database::Role role);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    Statement& Prepared(const char* sql) override;
    int Changes() override { return m_Connection.getChanges(); }
    // SQLite may roll back by itself after some errors, so its own autocommit flag is asked;
    // Migrate needs that before its ROLLBACK.
    bool InTransaction() override { return sqlite3_get_autocommit(m_Connection.getHandle()) == 0; }
    void Begin() override;
    void SyncCommits() override;

private:
    void Migrate();

    SQLite::Database m_Connection;
    Database::Role m_Role;
    bool m_Durable;
    // Stays -1 until the first SyncCommits of a durable connection opens the log.
    int m_Log = -1;
    // Keyed by the address of the SQL, not its characters, so each text must keep its address and
    // content while the connection lives. Declared after m_Connection, so that the statements are
    // finalized before it closes.
    std::unordered_map<const char*, SqliteStatement> m_Statements;
};
} // namespace cobalt::backend
