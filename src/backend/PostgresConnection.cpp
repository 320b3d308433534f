/*
 * Runs the server's SQL, written with SQLite's placeholders, on PostgreSQL through libpq. A
 * PostgresStatement collects its values as text or raw bytes, and its first Step hands them to
 * PostgresConnection::Run, which prepares the statement when the current session does not know it
 * yet and brings back the whole result. Later steps only move through that result, and the column
 * readers parse its text. Begin opens a transaction and, for writers, takes the one lock that all
 * writers share; it is also the place where a lost connection is replaced. Each result from the
 * server passes through Checked, which turns failures into exceptions.
 */
#include "backend/PostgresConnection.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/Schema.h"

namespace cobalt::backend
{
namespace
{
/// Held by every writing transaction, of every server on the database: the key of its one write lock.
constexpr int64_t kWriteLock = 0x436f'6261'6c74'4442;

// Type ids from the server's catalog, which never change.
constexpr Oid kBool = 16;
constexpr Oid kBytes = 17;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kNumeric = 1700;

/// The server's words for a failure, without the SQL or the connection's settings.
std::string ErrorOf(const PGresult* result, PGconn* connection)
{
    // The primary message leaves out the detail, hint and context fields. Without a result, as
    // after a failed connect, the connection's own message serves, whose closing newline the loop
    // below removes.
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = primary ? primary : PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message.empty() ? "the database did not answer" : message;
}

// Tells "12" and "-12" from "12.0" and "NaN"; a lone "-" is no number either.
bool IsWholeNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    throw std::runtime_error("the database sent bytes that are not hex");
}

// Takes the place of libpq's own receiver, which prints to stderr, for example whenever CREATE
// TABLE IF NOT EXISTS finds its table there.
void DropNotice(void*, const PGresult*) {}
} // namespace

// Rewrites ?, ?1 and the like to PostgreSQL's $1, and counts the parameters. "a = ? AND b = ?1 AND
// c = ?" becomes "a = $1 AND b = $1 AND c = $2", with two parameters. Question marks in quotes and
// in line comments are left alone.
NumberedSql NumberPlaceholders(std::string_view sql)
{
    NumberedSql numbered;
    numbered.text.reserve(sql.size() + 8);
    for (size_t i = 0; i < sql.size(); ++i)
    {
        const char c = sql[i];
        if (c == '\'' || c == '"')
        {
            // A quoted text or name, in which a doubled quote is the quote itself.
            const size_t end = sql.find(c, i + 1);
            // A doubled quote needs no case of its own: 'it''s' is copied as two quoted pieces
            // that touch. A quote that is never closed takes the rest of the text.
            const size_t last = end == std::string_view::npos ? sql.size() - 1 : end;
            numbered.text.append(sql.substr(i, last - i + 1));
            i = last;
        }
        else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-')
        {
            const size_t end = sql.find('\n', i);
            const size_t last = end == std::string_view::npos ? sql.size() - 1 : end;
            numbered.text.append(sql.substr(i, last - i + 1));
            i = last;
        }
        else if (c == '?')
        {
            // A bare ? takes the number after the highest so far, as in SQLite.
            size_t digits = i + 1;
            while (digits < sql.size() && sql[digits] >= '0' && sql[digits] <= '9')
                ++digits;
            // The number for a bare ?; from_chars replaces it when digits follow.
            int number = numbered.parameters + 1;
            if (digits > i + 1)
                std::from_chars(sql.data() + i + 1, sql.data() + digits, number);
            numbered.parameters = std::max(numbered.parameters, number);
            numbered.text += fmt::format("${}", number);
            // The loop's own ++i then steps past the last digit.
            i = digits - 1;
        }
        else
            numbered.text += c;
    }
    return numbered;
}

// Writes a double so that it can be told from an integer when it is read back from a NUMERIC
// column: 3 becomes "3.0", which IsInteger refuses, while the integer 3 is sent as "3". The fixed
// format keeps exponents out, and the names for NaN and the infinities are ones that Real can
// parse.
std::string ParameterText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 400> digits; // Room for any double.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    std::string text(digits.data(), written.ptr);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

// Nothing goes to the server here; Run prepares the statement when it is first stepped. A
// parameter that is never bound is sent as null.
PostgresStatement::PostgresStatement(PostgresConnection& connection, std::string name, const char* sql)
    : m_Connection(connection), m_Name(std::move(name)), m_Sql(NumberPlaceholders(sql)),
      m_Values(static_cast<size_t>(m_Sql.parameters)), m_Formats(static_cast<size_t>(m_Sql.parameters), 0)
{
}

