#include "backend/commands/Rewards.h"

#include <algorithm>
#include <array>
#include <span>

#include "backend/commands/Boards.h"
#include "backend/commands/Mail.h"

namespace cobalt::backend
{
namespace
{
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

void PayDay(const Call& call, int64_t day)
{
    Rows rows = call.database.Query("SELECT board, account, score, language FROM scores JOIN accounts ON id = account "
                                    "WHERE day = ? ORDER BY board, score DESC, sequence",
                                    day);
    std::map<std::string, size_t> ranks;
    while (rows.Next())
    {
        const std::string board = rows.Text(0);
        const Prize& prize = PrizeOf(board);
        const size_t rank = ++ranks[board];
        SendMail(call, rows.Integer(1),
                 {.kind = prize.mailKind,
                  .sender = Sender(prize.mode, rank, rows.Text(2), static_cast<size_t>(rows.Integer(3))),
                  .jewels = prize.jewels[std::min(rank, prize.jewels.size()) - 1]});
    }
}

std::optional<int64_t> UnpaidDay(const Call& call)
{
    return call.database.Integer("SELECT day FROM score_days WHERE NOT paid AND day < ? ORDER BY day", call.Today());
}
} // namespace

bool HasUnpaidDays(const Call& call)
{
    return UnpaidDay(call).has_value();
}

void PayFinishedDays(const Call& call)
{
    if (!UnpaidDay(call))
        return;

    // Asked again under the lock: another server on this folder may have been quicker.
    Transaction transaction = call.database.Begin();
    while (const std::optional<int64_t> day = UnpaidDay(call))
    {
        PayDay(call, *day);
        call.database.Execute("UPDATE score_days SET paid = 1 WHERE day = ?", *day);
    }
    call.database.Execute("DELETE FROM score_pages WHERE day < ?", call.Today() - 1);
    call.database.Execute("DELETE FROM scores WHERE day < ?", call.Today() - 1);
    transaction.Commit();
}
} // namespace cobalt::backend
