#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
/// The windows in which the player grows stronger.
void BuildProgression(SceneParts& scene);

void BuildCardWindows(SceneParts& scene);
void BuildAddonWindows(SceneParts& scene);
void BuildSkillWindows(SceneParts& scene);
void BuildTowerWindows(SceneParts& scene);
void BuildPassivePetWindows(SceneParts& scene);
} // namespace cobalt
