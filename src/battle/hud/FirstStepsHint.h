#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
/// Shows a new player what to tap before the first boss can beat them: the unit buttons and their auto switches. It
/// comes while the first floor is fought by a player who has cleared none, and goes for good once a unit has been sent
/// or an auto switch is on.
class FirstStepsHint final : public Component
{
public:
    /// Not m_isVisible: it is no window, and takes no taps.
    bool m_isShown = false;
    Ref<Node> m_MainPanel;

private:
    void Update() override;
    bool IsWanted();

    bool m_HasSentUnits = false;
};
} // namespace cobalt
