/*
 * Puts scores on the boards and reads standings back from them. Where a request brings a score,
 * KeepBest runs before StandingOf, so the reply already counts it; ListRanking only reads.
 */
#include "backend/commands/Rankings.h"

#include <algorithm>

namespace cobalt::backend
{
namespace
{
constexpr int kLongestList = 100;

Board RequestedBoard(const Call& call, Mode mode, Day day)
{
    if (mode != Mode::SpecialBoss)
        return {call, mode, day};

    // Every board pays its leader, so nobody may open one for a boss of their own invention.
    const auto boss = call.request.Read<int32_t>("BossIndex");
    if (std::ranges::count(call.tables.specialBosses, boss) == 0)
        throw BadRequest("BossIndex");
    return {call, mode, day, boss};
}

Score ScoreOfRun(const Request& request, Mode mode)
{
    if (mode == Mode::DpsDungeon)
        return request.Read<double>("DPS");
    if (mode == Mode::BossPoints)
        return request.Read<int64_t>("Point");
    // Read as 32 bits, then widened, so that a level reaches Score as the same type as points do.
    return int64_t{request.Read<int32_t>("ClearLevel")};
}
} // namespace

Reply GetStageRank(Call& call)
{
    Board board(call, Mode::Floor);
    board.KeepBest(call.account.id, int64_t{call.request.Read<int32_t>("MaxStageIndex")});
    return Reply().AddRecord(call.account.userId, board.StandingOf(call.account.id).rank);
}

Reply ListRanking(Call& call, Mode mode, Day day)
{
    const Board board = RequestedBoard(call, mode, day);
    const Standing own = board.StandingOf(call.account.id);

    Reply reply;
    // Sent even when the board has no rows, so the first record is the caller's and the list
    // starts at the second.
    reply.AddRecord(own.score, own.rank);
    for (const BoardRow& row : board.Top(kLongestList))
        reply.AddRecord(row.userId, row.nickname, row.score);
    return reply;
}

Reply EndRun(Call& call, Mode mode)
{
    Board board = RequestedBoard(call, mode, Day::Today);
    board.KeepBest(call.account.id, ScoreOfRun(call.request, mode));
    // Taken from the board, not the request: after a best of 50, a run of 40 is answered with 50.
    const Standing own = board.StandingOf(call.account.id);
    return Reply().AddRecord(call.account.userId, own.rank, own.score);
}
} // namespace cobalt::backend
