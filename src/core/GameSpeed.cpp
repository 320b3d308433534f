/*
 * Works out the time scale from the player's speed and the windows' holds. Both live in a service
 * of the current scene, and each change recomputes the scale from all of them.
 */
#include "core/GameSpeed.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <map>

namespace cobalt
{
namespace
{
struct Pace : SceneService
{
    static Pace& Current() { return Scene::Current().Service<Pace>(); }

    void Apply() const
    {
        // Starting from the player's speed, a hold can only slow time: speed 1 with a hold of 2
        // stays 1.
        float scale = speed;
        for (const auto& [holder, held] : holds)
            scale = std::min(scale, held);
        Time::SetScale(scale);
    }

    float speed = 1;
    // The key is the holder's address, so a copy of a TimeHold holds nothing.
    std::map<const TimeHold*, float> holds;
};
} // namespace

float GameSpeed::Get()
{
    return Pace::Current().speed;
}

void GameSpeed::Set(float speed)
{
    Pace::Current().speed = speed;
    Pace::Current().Apply();
}

void TimeHold::Hold(float scale)
{
    Pace::Current().holds[this] = scale;
    Pace::Current().Apply();
}

void TimeHold::Release()
{
    if (Pace::Current().holds.erase(this) > 0)
        Pace::Current().Apply();
}

bool TimeHold::IsHeld() const
{
    return Pace::Current().holds.contains(this);
}
} // namespace cobalt
