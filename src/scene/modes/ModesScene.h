#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
/// The ranked modes. The battle and its screen must be built by now.
void BuildModes(SceneParts& scene);

void BuildRankingWindows(SceneParts& scene);

/// The fighters of both PvP modes with their banners, and the defence towers.
void BuildArenas(SceneParts& scene);
} // namespace cobalt
