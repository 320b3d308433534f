/*
 * Builds the progression windows into one shared SceneParts, a builder for each group; a new group
 * needs its call added here.
 */
#include "scene/progression/ProgressionScene.h"

namespace cobalt
{
void BuildProgression(SceneParts& scene)
{
    BuildAddonWindows(scene);
    BuildSkillWindows(scene);
    BuildTowerWindows(scene);
    BuildPassivePetWindows(scene);
    BuildCardWindows(scene);
    BuildHeroWindow(scene);
    BuildGearWindows(scene);
    BuildRelicWindows(scene);
    BuildStatWindow(scene);
    BuildCharacterWindows(scene);
}
} // namespace cobalt
