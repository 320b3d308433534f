#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{

/// The advertisements' controller, and the windows that pay for a floor and for time away.
void BuildResultWindows(SceneParts& scene);

} // namespace cobalt
