#include "backend/Migration.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "backend/Database.h"
#include "backend/PostgresConnection.h"

namespace cobalt::backend
{
namespace
{
/// How a column's values travel, a letter for each column of a table's select:
///   i  an integer or null;
///   n  a number (an integer or a double, as scores are) or null;
///   t  a text or null;
///   s  a save's state, stored again in the form that this server writes.
struct Table
{
    std::string_view name;
    Sql select;
    Sql insert;
    std::string_view kinds;
};

// In an order that the foreign keys allow. The buckets of the boards come over empty and before the scores, so that
// the target's own triggers count each score into them as it arrives, on every level, as they would have.
const Table kTables[] = {
    {"accounts",
     "SELECT id, user_id, nickname, nickname_key, language, transfer_code, login_key, login_day, banned FROM accounts",
     "INSERT INTO accounts (id, user_id, nickname, nickname_key, language, transfer_code, login_key, login_day, "
     "banned) "
     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
     "ittiiiiii"},
    {"logins", "SELECT login_hash, account FROM logins", "INSERT INTO logins (login_hash, account) VALUES (?, ?)",
     "ti"},
    {"saves", "SELECT account, saved_at, mission_day, state, save_number, credits_seen, unheld_credits FROM saves",
     "INSERT INTO saves (account, saved_at, mission_day, state, save_number, credits_seen, unheld_credits) "
     "VALUES (?, ?, ?, ?, ?, ?, ?)",
     "iiisiit"},
    {"backups", "SELECT user_id, login_hash, saved_at, state FROM backups",
     "INSERT INTO backups (user_id, login_hash, saved_at, state) VALUES (?, ?, ?, ?)", "ttis"},
    {"mail", "SELECT id, account, sent_at, kind, sender, jewels, message FROM mail",
     "INSERT INTO mail (id, account, sent_at, kind, sender, jewels, message) VALUES (?, ?, ?, ?, ?, ?, ?)", "iiittit"},
    {"orders", "SELECT order_id, account, product_id, credited_at FROM orders",
     "INSERT INTO orders (order_id, account, product_id, credited_at) VALUES (?, ?, ?, ?)", "titi"},
    {"credits", "SELECT serial, account, credited_at, jewels, shop_row, order_id, mail FROM credits",
     "INSERT INTO credits (serial, account, credited_at, jewels, shop_row, order_id, mail) VALUES (?, ?, ?, ?, ?, ?, "
     "?)",
     "iiiiiti"},
    {"score_days", "SELECT day, paid, paid_board, paid_score, paid_sequence, paid_rank FROM score_days",
     "INSERT INTO score_days (day, paid, paid_board, paid_score, paid_sequence, paid_rank) VALUES (?, ?, ?, ?, ?, ?)",
     "iitnii"},
    {"score_levels", "SELECT day, board, level FROM score_levels",
     "INSERT INTO score_levels (day, board, level) VALUES (?, ?, ?)", "iti"},
    {"score_buckets", "SELECT id, day, board, level, score, sequence FROM score_buckets",
     "INSERT INTO score_buckets (id, day, board, level, score, sequence, entries) VALUES (?, ?, ?, ?, ?, ?, 0)",
     "iitini"},
    {"scores", "SELECT sequence, day, board, account, score FROM scores",
     "INSERT INTO scores (sequence, day, board, account, score) VALUES (?, ?, ?, ?, ?)", "iitin"},
    {"decks", "SELECT account, mode, characters, levels, runes, stats, weapons, relic_bonus, strength FROM decks",
     "INSERT INTO decks (account, mode, characters, levels, runes, stats, weapons, relic_bonus, strength) "
     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
     "ittttttii"},
    {"open_matches", "SELECT account, mode, enemy_user_id FROM open_matches",
     "INSERT INTO open_matches (account, mode, enemy_user_id) VALUES (?, ?, ?)", "itt"},
    {"tallies", "SELECT account, mode, day, wins, played FROM tallies",
     "INSERT INTO tallies (account, mode, day, wins, played) VALUES (?, ?, ?, ?, ?)", "itiii"},
    {"friend_codes", "SELECT account, friend FROM friend_codes",
     "INSERT INTO friend_codes (account, friend) VALUES (?, ?)", "ii"},
    {"operator_messages", "SELECT account, sent_at, message FROM operator_messages",
     "INSERT INTO operator_messages (account, sent_at, message) VALUES (?, ?, ?)", "iit"},
    {"chat", "SELECT id, stamp, channel, language, user_id, message FROM chat",
     "INSERT INTO chat (id, stamp, channel, language, user_id, message) VALUES (?, ?, ?, ?, ?, ?)", "iiiitt"},
    // What holds back guessers and floods, so that a lock or an allowance in use goes on as it was.
    {"key_guesses_by_account", "SELECT account, full_at FROM key_guesses_by_account",
     "INSERT INTO key_guesses_by_account (account, full_at) VALUES (?, ?)", "ii"},
    {"key_guesses_by_source", "SELECT source, full_at FROM key_guesses_by_source",
     "INSERT INTO key_guesses_by_source (source, full_at) VALUES (?, ?)", "ti"},
    {"trusted_sources", "SELECT account, source, proven_at, full_at FROM trusted_sources",
     "INSERT INTO trusted_sources (account, source, proven_at, full_at) VALUES (?, ?, ?, ?)", "itii"},
    {"allowances", "SELECT claim, whole_at FROM allowances", "INSERT INTO allowances (claim, whole_at) VALUES (?, ?)",
     "tn"},
    {"transfer_code_tries", "SELECT account, source, wrong, last_at FROM transfer_code_tries",
     "INSERT INTO transfer_code_tries (account, source, wrong, last_at) VALUES (?, ?, ?, ?)", "itii"},
};

/// A column whose values the target makes for new rows, and the highest one that the source has ever given: for an
/// AUTOINCREMENT column that is the source's sequence, which stays above the rows deleted since, so that a mail
/// claimed and gone is never named again by a new one.
struct Generated
{
    std::string_view table;
    std::string_view column;
    Sql highest;
};

const Generated kGenerated[] = {
    {"mail", "id",
     "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'mail'), 0), "
     "coalesce((SELECT max(id) FROM mail), 0))"},
    {"credits", "serial",
     "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'credits'), 0), "
     "coalesce((SELECT max(serial) FROM credits), 0))"},
    {"chat", "id",
     "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'chat'), 0), "
     "coalesce((SELECT max(id) FROM chat), 0))"},
    {"scores", "sequence", "SELECT coalesce(max(sequence), 0) FROM scores"},
    {"score_buckets", "id", "SELECT coalesce(max(id), 0) FROM score_buckets"},
};

void CopyValue(const Rows& from, int column, char kind, Statement& to)
{
    const int parameter = column + 1;
    if (kind != 's' && from.IsNull(column))
        to.BindNull(parameter);
    else if (kind == 'i')
        to.Bind(parameter, from.Integer(column));
    else if (kind == 'n' && from.IsInteger(column))
        to.Bind(parameter, from.Integer(column));
    else if (kind == 'n')
        to.Bind(parameter, from.Real(column));
    else if (kind == 't')
        to.BindText(parameter, from.Text(column));
    else
        to.BindBytes(parameter, StoredState::Of(from.State(column)).bytes);
}

int64_t CopyTable(Database& source, Database& target, const Table& table)
{
    int64_t copied = 0;
    Rows rows = source.Query(table.select);
    while (rows.Next())
    {
        Statement& insert = target.Prepared(table.insert);
        for (size_t column = 0; column < table.kinds.size(); ++column)
            CopyValue(rows, static_cast<int>(column), table.kinds[column], insert);
        insert.Step();
        insert.Reset();
        ++copied;
    }
    return copied;
}

/// Refuses a source with a table that the copy would leave behind: one that a later server added.
void CheckEveryTableIsKnown(Database& source)
{
    Rows tables = source.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (tables.Next())
    {
        const std::string name = tables.Text(0);
        if (std::ranges::find(kTables, name, &Table::name) == std::end(kTables))
            throw std::runtime_error(fmt::format("the copy does not know the table {}", name));
    }
}
} // namespace

CopyCount CopyPlayers(const std::filesystem::path& dataFolder, const std::string& target)
{
    if (!PostgresConnection::Names(target))
        throw std::invalid_argument("the copy goes to a PostgreSQL database, named by a postgresql:// URI");
    if (!std::filesystem::exists(dataFolder / "cobalt.db"))
        throw std::runtime_error(fmt::format("there is no database in {}", dataFolder.string()));

    {
        // Brought to the current schema first, as a server starting on it would be.
        const Database current(dataFolder, true);
    }
    Database source(dataFolder, false, Database::Role::Reader);
    Database copy(dataFolder, target, true);

    const Transaction reading = source.Begin();
    CheckEveryTableIsKnown(source);
    Transaction writing = copy.Begin();
    if (copy.Integer("SELECT count(*) FROM accounts").value_or(0) != 0)
        throw std::runtime_error("the target database has players already");

    CopyCount count;
    for (const Table& table : kTables)
    {
        count.rows += CopyTable(source, copy, table);
        ++count.tables;
    }
    for (const Generated& generated : kGenerated)
    {
        const int64_t highest = source.Integer(generated.highest).value_or(0);
        if (highest > 0)
            copy.Integer("SELECT setval(pg_get_serial_sequence(?, ?), ?)", generated.table, generated.column, highest);
    }
    writing.Commit();
    return count;
}
} // namespace cobalt::backend
