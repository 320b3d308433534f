#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>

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

private:
    SQLite::Statement& m_Statement;
};

/// The server's SQLite file, at the current schema. Each statement is prepared once. Several processes may share it.
class Database
{
public:
    /// Opens or makes cobalt.db in the folder. With `durable`, a commit returns only once it is on the disk.
    Database(const std::filesystem::path& folder, bool durable);

    /// Holds the write lock until it is committed; otherwise it rolls back.
    SQLite::Transaction Begin() { return SQLite::Transaction(m_Connection, SQLite::TransactionBehavior::IMMEDIATE); }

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
    template <class... Values>
    SQLite::Statement& Bound(Sql sql, const Values&... values)
    {
        SQLite::Statement& statement = m_Statements.try_emplace(sql.text, m_Connection, sql.text).first->second;
        [[maybe_unused]] int parameter = 0;
        (statement.bind(++parameter, values), ...);
        return statement;
    }

    void Migrate();

    SQLite::Database m_Connection;
    std::unordered_map<const char*, SQLite::Statement> m_Statements;
};
} // namespace cobalt::backend
