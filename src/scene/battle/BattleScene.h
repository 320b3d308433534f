#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{

/// The battlefield with its camera, maps and stage, and then all that follows here.
void BuildBattle(SceneParts& scene);

/// The base, the monsters, the allies, their loot and their effects.
void BuildActors(SceneParts& scene, Node& battlefield);
/// The mine, the skill chests and the potions.
void BuildField(SceneParts& scene, Node& battlefield);
void BuildHud(SceneParts& scene);
void BuildStageEndWindows(SceneParts& scene);

} // namespace cobalt
