#include "backend/commands/Rewards.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "backend/commands/Boards.h"
#include "backend/commands/Mail.h"

namespace cobalt::backend
{
namespace
{
/// A part of a payout sends this many mails, and a part of forgetting removes as many scores and as many buckets: short
/// enough that a write that comes meanwhile waits a few milliseconds (see docs/performance.md, PayAtMidnight).
constexpr int64_t kPartMails = 500;

// Jewels by rank from 1; every lower rank earns the last entry. The ranking windows show the same figures.
constexpr int kModeJewels[] = {20000, 17000, 12000, 10000, 8000, 7000, 6000, 5000, 3500, 2500, 1000};
constexpr int kFloorJewels[] = {5000, 4000, 3000, 2000, 1000};
constexpr int kBossPointJewels[] = {170, 120, 100, 80, 70, 60, 50, 35, 25, 10};

struct Prize
{
    Mode mode;
    const char* mailKind;
    std::span<const int> jewels = kModeJewels;
};

constexpr Prize kPrizes[] = {
    {Mode::Floor, "Floor", kFloorJewels}, {Mode::PvP, "PvP"},
    {Mode::TeamPvP, "TotalPvP"},          {Mode::SpecialBoss, "SpecialBoss"},
    {Mode::InfinityDungeon, "Infinity"},  {Mode::BossPoints, "Infinity", kBossPointJewels},
    {Mode::DefenceTower, "Tower"},        {Mode::DpsDungeon, "EventReward"},
};

/// The DPS dungeon has no mail kind of its own, so its mail carries the line to show.
constexpr std::array<std::string_view, kLanguageCount> kDpsMailLines{"DPS 던전 {}위",      "DPS Dungeon rank {}",
                                                                     "DPSダンジョン {}位", "DPS地下城第{}名",
                                                                     "DPS地下城第{}名",    "Mazmorra DPS: puesto {}"};

const Prize& PrizeOf(std::string_view board)
{
    const std::string_view mode = board.substr(0, board.find('/'));
    for (const Prize& prize : kPrizes)
    {
        if (mode == NameOf(prize.mode))
            return prize;
    }
    throw std::runtime_error(fmt::format("the board {} has no prize", board));
}

std::string Sender(Mode mode, size_t rank, const std::string& score, size_t language)
{
    if (mode == Mode::Floor)
        return score;
    if (mode == Mode::DpsDungeon)
        return fmt::format(fmt::runtime(kDpsMailLines.at(language)), rank);
    return std::to_string(rank);
}

std::optional<int64_t> UnpaidDay(const Call& call)
{
    return call.database.Integer("SELECT day FROM score_days WHERE paid = 0 AND day < ? ORDER BY day", call.Today());
}

std::optional<std::string> BoardAfter(const Call& call, int64_t day, const std::string& board)
{
    Rows row = call.database.Query("SELECT min(board) FROM scores WHERE day = ? AND board > ?", day, board);
    return row.Next() && !row.IsNull(0) ? std::optional(row.Text(0)) : std::nullopt;
}

/// Mails the next places of the day's boards, in the order of the boards' names and each board's ranks, and keeps
/// where it stopped; once every board is done, the day is paid.
void PayPart(const Call& call, int64_t day)
{
    // The last place paid, and its rank on its board: nothing yet is the head of the first board.
    std::optional<std::string> board;
    Score score = std::numeric_limits<double>::infinity();
    int64_t sequence = 0;
    int64_t rank = 0;
    {
        Rows paid = call.database.Query(
            "SELECT paid_board, paid_score, paid_sequence, paid_rank FROM score_days WHERE day = ?", day);
        if (paid.Next() && !paid.IsNull(0))
        {
            board = paid.Text(0);
            score = ReadScore(paid, 1);
            sequence = paid.Integer(2);
            rank = paid.Integer(3);
        }
    }
    if (!board)
        board = BoardAfter(call, day, "");

    int64_t left = kPartMails;
    std::vector<AddressedMail> mails;
    while (board)
    {
        const Prize& prize = PrizeOf(*board);
        const auto pay = [&](Rows rows) {
            while (rows.Next())
            {
                ++rank;
                --left;
                score = ReadScore(rows, 2);
                sequence = rows.Integer(3);
                mails.push_back(
                    {.account = rows.Integer(0),
                     .mail = {.kind = prize.mailKind,
                              .sender = Sender(prize.mode, static_cast<size_t>(rank), rows.Text(2),
                                               static_cast<size_t>(rows.Integer(1))),
                              .jewels = prize.jewels[std::min(static_cast<size_t>(rank), prize.jewels.size()) - 1]}});
            }
        };
        // The rest of the last place's ties, then the lower scores: each one run of an index.
        pay(call.database.Query("SELECT account, language, score, sequence FROM scores JOIN accounts ON id = account "
                                "WHERE day = ? AND board = ? AND score = ? AND sequence > ? ORDER BY sequence LIMIT ?",
                                day, *board, score, sequence, left));
        pay(call.database.Query("SELECT account, language, score, sequence FROM scores JOIN accounts ON id = account "
                                "WHERE day = ? AND board = ? AND score < ? ORDER BY score DESC, sequence LIMIT ?",
                                day, *board, score, left));
        if (left == 0)
        {
            SendMails(call, mails);
            call.database.Execute("UPDATE score_days SET paid_board = ?, paid_score = ?, paid_sequence = ?, "
                                  "paid_rank = ? WHERE day = ?",
                                  *board, score, sequence, rank, day);
            return;
        }
        board = BoardAfter(call, day, *board);
        score = std::numeric_limits<double>::infinity();
        sequence = 0;
        rank = 0;
    }
    SendMails(call, mails);
    call.database.Execute("UPDATE score_days SET paid = 1 WHERE day = ?", day);
}

/// The days before yesterday, whose lists nobody sees and whose rewards are all sent.
bool HasForgottenDays(const Call& call)
{
    // In the order of a day's index, so that no engine looks for one by reading the whole table.
    return call.database.Integer("SELECT day FROM scores WHERE day < ? ORDER BY day LIMIT 1", call.Today() - 1) ||
           call.database.Integer("SELECT day FROM score_buckets WHERE day < ? ORDER BY day LIMIT 1", call.Today() - 1);
}

void ForgetPart(const Call& call)
{
    // Their levels go first, so that removing their scores counts nothing.
    const int64_t yesterday = call.Today() - 1;
    call.database.Execute("DELETE FROM score_levels WHERE day < ?", yesterday);
    call.database.Execute("DELETE FROM score_buckets WHERE id IN "
                          "(SELECT id FROM score_buckets WHERE day < ? ORDER BY day LIMIT ?)",
                          yesterday, kPartMails);
    call.database.Execute("DELETE FROM scores WHERE sequence IN "
                          "(SELECT sequence FROM scores WHERE day < ? ORDER BY day LIMIT ?)",
                          yesterday, kPartMails);
}
} // namespace

bool PayNextPart(const Call& call)
{
    const std::optional<int64_t> day = UnpaidDay(call);
    if (!day && !HasForgottenDays(call))
        return false;

    // In a savepoint of its own, so that a failure leaves neither a mail of the part nor its mark.
    Transaction part = call.database.Begin();
    if (day)
        PayPart(call, *day);
    else
        ForgetPart(call);
    part.Commit();
    return true;
}

Payout PayoutOf(const Call& call)
{
    Rows row = call.database.Query("SELECT CASE WHEN paid_board IS NULL THEN 0 ELSE 1 END FROM score_days WHERE paid = "
                                   "0 AND day < ? ORDER BY day LIMIT 1",
                                   call.Today());
    if (!row.Next())
        return Payout::Done;
    return row.Integer(0) != 0 ? Payout::UnderWay : Payout::Waiting;
}
} // namespace cobalt::backend
