#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class ProgressBar;

/// Grants a battle point every five minutes of server time, and shows how near the next one is.
class BPBar final : public Component
{
public:
    /// The hook for a change of the points. The gauge shows only the time.
    void UpdateBP(int /*change*/) {}

    Ref<ProgressBar> m_BPGauge;
    float m_fUpdateTime = 1;

private:
    void Update() override;
};
} // namespace cobalt
