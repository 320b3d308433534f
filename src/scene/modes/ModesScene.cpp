/*
 * Ranking windows come first, because the arenas store labels in them.
 */
#include "scene/modes/ModesScene.h"

namespace cobalt
{
void BuildModes(SceneParts& scene)
{
    BuildRankingWindows(scene);
    BuildArenas(scene);
}
} // namespace cobalt
