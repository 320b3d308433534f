#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
/// The title, the messages, and the lobby's own windows.
void BuildUi(SceneParts& scene);

void BuildTitleWindows(SceneParts& scene);
void BuildMessages(SceneParts& scene);
void BuildOptionWindows(SceneParts& scene);
void BuildStoryWindows(SceneParts& scene);
void BuildAccountWindows(SceneParts& scene);
void BuildChatWindows(SceneParts& scene);
void BuildExtraWindows(SceneParts& scene);
} // namespace cobalt
