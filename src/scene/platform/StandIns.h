#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
/// A desktop has no store, advertisements or share sheet. This gives the platform stand-ins that say what they are.
void BuildStandIns(SceneParts& scene);
} // namespace cobalt
