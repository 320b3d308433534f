#include "backend/commands/Boards.h"

#include <array>

namespace cobalt::backend
{
namespace
{
/// A page that grows to twice this is cut into pages of this many. The schema joins one of under a quarter to the last.
constexpr int64_t kPageEntries = 1024;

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

    // A delete and an insert rather than a replace, as only they are sure to move the count of the pages.
    m_Database.Execute("DELETE FROM scores WHERE day = ? AND board = ? AND account = ?", m_Day, m_Name, account);
    m_Database.Execute("INSERT INTO scores (day, board, account, score) VALUES (?, ?, ?, ?)", m_Day, m_Name, account,
                       score);
    const Place place = PlaceOf(account).value();
    if (const Page page = PageOf(place); page.entries >= 2 * kPageEntries)
        Split(page);
}

Standing Board::StandingOf(int64_t account) const
{
    const std::optional<Place> own = PlaceOf(account);
    if (!own)
        return {};

    // The pages above, and then the scores from the first of its own page down to it, each one run of an index.
    const Page page = PageOf(*own);
    int64_t rank =
        1 + m_Database
                .Integer("SELECT total(entries) FROM score_pages WHERE day = ? AND board = ? AND score >= ?3 "
                         "AND (score > ?3 OR sequence < ?4)",
                         m_Day, m_Name, page.first.score, page.first.sequence)
                .value();
    const auto count = [&](Sql sql, const auto&... values) {
        rank += m_Database.Integer(sql, m_Day, m_Name, values...).value();
    };
    int64_t firstSequence = page.first.sequence;
    if (!std::visit([](auto first, auto score) { return first == score; }, page.first.score, own->score))
    {
        count("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score = ? AND sequence >= ?",
              page.first.score, page.first.sequence);
        count("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score < ? AND score > ?", page.first.score,
              own->score);
        firstSequence = 0;
    }
    count("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score = ? AND sequence >= ? AND sequence < ?",
          own->score, firstSequence, own->sequence);
    return {.rank = rank, .score = ToText(own->score)};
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
    return m_Database.Integer("SELECT total(entries) FROM score_pages WHERE day = ? AND board = ?", m_Day, m_Name)
        .value();
}

void Board::BalanceAll(Database& database)
{
    std::vector<std::pair<Board, Page>> large;
    {
        Rows rows = database.Query("SELECT day, board, score, sequence, entries FROM score_pages WHERE entries >= ?",
                                   2 * kPageEntries);
        while (rows.Next())
        {
            large.push_back({Board(database, rows.Integer(0), rows.Text(1)),
                             {.first = {ReadScore(rows, 2), rows.Integer(3)}, .entries = rows.Integer(4)}});
        }
    }
    for (const auto& [board, page] : large)
        board.Split(page);
}

Board::Board(Database& database, int64_t day, std::string name)
    : m_Database(database), m_Day(day), m_Name(std::move(name))
{
}

std::optional<Board::Place> Board::PlaceOf(int64_t account) const
{
    Rows row = m_Database.Query("SELECT score, sequence FROM scores WHERE day = ? AND board = ? AND account = ?", m_Day,
                                m_Name, account);
    if (!row.Next())
        return std::nullopt;
    return Place{.score = ReadScore(row, 0), .sequence = row.Integer(1)};
}

Board::Page Board::PageOf(const Place& place) const
{
    Rows row =
        m_Database.Query("SELECT score, sequence, entries FROM score_pages WHERE day = ?1 AND board = ?2 "
                         "AND score >= ?3 AND (score > ?3 OR sequence <= ?4) ORDER BY score, sequence DESC LIMIT 1",
                         m_Day, m_Name, place.score, place.sequence);
    if (!row.Next())
        throw std::runtime_error(fmt::format("the board {} of day {} has no first page", m_Name, m_Day));
    return {.first = {ReadScore(row, 0), row.Integer(1)}, .entries = row.Integer(2)};
}

void Board::Split(const Page& page) const
{
    // The page's places in order: first the rest of its first score's ties, then the lower scores.
    std::vector<Place> firsts;
    int64_t walked = 0;
    const auto walk = [&](Rows rows) {
        for (; walked < page.entries && rows.Next(); ++walked)
        {
            if (walked % kPageEntries == 0 && walked != 0 && page.entries - walked >= kPageEntries / 2)
                firsts.push_back({ReadScore(rows, 0), rows.Integer(1)});
        }
    };
    walk(m_Database.Query("SELECT score, sequence FROM scores WHERE day = ? AND board = ? AND score = ? "
                          "AND sequence >= ? ORDER BY sequence",
                          m_Day, m_Name, page.first.score, page.first.sequence));
    walk(m_Database.Query("SELECT score, sequence FROM scores WHERE day = ? AND board = ? AND score < ? "
                          "ORDER BY score DESC, sequence",
                          m_Day, m_Name, page.first.score));
    if (firsts.empty())
        return;

    m_Database.Execute("UPDATE score_pages SET entries = ? WHERE day = ? AND board = ? AND score = ? AND sequence = ?",
                       kPageEntries, m_Day, m_Name, page.first.score, page.first.sequence);
    for (size_t i = 0; i < firsts.size(); ++i)
    {
        const int64_t entries =
            i + 1 < firsts.size() ? kPageEntries : page.entries - kPageEntries * static_cast<int64_t>(i + 1);
        m_Database.Execute("INSERT INTO score_pages (day, board, score, sequence, entries) VALUES (?, ?, ?, ?, ?)",
                           m_Day, m_Name, firsts[i].score, firsts[i].sequence, entries);
    }
}

std::optional<Score> Board::ScoreOf(int64_t account) const
{
    Rows row = m_Database.Query("SELECT score FROM scores WHERE day = ? AND board = ? AND account = ?", m_Day, m_Name,
                                account);
    return row.Next() ? std::optional(ReadScore(row, 0)) : std::nullopt;
}
} // namespace cobalt::backend