// Parameters count from 1, as in SQLite. Format 1 tells libpq that the value is binary, so bytes
// travel raw and need no escaping; everything else goes as text, and the server turns it into the
// parameter's type.
void PostgresStatement::Set(int parameter, std::optional<std::string> value, bool bytes)
{
    if (parameter < 1 || parameter > m_Sql.parameters)
        throw std::out_of_range(fmt::format("the statement has no parameter {}", parameter));
    m_Values[static_cast<size_t>(parameter - 1)] = std::move(value);
    m_Formats[static_cast<size_t>(parameter - 1)] = bytes ? 1 : 0;
}

void PostgresStatement::BindNull(int parameter)
{
    Set(parameter, std::nullopt, false);
}

void PostgresStatement::Bind(int parameter, int64_t value)
{
    Set(parameter, std::to_string(value), false);
}

void PostgresStatement::Bind(int parameter, double value)
{
    Set(parameter, ParameterText(value), false);
}

void PostgresStatement::BindText(int parameter, std::string_view text)
{
    Set(parameter, std::string(text), false);
}

void PostgresStatement::BindBytes(int parameter, std::string_view bytes)
{
    Set(parameter, std::string(bytes), true);
}

// The first call runs the statement, the later ones move on by a row. With two rows it returns
// true, true, false, and then stays false: the statement does not run again until Reset. An INSERT
// without RETURNING has no rows, so it returns false although it did its work.
bool PostgresStatement::Step()
{
    if (!m_Result)
    {
        m_Result.reset(m_Connection.Run(*this));
        m_Row = 0;
    }
    else if (m_Row < PQntuples(m_Result.get()))
        ++m_Row;
    return m_Row < PQntuples(m_Result.get());
}

// Drops the result but keeps the bound values, so a statement stepped again without new ones
// repeats the old ones. Views from Value end here.
void PostgresStatement::Reset() noexcept
{
    m_Result.reset();
    m_Row = -1;
}

// The one place that checks row and column, on which the other readers rely. The view points into
// the result and lasts no longer than it.
std::string_view PostgresStatement::Value(int column) const
{
    if (!m_Result || m_Row < 0 || m_Row >= PQntuples(m_Result.get()) || column < 0 ||
        column >= PQnfields(m_Result.get()))
        throw std::out_of_range(fmt::format("the statement has no column {} here", column));
    return {PQgetvalue(m_Result.get(), m_Row, column), static_cast<size_t>(PQgetlength(m_Result.get(), m_Row, column))};
}

int64_t PostgresStatement::Integer(int column) const
{
    const std::string_view text = Value(column);
    if (IsNull(column))
        return 0;
    if (PQftype(m_Result.get(), column) == kBool)
        return text == "t" ? 1 : 0;
    int64_t whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    // Both conditions matter: for "12.5" from_chars succeeds with 12 but stops at the point, and
    // the text goes on to Real.
    if (error == std::errc() && end == text.data() + text.size())
        return whole;
    // A real, which SQLite too cuts to its whole part.
    return static_cast<int64_t>(Real(column));
}

double PostgresStatement::Real(int column) const
{
    const std::string_view text = Value(column);
    if (IsNull(column))
        return 0;
    double real = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("the database sent {} for a number", text));
    return real;
}

std::string PostgresStatement::Text(int column) const
{
    return IsNull(column) ? std::string() : std::string(Value(column));
}

bool PostgresStatement::IsInteger(int column) const
{
    if (IsNull(column))
        return false;
    switch (PQftype(m_Result.get(), column))
    {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8:
        return true;
    // Such a column can hold integers and doubles side by side, so the type alone does not tell
    // and the text decides.
    case kNumeric:
        // A double was stored with its decimal point, a whole number without.
        return IsWholeNumber(Value(column));
    default:
        return false;
    }
}

bool PostgresStatement::IsNull(int column) const
{
    // Called only for its check: a row or column out of range throws here instead of passing for a
    // null.
    Value(column);
    return PQgetisnull(m_Result.get(), m_Row, column) != 0;
}

bool PostgresStatement::IsBytes(int column) const
{
    return !IsNull(column) && PQftype(m_Result.get(), column) == kBytes;
}

