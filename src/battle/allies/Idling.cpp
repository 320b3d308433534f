/*
 * Counts standing time frame by frame and, after more than three seconds, rolls for the second
 * idle; a won roll stops the counting until End resets both fields.
 */
#include "battle/allies/Idling.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace cobalt
{
bool Idling::Step(Node& owner)
{
    if (m_isShowIdle2)
        return false;
    m_IdleTime += Time::Delta();
    if (m_IdleTime <= kSeconds)
        return false;
    m_IdleTime = 0;
    return Roll(owner);
}

bool Idling::Roll(Node& owner)
{
    constexpr int kOdds = 10;
    if (Random::Range(0, kOdds) != 0)
        return false;
    m_isShowIdle2 = true;
    Tween::DelayedCall(owner, kSeconds, [this] { End(); });
    return true;
}
} // namespace cobalt
