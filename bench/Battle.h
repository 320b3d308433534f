#pragma once

#include "playtest/Playtest.h"

namespace cobalt
{
/// Logs a guest in, waives the day's reward and the stories, and stands in a fight on that floor.
void EnterFloor(Playtest& game, int floor);
} // namespace cobalt
