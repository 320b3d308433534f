#pragma once

#include "battle/stage/StageManager.h"
#include "core/Main.h"

namespace cobalt
{
/// Whether the fight is on. Actors and effects act only then.
inline bool IsPlaying()
{
    return Main::m_StageManager->IsPlaying();
}
} // namespace cobalt
