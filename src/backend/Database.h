#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "backend/StoredState.h"

namespace cobalt::backend
{
/// SQL written in the source. It cannot be made from a run-time text, so values can only travel as parameters.
struct Sql
{
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One prepared statement of a storage engine: its parameters from 1, its result's columns from 0.
class Statement
{
public:
    virtual ~Statement() = default;

    virtual void BindNull(int parameter) = 0;
    virtual void Bind(int parameter, int64_t value) = 0;
    virtual void Bind(int parameter, double value) = 0;
    virtual void BindText(int parameter, std::string_view text) = 0;
    virtual void BindBytes(int parameter, std::string_view bytes) = 0;

    /// Runs the statement to its next row; false once there is none.
    virtual bool Step() = 0;
    /// Makes it ready to run again, whatever became of the last run.
    virtual void Reset() noexcept = 0;

    virtual int64_t Integer(int column) const = 0;
    virtual double Real(int column) const = 0;
    /// Empty for null.
    virtual std::string Text(int column) const = 0;
    virtual bool IsInteger(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
    /// Whether the value is bytes rather than text, and the bytes of either.
    virtual bool IsBytes(int column) const = 0;
    virtual std::string_view Bytes(int column) const = 0;
};

/// One connection of a storage engine to the server's database, at the current schema, used by one thread at a time.
class Connection
{
public:
    virtual ~Connection() = default;

    /// The statement of the SQL, prepared at its first use and kept for the connection's life.
    virtual Statement& Prepared(const char* sql) = 0;
    /// The number of rows that the last statement changed.
    virtual int Changes() = 0;
    virtual bool InTransaction() = 0;
    /// Begins the outermost transaction: a writer's holds the write lock until it ends, a reader's holds its view.
    virtual void Begin() = 0;
    /// May run while another thread uses the connection, the one exception to the rule of one thread at a time.
    virtual void SyncCommits() = 0;
    /// Whether each statement is a round trip to a server of the engine's own, so that a walk of many statements is
    /// better run there, by a function of the schema, in one.
    virtual bool IsRemote() const { return false; }
};

/// The result of a query, walked with `Next`. The same SQL must not run again while this lives.
class Rows
{
public:
    explicit Rows(Statement& statement) : m_Statement(statement) {}
    ~Rows() { m_Statement.Reset(); }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool Next() { return m_Statement.Step(); }
    int64_t Integer(int column) const { return m_Statement.Integer(column); }
    double Real(int column) const { return m_Statement.Real(column); }
    std::string Text(int column) const { return m_Statement.Text(column); }
    bool IsInteger(int column) const { return m_Statement.IsInteger(column); }
    bool IsNull(int column) const { return m_Statement.IsNull(column); }

    /// A save's state, as StoredState keeps it or as plain text from before.
    std::string State(int column) const
    {
        return StoredState::Text(m_Statement.Bytes(column), m_Statement.IsBytes(column));
    }

private:
    Statement& m_Statement;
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

/// One connection to the server's database, at the current schema. Each statement is prepared once. Several
/// connections, in this process or others, may share the database; each is used by one thread at a time. The commands
/// speak to it alone, whatever engine keeps the data.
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

    /// Opens or makes the SQLite file cobalt.db in the folder.
    Database(const std::filesystem::path& folder, bool durable, Role role = Role::Writer);
    /// Opens the database that `database` names as ServerOptions::database does: a PostgreSQL URI, or empty for the
    /// SQLite file in the folder.
    Database(const std::filesystem::path& folder, const std::string& database, bool durable, Role role = Role::Writer);
    explicit Database(std::unique_ptr<Connection> connection);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// A writer's outermost transaction holds the write lock until it ends; a reader's holds its view.
    Transaction Begin() { return Transaction(*this); }

    /// Puts every commit made so far on the disk, whichever connection made it. Throws when the disk fails.
    void SyncCommits() { m_Connection->SyncCommits(); }

    /// Whether a transaction is open, which the engine may have ended by itself on a failure of the disk.
    bool InTransaction() { return m_Connection->InTransaction(); }

    /// See Connection::IsRemote.
    bool IsRemote() const { return m_Connection->IsRemote(); }

    template <class... Values>
    Rows Query(Sql sql, const Values&... values)
    {
        Statement& statement = m_Connection->Prepared(sql.text);
        [[maybe_unused]] int parameter = 0;
        (Bind(statement, ++parameter, values), ...);
        return Rows(statement);
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Execute(Sql sql, const Values&... values)
    {
        Query(sql, values...).Next();
        return m_Connection->Changes();
    }

    /// The statement of the SQL, for a caller that binds and steps it by itself, as a copy of whole tables does.
    Statement& Prepared(Sql sql) { return m_Connection->Prepared(sql.text); }

    /// The first column of the first row, if there is a row.
    template <class... Values>
    std::optional<int64_t> Integer(Sql sql, const Values&... values)
    {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

private:
    friend class Transaction;

    template <class Value>
    requires std::integral<Value>
    static void Bind(Statement& statement, int parameter, Value value)
    {
        statement.Bind(parameter, static_cast<int64_t>(value));
    }

    template <class Value>
    requires std::floating_point<Value>
    static void Bind(Statement& statement, int parameter, Value value)
    {
        statement.Bind(parameter, static_cast<double>(value));
    }

    static void Bind(Statement& statement, int parameter, std::string_view text)
    {
        statement.BindText(parameter, text);
    }

    static void Bind(Statement& statement, int parameter, const StoredState& state)
    {
        statement.BindBytes(parameter, state.bytes);
    }

    /// Null when it holds nothing.
    template <class Value>
    static void Bind(Statement& statement, int parameter, const std::optional<Value>& value)
    {
        if (value)
            Bind(statement, parameter, *value);
        else
            statement.BindNull(parameter);
    }

    /// Whichever the variant holds.
    template <class... Alternatives>
    static void Bind(Statement& statement, int parameter, const std::variant<Alternatives...>& value)
    {
        std::visit([&](const auto& held) { Bind(statement, parameter, held); }, value);
    }

    std::unique_ptr<Connection> m_Connection;
};
} // namespace cobalt::backend
