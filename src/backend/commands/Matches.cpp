/*
 * Runs a match in two requests. StartMatch picks an opponent whose stored deck is near the
 * strength asked for, and notes it as the open match; EndMatch accepts a result only against that
 * note, then updates the player's deck, today's tally and the board. The decks stored at the end
 * of matches are the ones that other players meet later, and the tally also decides whose turn it
 * is among equally suitable opponents. When nobody else has a deck in the mode, a practice deck
 * steps in.
 */
#include "backend/commands/Matches.h"

#include <array>

#include "backend/commands/Accounts.h"
#include "backend/commands/Deck.h"

namespace cobalt::backend
{
namespace
{
/// The opponent's strength that each level aims at, in percent of the player's own.
constexpr std::array<int64_t, kOpponentLevels> kStrengthPercent{50, 100, 150, 250};

/// Decks that miss the aim by no more than this beyond the nearest one take turns with it.
constexpr int64_t kLeewayPercent = 10;
// Up to four weaker decks and four at least as strong are looked at, so at most eight can take
// turns.
constexpr int kCandidatesOnEachSide = 4;

// Stored as the open match's enemy like a real user id, so a practice match ends through the same
// check as any other.
constexpr const char* kPracticeUserId = "practice";

/// No nickname may hold brackets, so no player can pass for the practice deck.
constexpr std::array<const char*, kLanguageCount> kPracticeNames{
    "[연습용 덱]", "[Practice deck]", "[練習用デッキ]", "[练习卡组]", "[練習牌組]", "[Mazo de práctica]"};

/// One player's matches of today in one mode.
struct Tally
{
    int64_t wins = 0;
    int64_t played = 0;

    /// In percent, to one decimal.
    double WinRate() const { return std::round(1000.0 * static_cast<double>(wins) / static_cast<double>(played)) / 10; }
};

struct Opponent
{
    Account account;
    Deck deck;
};

// A tally stored on an earlier day does not match and reads as zeros. Nothing has to reset it: the
// next EndMatch writes over that row with the new day.
Tally TallyOf(const Call& call, Mode mode, int64_t account)
{
    Rows row = call.database.Query("SELECT wins, played FROM tallies WHERE account = ? AND mode = ? AND day = ?",
                                   account, NameOf(mode), call.Today());
    return row.Next() ? Tally{.wins = row.Integer(0), .played = row.Integer(1)} : Tally{};
}

// Nothing for an account that has not yet ended a match in this mode with a sound deck.
std::optional<Deck> LoadDeck(Database& database, Mode mode, int64_t account)
{
    Rows row = database.Query("SELECT characters, levels, runes, stats, weapons, relic_bonus, strength FROM decks "
                              "WHERE account = ? AND mode = ?",
                              account, NameOf(mode));
    if (!row.Next())
        return std::nullopt;
    return Deck{.characters = row.Text(0),
                .levels = row.Text(1),
                .runes = row.Text(2),
                .stats = row.Text(3),
                .weapons = row.Text(4),
                .relicBonus = static_cast<int32_t>(row.Integer(5)),
                .strength = row.Integer(6)};
}

// Keeps one deck for each account and mode; a newer one replaces it whole.
void StoreDeck(Database& database, Mode mode, int64_t account, const Deck& deck)
{
    database.Execute(
        "INSERT INTO decks (account, mode, characters, levels, runes, stats, weapons, relic_bonus, strength) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account, mode) DO UPDATE SET "
        "characters = excluded.characters, levels = excluded.levels, runes = excluded.runes, "
        "stats = excluded.stats, weapons = excluded.weapons, relic_bonus = excluded.relic_bonus, "
        "strength = excluded.strength",
        account, NameOf(mode), deck.characters, deck.levels, deck.runes, deck.stats, deck.weapons, deck.relicBonus,
        deck.strength);
}

/// The other accounts whose decks come nearest to the strength, nearest first.
std::vector<int64_t> Candidates(const Call& call, Mode mode, int64_t strength)
{
    // Each side is sorted and limited by itself, so that a crowd of decks on one side cannot push
    // out the other. A deck of exactly the wanted strength falls in the second half, with a miss
    // of 0.
    Rows rows = call.database.Query(R"sql(
        WITH weaker AS (SELECT account, strength FROM decks WHERE mode = ?1 AND account != ?2 AND strength < ?3
                        ORDER BY strength DESC LIMIT ?4),
             others AS (SELECT account, strength FROM decks WHERE mode = ?1 AND account != ?2 AND strength >= ?3
                        ORDER BY strength LIMIT ?4)
        SELECT account, abs(strength - ?3) AS miss FROM (SELECT * FROM weaker UNION ALL SELECT * FROM others) AS nearest
        ORDER BY miss)sql",
                                    NameOf(mode), call.account.id, strength, kCandidatesOnEachSide);
    std::vector<int64_t> accounts;
    int64_t widestMiss = 0;
    while (rows.Next())
    {
        // The first row is the nearest deck and sets the limit for the rest. With an aim of 200
        // and misses of 5, 20 and 30, the limit is 5 + 20 = 25, so the first two are kept.
        if (accounts.empty())
            widestMiss = rows.Integer(1) + strength * kLeewayPercent / 100;
        if (rows.Integer(1) <= widestMiss)
            accounts.push_back(rows.Integer(0));
    }
    return accounts;
}

// The aim is a share of the player's own stored strength: 120 at level 2 gives 120 * 150 / 100 =
// 180. A player without a deck aims at the practice side's strength instead, 60 for a deck at that
// level.
Opponent PickOpponent(const Call& call, Mode mode, int level)
{
    const Deck practice = Deck::Practice(mode, level);
    const std::optional<Deck> own = LoadDeck(call.database, mode, call.account.id);
    const int64_t aim = own ? own->strength * kStrengthPercent.at(static_cast<size_t>(level)) / 100 : practice.strength;

    const std::vector<int64_t> candidates = Candidates(call, mode, aim);
    if (candidates.empty())
    {
        const char* name = kPracticeNames.at(static_cast<size_t>(call.account.language));
        return {.account = {.userId = kPracticeUserId, .nickname = name}, .deck = practice};
    }

    // The count moves only when a match ends, so starting again without finishing does not advance
    // the turn. After five matches today, three candidates give 5 % 3 = 2, the third of them.
    const auto turn = static_cast<size_t>(TallyOf(call, mode, call.account.id).played);
    const int64_t chosen = candidates[turn % candidates.size()];
    // The candidates come from the decks table, so the chosen account has a deck in this mode; a
    // missing account or deck would throw.
    return {FindAccount(call.database, chosen).value(), LoadDeck(call.database, mode, chosen).value()};
}
} // namespace