// Text and null columns give a view into the result. Bytes are decoded into a buffer that belongs
// to the statement, so the next such call on the same statement overwrites what an earlier view
// shows.
std::string_view PostgresStatement::Bytes(int column) const
{
    const std::string_view text = Value(column);
    if (!IsBytes(column))
        return text;
    // Bytes come as text in hex, after "\x".
    if (!text.starts_with("\\x") || text.size() % 2 != 0)
        throw std::runtime_error("the database sent bytes in a form other than hex");
    // "\x4142" has six characters, which makes two bytes: 4 * 16 + 1 = 65 and 4 * 16 + 2 = 66, or
    // "AB".
    m_Bytes.resize((text.size() - 2) / 2);
    for (size_t i = 0; i < m_Bytes.size(); ++i)
        m_Bytes[i] = static_cast<char>(HexDigit(text[2 + 2 * i]) * 16 + HexDigit(text[3 + 2 * i]));
    return m_Bytes;
}

PostgresConnection::PostgresConnection(std::string target, bool durable, Database::Role role)
    : m_Target(std::move(target)), m_Durable(durable), m_Role(role)
{
    try
    {
        Connect();
        // A reader's session is read-only, so it cannot set up the schema and has to find it in
        // place.
        if (role != Database::Role::Reader)
            Migrate();
    }
    catch (...)
    {
        // The destructor does not run for a connection that was never made: libpq's own connection would stay.
        m_Statements.clear();
        PQfinish(m_Connection);
        throw;
    }
}

PostgresConnection::~PostgresConnection()
{
    m_Statements.clear();
    PQfinish(m_Connection);
}

bool PostgresConnection::Names(std::string_view target)
{
    return target.starts_with("postgresql://") || target.starts_with("postgres://");
}

void PostgresConnection::Connect()
{
    // PQreset opens a new session with the same settings in the same PGconn, so the pointer stays
    // valid.
    if (m_Connection)
        PQreset(m_Connection);
    else
        m_Connection = PQconnectdb(m_Target.c_str());
    // libpq's own words name the server and the user, never the password.
    if (PQstatus(m_Connection) != CONNECTION_OK)
        throw std::runtime_error(fmt::format("cannot connect to the database: {}", ErrorOf(nullptr, m_Connection)));
    // A new session knows none of the statements prepared in the last one. Raising the count makes
    // Run prepare each again when it is next used.
    ++m_Life;
    PQsetNoticeReceiver(m_Connection, DropNotice, nullptr);
    // Settings belong to the session, so they are made again after every connect. A writer gives
    // up on a lock after five seconds instead of waiting without end.
    RunScript(m_Role == Database::Role::Reader ? "SET default_transaction_read_only = on" : "SET lock_timeout = '5s'");
    if (!m_Durable)
        RunScript("SET synchronous_commit = off");
}

// The same SQL gives the same statement, with whatever values and result it still holds, so one
// use has to be over before the next begins.
Statement& PostgresConnection::Prepared(const char* sql)
{
    auto found = m_Statements.find(sql);
    if (found == m_Statements.end())
    {
        // The names run cobalt_1, cobalt_2 and so on, and have to differ within a session, as the
        // server knows the statements by them.
        found = m_Statements.try_emplace(sql, *this, fmt::format("cobalt_{}", m_Statements.size() + 1), sql).first;
    }
    return found->second;
}

