#include "scene/ui/UiScene.h"

namespace cobalt
{
void BuildUi(SceneParts& scene)
{
    BuildTitleWindows(scene);
    BuildMessages(scene);
    BuildOptionWindows(scene);
}
} // namespace cobalt
