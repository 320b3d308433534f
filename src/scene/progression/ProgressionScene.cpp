#include "scene/progression/ProgressionScene.h"

namespace cobalt
{
void BuildProgression(SceneParts& scene)
{
    BuildAddonWindows(scene);
    BuildSkillWindows(scene);
    BuildTowerWindows(scene);
    BuildCardWindows(scene);
}
} // namespace cobalt
