/*
 * Holds one set of clocks, scaled and real side by side, which BeginFrame moves on. Between two
 * such calls the time stands still, so all code in a frame reads the same values. The wall clock
 * is separate and outlasts Reset.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace cobalt::Time
{
namespace
{
struct Clocks
{
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    // Kept apart from `scale`, so a scale set during a suspension takes hold when it ends.
    bool isSuspended = false;
    double now = 0;
    double unscaledNow = 0;
    int64_t frame = 0;
};

Clocks g_Clocks;
std::function<double()> g_WallClock;
} // namespace

float Delta()
{
    return g_Clocks.delta;
}

float UnscaledDelta()
{
    return g_Clocks.unscaledDelta;
}

float SmoothDelta()
{
    return g_Clocks.smoothDelta;
}

double Now()
{
    return g_Clocks.now;
}

double UnscaledNow()
{
    return g_Clocks.unscaledNow;
}

int64_t Frame()
{
    return g_Clocks.frame;
}

float Scale()
{
    return g_Clocks.isSuspended ? 0 : g_Clocks.scale;
}

void SetScale(float scale)
{
    // A negative scale counts as 0, which keeps the game clock from running backwards.
    g_Clocks.scale = std::max(scale, 0.f);
}

void Suspend(bool suspended)
{
    g_Clocks.isSuspended = suspended;
}

double UtcNow()
{
    if (g_WallClock)
        return g_WallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string FormatLocalNow(const char* format)
{
    const auto seconds = static_cast<std::time_t>(UtcNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    // strftime returns 0 when the text and its terminator do not fit the buffer, which gives an
    // empty string here.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

void SetWallClock(std::function<double()> clock)
{
    g_WallClock = std::move(clock);
}

void Reset()
{
    g_Clocks = {};
}

void BeginFrame(float seconds)
{
    constexpr float kSmoothing = 0.2f;
    Clocks& clocks = g_Clocks;
    clocks.unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
    // Built on the clamped length: at scale 0.5, a hitch of 1 s counts as 1/3 s unscaled and 1/6 s
    // scaled.
    clocks.delta = clocks.unscaledDelta * Scale();
    // The first frame is taken whole, as an average that began at 0 would lag. Later ones move it
    // a fifth of the way: from 0.02, a frame of 0.03 gives 0.022.
    clocks.smoothDelta += (clocks.unscaledDelta - clocks.smoothDelta) * (clocks.frame == 0 ? 1 : kSmoothing);
    clocks.now += clocks.delta;
    clocks.unscaledNow += clocks.unscaledDelta;
    // Comes after the smoothing, which must still see 0 on the first frame.
    ++clocks.frame;
}
} // namespace cobalt::Time
