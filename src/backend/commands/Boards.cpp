#include "backend/commands/Boards.h"

#include <array>

namespace cobalt::backend
{
namespace
{
Score ReadScore(const Rows& row, int column)
{
    return row.IsInteger(column) ? Score(row.Integer(column)) : Score(row.Real(column));
}

/// Plain decimal that reads back exactly, never with an exponent.
std::string ToText(Score score)
{
    if (const int64_t* whole = std::get_if<int64_t>(&score))
        return std::to_string(*whole);

    std::array<char, 400> digits; // Room for any double.
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::get<double>(score), std::chars_format::fixed);
    return {digits.data(), written.ptr};
}
} // namespace

const char* NameOf(Mode mode)
{
    constexpr std::array kNames{"floor", "pvp", "teampvp", "specialboss", "infinity", "bosspoints", "tower", "dps"};
    return kNames.at(static_cast<size_t>(mode));
}

Board::Board(const Call& call, Mode mode, Day day, int boss)
    : m_Database(call.database), m_Day(call.Today() - (day == Day::Yesterday ? 1 : 0)),
      m_Name(mode == Mode::SpecialBoss ? fmt::format("{}/{}", NameOf(mode), boss) : NameOf(mode))
{
}

void Board::KeepBest(int64_t account, Score score)
{
    if (ScoreOf(account) < score)
        Set(account, score);
}

void Board::Set(int64_t account, Score score)
{
    if (ScoreOf(account) == score)
        return;
    m_Database.Execute("INSERT OR IGNORE INTO score_days (day) VALUES (?)", m_Day);
    std::visit(
        [&](auto value) {
            m_Database.Execute("INSERT OR REPLACE INTO scores (day, board, account, score) VALUES (?, ?, ?, ?)", m_Day,
                               m_Name, account, value);
        },
        score);
}

Standing Board::StandingOf(int64_t account) const
{
    // Two counts, as each is one run of the index; a single condition with OR would test every row.
    Rows row = m_Database.Query(R"sql(
        SELECT score, 1
            + (SELECT count(*) FROM scores WHERE day = ?1 AND board = ?2 AND score > own.score)
            + (SELECT count(*) FROM scores WHERE day = ?1 AND board = ?2 AND score = own.score
                                             AND sequence < own.sequence)
        FROM scores AS own WHERE day = ?1 AND board = ?2 AND account = ?3)sql",
                                m_Day, m_Name, account);
    if (!row.Next())
        return {};
    return {.rank = row.Integer(1), .score = ToText(ReadScore(row, 0))};
}

std::vector<BoardRow> Board::Top(int count) const
{
    Rows rows = m_Database.Query("SELECT user_id, nickname, score FROM scores JOIN accounts ON id = account "
                                 "WHERE day = ? AND board = ? ORDER BY score DESC, sequence LIMIT ?",
                                 m_Day, m_Name, count);
    std::vector<BoardRow> top;
    while (rows.Next())
        top.push_back({.userId = rows.Text(0), .nickname = rows.Text(1), .score = ToText(ReadScore(rows, 2))});
    return top;
}

int64_t Board::Size() const
{
    return m_Database.Integer("SELECT count(*) FROM scores WHERE day = ? AND board = ?", m_Day, m_Name).value();
}

std::optional<Score> Board::ScoreOf(int64_t account) const
{
    Rows row = m_Database.Query("SELECT score FROM scores WHERE day = ? AND board = ? AND account = ?", m_Day, m_Name,
                                account);
    return row.Next() ? std::optional(ReadScore(row, 0)) : std::nullopt;
}
} // namespace cobalt::backend
