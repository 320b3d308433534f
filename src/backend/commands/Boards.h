#pragma once

#include <limits>
#include <variant>
#include <vector>

#include "backend/commands/Call.h"

namespace cobalt::backend
{
enum class Mode
{
    Floor,
    PvP,
    TeamPvP,
    SpecialBoss,
    InfinityDungeon,
    BossPoints,
    DefenceTower,
    DpsDungeon
};

/// The mode's name in the database.
const char* NameOf(Mode mode);

enum class Day
{
    Today,
    Yesterday
};

using Score = std::variant<int64_t, double>;

/// A score as a column holds it: an integer, or a double.
Score ReadScore(const Rows& row, int column);

/// An account's place on a board. Both are "0" for one that is not on it.
struct Standing
{
    int64_t rank = 0;
    std::string score = "0";
};

struct BoardRow
{
    std::string userId;
    std::string nickname;
    std::string score;
};

/// One day's scores of one mode: best first, and earlier first on ties. Each special boss has a board of its own.
class Board
{
public:
    Board(const Call& call, Mode mode, Day day = Day::Today, int boss = 0);

    /// Records the score unless the account already has one as good.
    void KeepBest(int64_t account, Score score);

    /// Records the score, better or worse. An unchanged one keeps its place among its equals.
    void Set(int64_t account, Score score);

    /// Sums a few buckets on each level of the board's tree, so its cost grows with the logarithm of the board's size.
    Standing StandingOf(int64_t account) const;
    std::vector<BoardRow> Top(int count) const;
    int64_t Size() const;

    /// Cuts up the buckets of every board that have grown large, and joins those that have shrunk, other than through
    /// Set, as by a bulk insert or a ban.
    static void BalanceAll(Database& database);

private:
    /// The order of the board, best first: a greater score, or an equal one with a lower sequence.
    struct Place
    {
        Score score;
        int64_t sequence = 0;
    };

    struct Bucket
    {
        int64_t id = 0;
        Place first;
        int64_t entries = 0;
    };

    /// The first place of every head, above every score.
    static constexpr Place kHead{.score = std::numeric_limits<double>::infinity(), .sequence = 0};

    Board(Database& database, int64_t day, std::string name);

    std::optional<Score> ScoreOf(int64_t account) const;
    std::optional<Place> PlaceOf(int64_t account) const;

    /// The highest level of the board's tree, whose head holds the whole board; -1 for a board never filled.
    int TopLevel() const;

    /// A row of id, score, sequence and entries.
    static std::optional<Bucket> ReadBucket(Rows rows);

    /// The first bucket that `tie` finds among the place's ties, or else the first that `beyond` finds among the other
    /// scores; each takes the day, the board, the level and the place, `beyond` without its sequence.
    std::optional<Bucket> Search(Sql tie, Sql beyond, int level, const Place& place) const;

    /// The bucket of the level whose places the place is among.
    Bucket BucketOf(int level, const Place& place) const;

    /// The first bucket of the level below the place, if any.
    std::optional<Bucket> BucketAfter(int level, const Place& place) const;

    /// Whether a bucket of the level begins at the place.
    bool Begins(int level, const Place& place) const;

    /// The sum of the entries of the buckets of the level, or of the scores for level -1, from `from` to just above
    /// `to`.
    int64_t CountBetween(int level, const Place& from, const Place& to) const;

    /// Cuts or joins the bucket of each level that holds the place, from the lowest up, as its count asks.
    void Balance(const Place& place) const;

    /// Cuts the bucket into buckets of the level's size, the last of which may hold up to half as many again. A head
    /// that grows this large first gets a level above it.
    void Split(int level, const Bucket& bucket) const;

    /// Joins the bucket to a neighbour of the same bucket one level up, when it has one.
    void Join(int level, const Bucket& bucket) const;

    /// Joins every small bucket and cuts every large one, level by level from the lowest up.
    void BalanceEvery() const;

    Database& m_Database;
    int64_t m_Day;
    std::string m_Name;
};
} // namespace cobalt::backend
