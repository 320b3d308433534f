#include "backend/commands/Boards.h"

#include <array>

namespace cobalt::backend
{
namespace
{
/// The buckets of the lowest level hold about this many scores, and each level's about this many more than the one
/// below, so that a rank sums a few dozen buckets a level. A bucket that grows to twice its size is cut, and one that
/// shrinks below a quarter of it is joined to a neighbour.
constexpr int64_t kLowestEntries = 1024;
constexpr int64_t kFanOut = 32;

int64_t SizeOf(int level)
{
    int64_t size = kLowestEntries;
    for (int i = 0; i < level; ++i)
        size *= kFanOut;
    return size;
}

bool SameScore(const Score& a, const Score& b)
{
    return std::visit([](auto x, auto y) { return x == y; }, a, b);
}

bool SamePlace(const auto& a, const auto& b)
{
    return a.sequence == b.sequence && SameScore(a.score, b.score);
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

Score ReadScore(const Rows& row, int column)
{
    return row.IsInteger(column) ? Score(row.Integer(column)) : Score(row.Real(column));
}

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
    const std::optional<Place> old = PlaceOf(account);
    if (old && old->score == score)
        return;
    m_Database.Execute("INSERT INTO score_days (day) VALUES (?) ON CONFLICT DO NOTHING", m_Day);

    // A delete and an insert rather than a replace, as only they are sure to move the counts of the buckets.
    m_Database.Execute("DELETE FROM scores WHERE day = ? AND board = ? AND account = ?", m_Day, m_Name, account);
    m_Database.Execute("INSERT INTO scores (day, board, account, score) VALUES (?, ?, ?, ?)", m_Day, m_Name, account,
                       score);
    Balance(PlaceOf(account).value());
    if (old)
        Balance(*old);
}

Standing Board::StandingOf(int64_t account) const
{
    // The same walk, run by the database's own function where each statement would be a round trip.
    if (m_Database.IsRemote())
    {
        Rows row = m_Database.Query("SELECT score, score_rank(day, board, score, sequence) FROM scores "
                                    "WHERE day = ? AND board = ? AND account = ?",
                                    m_Day, m_Name, account);
        if (!row.Next())
            return {};
        return {.rank = row.Integer(1), .score = ToText(ReadScore(row, 0))};
    }

    const std::optional<Place> own = PlaceOf(account);
    if (!own)
        return {};

    // From the top down: the buckets of each level above the player's own, within the bucket of the level above that
    // holds both, and at last the scores above the player's within its bucket of the lowest level.
    int64_t rank = 1;
    Place first = kHead;
    for (int level = TopLevel(); level >= 0; --level)
    {
        const Bucket bucket = BucketOf(level, *own);
        rank += CountBetween(level, first, bucket.first);
        first = bucket.first;
    }
    rank += CountBetween(-1, first, *own);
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
    return m_Database
        .Integer("SELECT coalesce(sum(entries), 0) FROM score_buckets WHERE day = ? AND board = ? AND level = ?", m_Day,
                 m_Name, TopLevel())
        .value();
}

void Board::BalanceAll(Database& database)
{
    std::vector<Board> boards;
    {
        Rows rows = database.Query("SELECT day, board FROM score_levels WHERE level = 0");
        while (rows.Next())
            boards.push_back(Board(database, rows.Integer(0), rows.Text(1)));
    }
    for (const Board& board : boards)
        board.BalanceEvery();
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

std::optional<Score> Board::ScoreOf(int64_t account) const
{
    const std::optional<Place> place = PlaceOf(account);
    return place ? std::optional(place->score) : std::nullopt;
}

int Board::TopLevel() const
{
    return static_cast<int>(m_Database
                                .Integer("SELECT level FROM score_levels WHERE day = ? AND board = ? "
                                         "ORDER BY level DESC LIMIT 1",
                                         m_Day, m_Name)
                                .value_or(-1));
}

std::optional<Board::Bucket> Board::ReadBucket(Rows rows)
{
    if (!rows.Next())
        return std::nullopt;
    return Bucket{.id = rows.Integer(0),
                  .first = {.score = ReadScore(rows, 1), .sequence = rows.Integer(2)},
                  .entries = rows.Integer(3)};
}

std::optional<Board::Bucket> Board::Search(Sql tie, Sql beyond, int level, const Place& place) const
{
    // Two searches of the index, each to one row, where one with an OR would pass over every tie of the place.
    std::optional<Bucket> bucket = ReadBucket(m_Database.Query(tie, m_Day, m_Name, level, place.score, place.sequence));
    return bucket ? bucket : ReadBucket(m_Database.Query(beyond, m_Day, m_Name, level, place.score));
}

Board::Bucket Board::BucketOf(int level, const Place& place) const
{
    const std::optional<Bucket> bucket =
        Search("SELECT id, score, sequence, entries FROM score_buckets WHERE day = ? AND board = ? AND level = ? "
               "AND score = ? AND sequence <= ? ORDER BY sequence DESC LIMIT 1",
               "SELECT id, score, sequence, entries FROM score_buckets WHERE day = ? AND board = ? AND level = ? "
               "AND score > ? ORDER BY score, sequence DESC LIMIT 1",
               level, place);
    if (!bucket)
        throw std::runtime_error(fmt::format("the board {} of day {} has no head on level {}", m_Name, m_Day, level));
    return *bucket;
}

std::optional<Board::Bucket> Board::BucketAfter(int level, const Place& place) const
{
    return Search("SELECT id, score, sequence, entries FROM score_buckets WHERE day = ? AND board = ? AND level = ? "
                  "AND score = ? AND sequence > ? ORDER BY sequence LIMIT 1",
                  "SELECT id, score, sequence, entries FROM score_buckets WHERE day = ? AND board = ? AND level = ? "
                  "AND score < ? ORDER BY score DESC, sequence LIMIT 1",
                  level, place);
}

bool Board::Begins(int level, const Place& place) const
{
    // Above the highest level the whole board is one bucket.
    if (level > TopLevel())
        return SamePlace(place, kHead);
    return m_Database
               .Integer("SELECT count(*) FROM score_buckets WHERE day = ? AND board = ? AND level = ? AND score = ? "
                        "AND sequence = ?",
                        m_Day, m_Name, level, place.score, place.sequence)
               .value() != 0;
}

int64_t Board::CountBetween(int level, const Place& from, const Place& to) const
{
    // Each part is one run of an index: the places order the scores down but their sequences up.
    const auto sum = [&](Sql scores, Sql buckets, const auto&... values) {
        return level < 0 ? m_Database.Integer(scores, m_Day, m_Name, values...).value()
                         : m_Database.Integer(buckets, m_Day, m_Name, level, values...).value();
    };
    if (SameScore(from.score, to.score))
    {
        return sum("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score = ? AND sequence >= ? "
                   "AND sequence < ?",
                   "SELECT coalesce(sum(entries), 0) FROM score_buckets WHERE day = ? AND board = ? AND level = ? AND "
                   "score = ? "
                   "AND sequence >= ? AND sequence < ?",
                   from.score, from.sequence, to.sequence);
    }
    return sum("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score = ? AND sequence >= ?",
               "SELECT coalesce(sum(entries), 0) FROM score_buckets WHERE day = ? AND board = ? AND level = ? AND "
               "score = ? "
               "AND sequence >= ?",
               from.score, from.sequence) +
           sum("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score < ? AND score > ?",
               "SELECT coalesce(sum(entries), 0) FROM score_buckets WHERE day = ? AND board = ? AND level = ? AND "
               "score < ? "
               "AND score > ?",
               from.score, to.score) +
           sum("SELECT count(*) FROM scores WHERE day = ? AND board = ? AND score = ? AND sequence < ?",
               "SELECT coalesce(sum(entries), 0) FROM score_buckets WHERE day = ? AND board = ? AND level = ? AND "
               "score = ? "
               "AND sequence < ?",
               to.score, to.sequence);
}

void Board::Balance(const Place& place) const
{
    for (int level = 0; level <= TopLevel(); ++level)
    {
        const Bucket bucket = BucketOf(level, place);
        if (bucket.entries >= 2 * SizeOf(level))
            Split(level, bucket);
        else if (bucket.entries < SizeOf(level) / 4)
            Join(level, bucket);
    }
}

void Board::Split(int level, const Bucket& bucket) const
{
    if (level == TopLevel())
    {
        m_Database.Execute("INSERT INTO score_levels (day, board, level) VALUES (?, ?, ?)", m_Day, m_Name, level + 1);
        m_Database.Execute("INSERT INTO score_buckets (day, board, level, score, sequence, entries) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, (SELECT coalesce(sum(entries), 0) FROM score_buckets "
                           "WHERE day = ?1 AND board = ?2 AND level = ?6))",
                           m_Day, m_Name, level + 1, kHead.score, kHead.sequence, level);
    }

    // The bucket's places in order, a score or a bucket of the level below at a time: first the rest of its first
    // score's ties, then the lower scores.
    const int64_t size = SizeOf(level);
    std::vector<Bucket> pieces{{.first = bucket.first}};
    int64_t walked = 0;
    const auto walk = [&](Rows rows, bool counted) {
        while (walked < bucket.entries && rows.Next())
        {
            if (pieces.back().entries >= size && bucket.entries - walked >= size / 2)
                pieces.push_back({.first = {.score = ReadScore(rows, 0), .sequence = rows.Integer(1)}});
            const int64_t entries = counted ? rows.Integer(2) : 1;
            pieces.back().entries += entries;
            walked += entries;
        }
    };
    if (level == 0)
    {
        // No more rows than the bucket holds, which an engine that reads a whole result at once would otherwise read
        // to the end of the board.
        walk(m_Database.Query("SELECT score, sequence FROM scores WHERE day = ? AND board = ? AND score = ? "
                              "AND sequence >= ? ORDER BY sequence LIMIT ?",
                              m_Day, m_Name, bucket.first.score, bucket.first.sequence, bucket.entries),
             false);
        walk(m_Database.Query("SELECT score, sequence FROM scores WHERE day = ? AND board = ? AND score < ? "
                              "ORDER BY score DESC, sequence LIMIT ?",
                              m_Day, m_Name, bucket.first.score, bucket.entries - walked),
             false);
    }
    else
    {
        walk(m_Database.Query("SELECT score, sequence, entries FROM score_buckets WHERE day = ? AND board = ? "
                              "AND level = ? AND score = ? AND sequence >= ? ORDER BY sequence",
                              m_Day, m_Name, level - 1, bucket.first.score, bucket.first.sequence),
             true);
        walk(m_Database.Query("SELECT score, sequence, entries FROM score_buckets WHERE day = ? AND board = ? "
                              "AND level = ? AND score < ? ORDER BY score DESC, sequence",
                              m_Day, m_Name, level - 1, bucket.first.score),
             true);
    }
    if (pieces.size() == 1)
        return;

    m_Database.Execute("UPDATE score_buckets SET entries = ? WHERE id = ?", pieces.front().entries, bucket.id);
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        m_Database.Execute("INSERT INTO score_buckets (day, board, level, score, sequence, entries) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           m_Day, m_Name, level, pieces[i].first.score, pieces[i].first.sequence, pieces[i].entries);
    }
}

void Board::Join(int level, const Bucket& bucket) const
{
    // A bucket that begins a bucket of the level above cannot join the one before it, which lies in another; it takes
    // in the one after it instead, unless that one begins another bucket above.
    Bucket kept = bucket;
    std::optional<Bucket> joined = bucket;
    if (!Begins(level + 1, bucket.first))
    {
        // Sequences are whole numbers, so the bucket before a place is the one that holds the place just above it.
        kept = BucketOf(level, {.score = bucket.first.score, .sequence = bucket.first.sequence - 1});
    }
    else
    {
        joined = BucketAfter(level, bucket.first);
        if (!joined || Begins(level + 1, joined->first))
            return;
    }
    m_Database.Execute("DELETE FROM score_buckets WHERE id = ?", joined->id);
    m_Database.Execute("UPDATE score_buckets SET entries = entries + ? WHERE id = ?", joined->entries, kept.id);
    kept.entries += joined->entries;
    if (kept.entries >= 2 * SizeOf(level))
        Split(level, kept);
}

void Board::BalanceEvery() const
{
    for (int level = 0; level <= TopLevel(); ++level)
    {
        const auto firstsOf = [&](Sql sql, int64_t entries) {
            std::vector<Place> firsts;
            Rows rows = m_Database.Query(sql, m_Day, m_Name, level, entries);
            while (rows.Next())
                firsts.push_back({.score = ReadScore(rows, 0), .sequence = rows.Integer(1)});
            return firsts;
        };
        // Each is looked up again, as joining one may have taken in the next.
        for (const Place& first : firstsOf("SELECT score, sequence FROM score_buckets WHERE day = ? AND board = ? "
                                           "AND level = ? AND entries < ? ORDER BY score DESC, sequence",
                                           SizeOf(level) / 4))
        {
            const Bucket bucket = BucketOf(level, first);
            if (SamePlace(bucket.first, first) && bucket.entries < SizeOf(level) / 4)
                Join(level, bucket);
        }
        for (const Place& first : firstsOf("SELECT score, sequence FROM score_buckets WHERE day = ? AND board = ? "
                                           "AND level = ? AND entries >= ?",
                                           2 * SizeOf(level)))
        {
            const Bucket bucket = BucketOf(level, first);
            if (bucket.entries >= 2 * SizeOf(level))
                Split(level, bucket);
        }
    }
}
} // namespace cobalt::backend
