#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace cobalt
{
class MonsterCharManager;

/// How an effect object ends when its life runs out.
enum class EndOfLife
{
    /// It is disabled and hidden, and stays under its root until the root is cleared.
    Hide,
    /// It is destroyed at once, without a last action.
    Destroy,
    /// It has no life step, and acts until its root is cleared.
    Never
};

/// What a frame's acting step came to.
enum class EffectTick
{
    Wait,
    /// The interval has run out: the object acts now.
    Act,
    /// A destroying object's life ran out: it has been destroyed.
    Gone
};

/// The state that every object which a skill leaves on the battlefield shares: it acts at an interval for a while, and
/// only while the stage is playing. Each kind holds one and calls its steps from its own `Update`.
struct BattleEffect
{
    /// It acts only while this is set; the set-up call sets it.
    bool m_Enable = false;
    /// Its visible body: shown by the set-up call, hidden when its life runs out.
    Ref<Node> m_HitEffect;
    float m_LifeTime = 0;           ///< Seconds left.
    float m_CurAttackInterval = 2;  ///< Seconds, reloaded after each action.
    float m_LeftAttackInterval = 0; ///< Seconds to the next action; the first comes at once.
    double m_CurATK = 10;           ///< What one action deals to each monster.
    float m_fSortUpdateTime = 0.25f;

    /// The common part of every set-up call.
    void Enable();

    /// The life step, then the interval step, each by the scaled frame time (the interval's times `rate`).
    EffectTick HeronUpate(Node& node, EndOfLife end, float rate = 1);

    /// Four times a second, in every stage state: sets the object's depth from its height, plus `lift`.
    void SortStep(Node& node, float lift = 0);
};

/// The depth step of every effect object, on its own timer: when the timer runs out it starts again from 0.25 s, and
/// the node's depth becomes its height plus `lift`.
void SortByHeight(Node& node, float& secondsLeft, float lift = 0);

/// The blow of an effect that strikes each monster once as it passes: `strike` runs for each monster within reach of
/// the place that the list does not hold yet, which is then put on it; with `onlyFirst`, for the first of them alone.
/// Returns how many it struck.
int StrikeEachOnce(std::vector<int>& struck, Vec2 place, float reach, bool onlyFirst,
                   const std::function<void(MonsterCharManager&)>& strike);
} // namespace cobalt
