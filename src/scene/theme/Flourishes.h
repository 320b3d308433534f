#pragma once

#include "scene/theme/Box.h"

// Movement and ornament for the moments that reward the player. All of it runs whatever the time scale.

namespace cobalt
{

/// Springs its node up to full size whenever it is shown.
class PopIn final : public Component
{
public:
    explicit PopIn(float delay = 0) : m_Delay(delay) {}

private:
    void OnEnable() override;

    float m_Delay;
};

/// Slowly turning rays over a glow.
void AddSunburst(const Box& place, Color color);
/// A headline on a ribbon.
Label& AddRibbon(const Box& place, const Words& words);

} // namespace cobalt
