/*
 * Builds the interface by running each group's builder once on the same scene parts.
 */
#include "scene/ui/UiScene.h"

namespace cobalt
{
void BuildUi(SceneParts& scene)
{
    BuildTitleWindows(scene);
    BuildMessages(scene);
    BuildOptionWindows(scene);
    BuildStoryWindows(scene);
    BuildAccountWindows(scene);
    BuildChatWindows(scene);
    BuildExtraWindows(scene);
}
} // namespace cobalt
