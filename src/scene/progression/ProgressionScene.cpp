#include "scene/progression/ProgressionScene.h"

#include "progression/AddonSettingWindow.h"

namespace cobalt
{
void BuildProgression(SceneParts& scene)
{
    Publish(scene.main.temp_AddonSettingWindow, scene.windows);
    BuildCardWindows(scene);
    BuildCharacterWindows(scene);
}
} // namespace cobalt
