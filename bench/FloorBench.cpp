/*
 * Times single frames of one continuing fight, set up once before the timed loop, and rejects the
 * run if errors were logged or too few frames saw fighting.
 */
#include "Battle.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

namespace cobalt
{
namespace
{

/// One frame of logic, averaged over wave after wave of floor 100 against a fortress with that floor's cards.
void FloorFrame(benchmark::State& state)
{
    constexpr int kFloor = 100;
    const Log::Sink sink = Log::Redirect([](std::string_view, bool) {});
    // Taken before the game is built, so that errors during the set-up fail the run too.
    const int errors = Log::ErrorCount();

    Playtest game({});
    EnterFloor(game, kFloor);
    for (CardTable& card : Tables().m_CAD)
    {
        if (Card::IsAttack(card.m_Index) || Card::IsHP(card.m_Index))
            card.m_CurLevel = Tables().Find_SST_Table(kFloor)->m_MyLevel;
    }
    Main::m_StageWindow->m_BossAutoToggleBtn->SetOn(false);
    for (Toggle* summonsByItself : Main::m_StageWindow->m_AutoSpwanUnit)
        summonsByItself->SetOn(true);
    StageManager& stage = *Main::m_StageManager;
    // EnterFloor has already loaded the stage; this second load comes after the card levels and
    // toggles are set.
    stage.Load(StageType::Normal);

    int64_t fighting = 0;
    for (auto _ : state)
    {
        game.Frames(1);
        // Adds 1 for a frame that ends in play with time running, otherwise 0.
        fighting += stage.IsPlaying() && Time::Scale() > 0;
    }
    state.counters["fighting"] = benchmark::Counter(double(fighting), benchmark::Counter::kAvgIterations);
    // Over 18000 iterations, 8999 fighting frames fail the run and 9000 pass.
    if (Log::ErrorCount() != errors || fighting < state.iterations() / 2)
        state.SkipWithError("the floor was not fought as it should be");
    Log::Redirect(sink);
}

BENCHMARK(FloorFrame)->Unit(benchmark::kMillisecond)->Iterations(18000);

} // namespace
} // namespace cobalt
