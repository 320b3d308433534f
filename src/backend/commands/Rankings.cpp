#include "backend/commands/Rankings.h"

namespace cobalt::backend
{
Reply GetStageRank(Call& call)
{
    Board board(call, Mode::Floor);
    board.KeepBest(call.account.id, int64_t{call.request.Read<int32_t>("MaxStageIndex")});
    return Reply().AddRecord(call.account.userId, board.StandingOf(call.account.id).rank);
}
} // namespace cobalt::backend