bool PostgresConnection::InTransaction()
{
    const PGTransactionStatusType status = PQtransactionStatus(m_Connection);
    // A failed transaction counts too, since the server refuses other work until it is rolled
    // back.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void PostgresConnection::Begin()
{
    // The lock belongs to the transaction, so the server lets go of it at commit, at rollback or
    // when the connection drops, and nothing here unlocks it. A reader takes no lock; repeatable
    // read gives it one unchanging view of the data for the whole transaction.
    static const std::string writerBegin = fmt::format("BEGIN; SELECT pg_advisory_xact_lock({})", kWriteLock);
    const char* sql =
        m_Role == Database::Role::Reader ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : writerBegin.c_str();
    if (PQstatus(m_Connection) != CONNECTION_OK)
        Connect();
    try
    {
        RunScript(sql);
    }
    catch (const std::runtime_error&)
    {
        // The server may have gone since the last transaction, which only this shows: one more try on a new
        // connection. Nothing had begun, so nothing is lost. Otherwise the lock was not had in time, and the
        // transaction that waited for it ends here, as no Transaction was made to end it.
        if (PQstatus(m_Connection) == CONNECTION_OK)
        {
            if (InTransaction())
                PQclear(PQexec(m_Connection, "ROLLBACK"));
            throw;
        }
        Connect();
        RunScript(sql);
    }
}

// Owns the result until it returns it: on every throw the result is cleared here, otherwise the
// caller has to clear it. A null result, which libpq gives when it is out of memory, counts as a
// failure.
PGresult* PostgresConnection::Checked(PGresult* result, const char* sql)
{
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    {
        // Copied before the clear, because the text lies inside the result.
        const std::string message = ErrorOf(result, m_Connection);
        PQclear(result);
        throw std::runtime_error(message);
    }
    const std::string_view tag = PQcmdStatus(result);
    // Only these tags set the count, so a SELECT or a COMMIT leaves that of the last write
    // standing. For "INSERT 0 3" PQcmdTuples gives "3".
    if (tag.starts_with("INSERT") || tag.starts_with("UPDATE") || tag.starts_with("DELETE"))
        m_Changes = std::atoi(PQcmdTuples(result));
    // A commit of a transaction that had failed rolls it back instead, and says so only in its tag.
    else if (tag == "ROLLBACK" && std::string_view(sql) == "COMMIT")
    {
        PQclear(result);
        throw std::runtime_error("the transaction had failed and was rolled back");
    }
    return result;
}

PGresult* PostgresConnection::Run(PostgresStatement& statement)
{
    if (statement.m_PreparedIn != m_Life)
    {
        // No parameter types are given, so the server infers each from where it stands in the SQL.
        PQclear(Checked(PQprepare(m_Connection, statement.m_Name.c_str(), statement.m_Sql.text.c_str(), 0, nullptr),
                        statement.m_Sql.text.c_str()));
        statement.m_PreparedIn = m_Life;
    }
    const size_t count = statement.m_Values.size();
    // The pointers start out null, which libpq sends as SQL null, so an empty optional needs no
    // branch below.
    std::vector<const char*> values(count);
    std::vector<int> lengths(count);
    for (size_t i = 0; i < count; ++i)
    {
        if (const std::optional<std::string>& value = statement.m_Values[i])
        {
            values[i] = value->data();
            lengths[i] = static_cast<int>(value->size());
        }
    }
    // The last argument asks for results as text, which is the form that Integer, Real and Bytes
    // parse.
    return Checked(PQexecPrepared(m_Connection, statement.m_Name.c_str(), static_cast<int>(count), values.data(),
                                  lengths.data(), statement.m_Formats.data(), 0),
                   statement.m_Sql.text.c_str());
}

// PQexec takes several statements in one string, as Begin needs, but returns only the last result,
// so the others' rows are lost. It stops at the first that fails.
void PostgresConnection::RunScript(const char* sql)
{
    PQclear(Checked(PQexec(m_Connection, sql), sql));
}

void PostgresConnection::Migrate()
{
    // Under the write lock, so that servers that start together set up one after the other.
    Begin();
    try
    {
        const std::span<const char* const> steps = PostgresSchemaSteps();
        RunScript("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        Rows row(Prepared("SELECT version FROM schema_version"));
        const std::optional<int64_t> stored = row.Next() ? std::optional(row.Integer(0)) : std::nullopt;
        if (!stored)
            RunScript("INSERT INTO schema_version VALUES (0)");
        // The version is the number of steps already taken. At 3 of 5, the steps at index 3 and 4
        // run and 5 is stored; a new database starts from 0 and runs them all.
        const auto version = static_cast<size_t>(stored.value_or(0));
        // Has to come before subspan, which is undefined for an offset beyond the end.
        if (version > steps.size())
            throw std::runtime_error("it was written by a newer server");
        for (const char* step : steps.subspan(version))
            RunScript(step);
        RunScript(fmt::format("UPDATE schema_version SET version = {}", steps.size()).c_str());
        // PostgreSQL's schema changes are part of the transaction, so the steps and the new
        // version take effect together or not at all.
        RunScript("COMMIT");
    }
    catch (const std::exception& error)
    {
        // When the connection itself is gone there is no transaction to end from here, and the
        // server drops it unasked.
        if (InTransaction())
            PQclear(PQexec(m_Connection, "ROLLBACK"));
        throw std::runtime_error(fmt::format("cannot open the database: {}", error.what()));
    }
}
} // namespace cobalt::backend
