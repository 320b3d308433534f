#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <libpq-fe.h>

#include "backend/Database.h"

namespace cobalt::backend
{
class PostgresConnection;

/// The SQL with its `?` and `?N` placeholders written as `$N`, and the number of parameters that it takes.
struct NumberedSql
{
    std::string text;
    int parameters = 0;
};
NumberedSql NumberPlaceholders(std::string_view sql);

/// A value bound as PostgreSQL reads a parameter: text for all but bytes. A double keeps a decimal point, so that it
/// reads back as a double from a `numeric` column, and is written with the fewest digits that give it back exactly.
std::string ParameterText(double value);

/// A statement prepared on the server, once for each connection to it. Its values go as text, bytes as they are; its
/// results come back as text and are read as the SQLite engine would give them.
class PostgresStatement final : public Statement
{
public:
    PostgresStatement(PostgresConnection& connection, std::string name, const char* sql);

    void BindNull(int parameter) override;
    void Bind(int parameter, int64_t value) override;
    void Bind(int parameter, double value) override;
    void BindText(int parameter, std::string_view text) override;
    void BindBytes(int parameter, std::string_view bytes) override;

    bool Step() override;
    void Reset() noexcept override;

    int64_t Integer(int column) const override;
    double Real(int column) const override;
    std::string Text(int column) const override;
    bool IsInteger(int column) const override;
    bool IsNull(int column) const override;
    bool IsBytes(int column) const override;
    std::string_view Bytes(int column) const override;

private:
    friend class PostgresConnection;

    struct ResultDeleter
    {
        void operator()(PGresult* result) const { PQclear(result); }
    };

    void Set(int parameter, std::optional<std::string> value, bool bytes);
    std::string_view Value(int column) const;

    PostgresConnection& m_Connection;
    std::string m_Name;
    NumberedSql m_Sql;
    /// The connection's life in which it was prepared: none yet, or one before the connection was made again.
    uint64_t m_PreparedIn = 0;

    std::vector<std::optional<std::string>> m_Values;
    std::vector<int> m_Formats;

    std::unique_ptr<PGresult, ResultDeleter> m_Result;
    int m_Row = -1;
    mutable std::string m_Bytes;
};

/// A connection to a PostgreSQL database through a libpq connection string or URI. A writer makes and migrates the
/// schema, and each writer's transaction holds one advisory lock over the database from its first statement, so that
/// the writers of every server run one after another as SQLite's do; a commit returns once it is durable, so there
/// is nothing left for SyncCommits. A reader's transaction is a repeatable read, which sees one commit throughout. A
/// connection that was lost is made again as the next transaction begins.
class PostgresConnection final : public Connection
{
public:
    PostgresConnection(std::string target, bool durable, Database::Role role);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    Statement& Prepared(const char* sql) override;
    int Changes() override { return m_Changes; }
    bool InTransaction() override;
    void Begin() override;
    void SyncCommits() override {}
    bool IsRemote() const override { return true; }

    /// Whether the text is a URI or connection string that names a PostgreSQL database rather than a folder.
    static bool Names(std::string_view target);

private:
    friend class PostgresStatement;

    /// Runs the statement with its values; throws on an error, as the SQLite engine does.
    PGresult* Run(PostgresStatement& statement);
    /// Runs plain SQL of one or more statements, which take no parameters.
    void RunScript(const char* sql);
    PGresult* Checked(PGresult* result, const char* sql);

    void Connect();
    void Migrate();

    std::string m_Target;
    bool m_Durable;
    Database::Role m_Role;
    PGconn* m_Connection = nullptr;
    /// Counts the connections made, so that statements prepared on a lost one are prepared again.
    uint64_t m_Life = 0;
    int m_Changes = 0;
    std::unordered_map<const char*, PostgresStatement> m_Statements;
};
} // namespace cobalt::backend
