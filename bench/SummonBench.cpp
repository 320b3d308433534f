#include "core/Main.h"
#include "economy/summons/GotchaWindow.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

namespace cobalt
{
namespace
{
/// The largest draw of characters, from the rolls to the filled result window.
void Summon1000(benchmark::State& state)
{
    Playtest game({});
    GotchaWindow& screen = *Main::m_GotchaWindow;
    screen.OpenWindow();
    screen.m_is1000Summon = true;
    for (auto _ : state)
    {
        screen.SummonChar(1000);
        state.PauseTiming();
        game.Frames(1);
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK(Summon1000)->Unit(benchmark::kMillisecond);
} // namespace cobalt
