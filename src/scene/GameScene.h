#pragma once

namespace cobalt
{
/// Builds the whole game in the current scene, whose application must have its platform by now.
void BuildGameScene();
} // namespace cobalt
