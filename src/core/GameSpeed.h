#pragma once

namespace cobalt
{
/// The speed at which the player has chosen to play. It is the time scale whenever no TimeHold is held.
namespace GameSpeed
{
float Get();
void Set(float speed);
} // namespace GameSpeed

/// A window's hold on the battle's time. While any is held the time scale is the lowest of them, and with the last
/// release it is the player's speed again, in whatever order the windows opened and closed.
class TimeHold
{
public:
    /// Holding again only changes the scale.
    void Hold(float scale = 0);
    void Release();
    bool IsHeld() const;
};
} // namespace cobalt
