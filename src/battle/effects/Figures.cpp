/*
 * Gives figures their shared model handling: swapping the model, choosing and starting animations,
 * spacing attacks and walking. The functions keep no state of their own; the caller passes in the
 * last name, index or time, which they update.
 */
#include "battle/effects/Figures.h"

#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace cobalt
{
Node& ReplaceModel(Node& root, const std::string& name)
{
    // The old model would be drawn, and could still strike, until the frame's end.
    for (const auto& old : root.Children())
        old->SetActive(false);
    root.DestroyChildren();

    Node& model = Templates::Instantiate(name, root);
    if (auto* animator = model.Get<Animator>())
        animator->SetRootMotion(false);
    return model;
}

bool PlayIfNew(Animator* animator, std::string& lastName, std::string_view name, float normalizedTime)
{
    // Without an animator lastName stays untouched, so the same state can still be played once
    // there is one.
    if (!animator || name == lastName)
        return false;
    lastName = name;
    animator->Play(name, normalizedTime);
    return true;
}

std::string_view NextAttackAnimation(int& lastIndex)
{
    constexpr int kPoses = 3;
    const int drawn = Random::Range(0, kPoses);
    // A repeat moves on by one and wraps: 2 drawn after 2 gives 0. Poses 1 and 2 share a state.
    lastIndex = drawn == lastIndex ? (drawn + 1) % kPoses : drawn;
    return lastIndex == 0 ? "attack1" : "attack2";
}

bool ClaimAttackMoment(double& lastTime)
{
    constexpr double kShortestPause = 0.05;
    if (Time::Now() - lastTime < kShortestPause)
        return false;
    lastTime = Time::Now();
    return true;
}

void StepTowards(Node& walker, Vec2 goal, float speed)
{
    // Speed 4 at time scale 0.5 moves the walker 2 units.
    walker.SetPosition(walker.Position() + Normalized(goal - walker.Position()) * (speed * Time::Scale()));
}
} // namespace cobalt
