#pragma once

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

    /// Its pages let this cost the same, about, wherever the account stands on a board of any size.
    Standing StandingOf(int64_t account) const;
    std::vector<BoardRow> Top(int count) const;
    int64_t Size() const;

    /// Cuts up the pages of every board that have grown large other than through Set, as by a bulk insert.
    static void BalanceAll(Database& database);

private:
    /// The order of the board, best first: a greater score, or an equal one with a lower sequence.
    struct Place
    {
        Score score;
        int64_t sequence = 0;
    };

    struct Page
    {
        Place first;
        int64_t entries = 0;
    };

    Board(Database& database, int64_t day, std::string name);

    std::optional<Score> ScoreOf(int64_t account) const;
    std::optional<Place> PlaceOf(int64_t account) const;

    /// The page whose places the place is among.
    Page PageOf(const Place& place) const;

    /// Cuts the page into pages of kPageEntries, the last of which may hold up to half as many again.
    void Split(const Page& page) const;

    Database& m_Database;
    int64_t m_Day;
    std::string m_Name;
};
} // namespace cobalt::backend
