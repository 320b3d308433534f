#pragma once

#include "battle/base/MyCharManager.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"

// Where a skill lays what it leaves behind. The object is in place before its set-up call, so that a set-up which looks
// at its own position sees where it lies.

namespace cobalt
{
/// On the stage's effect root, at that point of the battlefield.
template <class T>
T& LayAt(const Prefab<T>& prefab, Vec2 place)
{
    return prefab.Instantiate(*Main::m_StageManager->m_StageAbnormalRoot, place);
}

/// On the stage's effect root, where the hero stands.
template <class T>
T& LayAtHero(const Prefab<T>& prefab)
{
    return LayAt(prefab, Main::m_MyCharManager->Position());
}

/// An offset in whole units, from -`half` to `half` - 1 along each axis, x drawn first: how far from its point a skill
/// scatters what it lays or moves.
inline Vec2 RandomSpread(int half)
{
    const float x = static_cast<float>(Random::Range(-half, half));
    const float y = static_cast<float>(Random::Range(-half, half));
    return {x, y};
}

/// On the hero's effect root, so that it moves with the hero.
template <class T>
T& LayOnHero(const Prefab<T>& prefab)
{
    return prefab.Instantiate(*Main::m_MyCharManager->m_AbnormalRoot);
}
} // namespace cobalt