Reply StartMatch(Call& call, Mode mode)
{
    const auto [enemy, deck] = PickOpponent(call, mode, call.request.Read<int>("Level", 0, kOpponentLevels - 1));
    // One open match for each account and mode: starting another replaces the enemy, and a result
    // against the former one is then refused.
    call.database.Execute("INSERT INTO open_matches (account, mode, enemy_user_id) VALUES (?, ?, ?) "
                          "ON CONFLICT (account, mode) DO UPDATE SET enemy_user_id = excluded.enemy_user_id",
                          call.account.id, NameOf(mode), enemy.userId);

    const Board board(call, mode);
    const Standing standing = board.StandingOf(enemy.id);
    // A rank of 0 means that the enemy is not on the board, and it is shown just behind the last
    // place: 41 on a board of 40.
    return Reply().AddRecord(call.account.userId, enemy.userId, enemy.nickname, deck.characters, deck.levels,
                             TallyOf(call, mode, enemy.id).wins, deck.runes, deck.stats, deck.weapons, deck.relicBonus,
                             standing.score, standing.rank != 0 ? standing.rank : board.Size() + 1);
}

Reply EndMatch(Call& call, Mode mode)
{
    const int64_t account = call.account.id;
    const int won = call.request.Read<int>("isWin", 0, 1);
    // Deleting the open match is also the check that it exists. A repeated report finds no row and
    // is refused, so a match is counted once.
    if (!call.database.Execute("DELETE FROM open_matches WHERE account = ? AND mode = ? AND enemy_user_id = ?", account,
                               NameOf(mode), call.request.Text("EnemyID")))
        throw BadRequest("EnemyID");

    // A malformed snapshot does not spoil the result: the match still counts and the deck stored
    // before stays.
    if (const std::optional<Deck> deck = Deck::FromRequest(call.request, mode))
        StoreDeck(call.database, mode, account, *deck);

    Tally tally = TallyOf(call, mode, account);
    tally.wins += won;
    ++tally.played;
    call.database.Execute("INSERT INTO tallies (account, mode, day, wins, played) VALUES (?, ?, ?, ?, ?) "
                          "ON CONFLICT (account, mode) DO UPDATE SET day = excluded.day, wins = excluded.wins, "
                          "played = excluded.played",
                          account, NameOf(mode), call.Today(), tally.wins, tally.played);

    Board board(call, mode);
    // At least one match has been counted by now, which WinRate needs, as it divides by that
    // number. Two wins in three matches give 66.7. The score is set before the standing is read,
    // so the reply shows the new rank.
    board.Set(account, tally.WinRate());
    const Standing standing = board.StandingOf(account);
    return Reply().AddRecord(call.account.userId, standing.rank, standing.score, won);
}
} // namespace cobalt::backend
