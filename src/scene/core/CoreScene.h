#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
/// The tables, the player with their currencies, sound, files and the server's clients.
void BuildCore(SceneParts& scene);
} // namespace cobalt
