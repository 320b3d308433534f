#pragma once

namespace cobalt
{
/// The level that the monsters of the running stage are shown with.
int CurrentMonsterLevel();
} // namespace cobalt
