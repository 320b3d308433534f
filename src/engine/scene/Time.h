#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The game's clocks, in seconds. Each scene starts them afresh.
namespace cobalt::Time
{
constexpr float kFixedStep = 0.02f;

/// A longer frame counts as this long, so that a hitch does not make the game leap.
constexpr float kLongestFrame = 1 / 3.f;

/// Slack for comparing clocks, so that thirty frames of a rounded 1/30 s make a second.
constexpr double kTolerance = 1e-5;

/// The length of this frame, times the time scale.
float Delta();
float UnscaledDelta();
float SmoothDelta();

/// The game clock: scaled time since the scene began.
double Now();
double UnscaledNow();
int64_t Frame();

/// A new scale takes effect with the next frame's Delta.
float Scale();
void SetScale(float scale);

/// While something of the platform's covers the game, such as an advertisement, the scale reads 0 whatever is set.
void Suspend(bool suspended);

/// The wall clock: seconds since 1970 in UTC.
double UtcNow();

/// The wall clock in the local zone, in a `strftime` format.
std::string FormatLocalNow(const char* format);

/// Replaces the wall clock; an empty function brings back the system's.
void SetWallClock(std::function<double()> clock);

// For the scene alone.
void Reset();
void BeginFrame(float seconds);
} // namespace cobalt::Time
