#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "backend/StoredState.h"

namespace cobalt::backend
{
/// SQL written in the source. It cannot be made from a run-time text, so values can only travel as parameters.
struct Sql
{
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// The result of a query, walked with `Next`. The same SQL must not run again while this lives.
class Rows
{
public:
    explicit Rows(SQLite::Statement& statement) : m_Statement(statement) {}
    ~Rows() { m_Statement.tryReset(); }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool Next() { return m_Statement.executeStep(); }
    int64_t Integer(int column) const { return m_Statement.getColumn(column).getInt64(); }
    double Real(int column) const { return m_Statement.getColumn(column).getDouble(); }
    std::string Text(int column) const { return m_Statement.getColumn(column).getString(); }
    bool IsInteger(int column) const { return m_Statement.getColumn(column).isInteger(); }

    /// A save's state, as StoredState keeps it or as plain text from before.
    std::string State(int column) const
    {
        const SQLite::Column value = m_Statement.getColumn(column);
        const bool compressed = value.isBlob();
        const auto* const bytes = static_cast<const char*>(value.getBlob());
        return StoredState::Text({bytes, static_cast<size_t>(value.getBytes())}, compressed);
    }

private:
    SQLite::Statement& m_Statement;
};

class Database;

/// Rolls back unless committed. The outermost one is the connection's transaction; one within it is a savepoint, whose
/// commit keeps its changes for the outer one to commit or drop.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_Database;
    bool m_Outermost;
    bool m_Open = true;
};

/// One connection to the server's SQLite file, at the current schema. Each statement is prepared once. Several
/// connections, in this process or others, may share the file; each is used by one thread at a time.
class Database
{
public:
    enum class Role
    {
        /// Migrates the schema and may write. With `durable`, a commit returns only once it is on the disk.
        Writer,
        /// The same, but with `durable` a commit is only written, and is on the disk once SyncCommits returns. Other
        /// commits may follow it meanwhile, and nothing is lost if the process dies before then: only the machine.
        SyncedByCaller,
        /// Never writes, and sees the last commit made before its transaction began, whatever a writer does meanwhile.
        Reader
    };

    /// Opens or makes cobalt.db in the folder.
    Database(const std::filesystem::path& folder, bool durable, Role role = Role::Writer);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// A writer's outermost transaction holds the write lock until it ends; a reader's holds its view.
    Transaction Begin() { return Transaction(*this); }

    /// Puts every commit made so far on the disk, whichever connection made it. Throws when the disk fails.
    void SyncCommits();

    /// Whether a transaction is open, which SQLite may have ended by itself on a failure of the disk.
    bool InTransaction() { return sqlite3_get_autocommit(m_Connection.getHandle()) == 0; }

    template <class... Values>
    Rows Query(Sql sql, const Values&... values)
    {
        return Rows(Bound(sql, values...));
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Execute(Sql sql, const Values&... values)
    {
        Query(sql, values...).Next();
        return m_Connection.getChanges();
    }

    /// The first column of the first row, if there is a row.
    template <class... Values>
    std::optional<int64_t> Integer(Sql sql, const Values&... values)
    {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

private:
    friend class Transaction;

    template <class... Values>
    SQLite::Statement& Bound(Sql sql, const Values&... values)
    {
        SQLite::Statement& statement = m_Statements.try_emplace(sql.text, m_Connection, sql.text).first->second;
        [[maybe_unused]] int parameter = 0;
        (Bind(statement, ++parameter, values), ...);
        return statement;
    }

    template <class Value>
    static void Bind(SQLite::Statement& statement, int parameter, const Value& value)
    {
        statement.bind(parameter, value);
    }

    static void Bind(SQLite::Statement& statement, int parameter, const StoredState& state)
    {
        statement.bind(parameter, state.bytes.data(), static_cast<int>(state.bytes.size()));
    }

    /// NULL when it holds nothing.
    template <class Value>
    static void Bind(SQLite::Statement& statement, int parameter, const std::optional<Value>& value)
    {
        if (value)
            Bind(statement, parameter, *value);
        else
            statement.bind(parameter);
    }

    /// Whichever the variant holds.
    template <class... Alternatives>
    static void Bind(SQLite::Statement& statement, int parameter, const std::variant<Alternatives...>& value)
    {
        std::visit([&](const auto& held) { statement.bind(parameter, held); }, value);
    }

    void Migrate();

    SQLite::Database m_Connection;
    Role m_Role;
    bool m_Durable;
    int m_Log = -1;
    std::unordered_map<const char*, SQLite::Statement> m_Statements;
};
} // namespace cobalt::backend
