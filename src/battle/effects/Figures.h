#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

// What every figure on the battlefield does with its model: load it, turn it, walk it and hear its blows.

namespace cobalt
{
/// Puts the named model in the place of whatever is under `root`. The game, not an animation, will move it.
Node& ReplaceModel(Node& root, const std::string& name);

/// Plays a state, unless it is the one in `lastName`, and tells whether it did.
bool PlayIfNew(Animator* animator, std::string& lastName, std::string_view name, float normalizedTime = 0);

/// Draws the next attack pose, 0 to 2 and never the last one, into `lastIndex`, and gives its animation state.
std::string_view NextAttackAnimation(int& lastIndex);

/// Whether enough game time has passed since `lastTime` for another attack to start. If so it becomes now.
bool ClaimAttackMoment(double& lastTime);

/// One frame's step. A speed is in units a frame at time scale 1.
void StepTowards(Node& walker, Vec2 goal, float speed);

/// Adds to a model a component of kind Relay, whose `AttackEvent` and `AttackEndEvent` its animations will call.
template <class Relay>
Relay& AddAniEvent(Animator& animator)
{
    Relay& relay = animator.GetNode().Add<Relay>();
    animator.SetEventHandler([&relay](const std::string& event) {
        if (event == "AttackEvent")
            relay.AttackEvent();
        else if (event == "AttackEndEvent")
            relay.AttackEndEvent();
    });
    return relay;
}
} // namespace cobalt
