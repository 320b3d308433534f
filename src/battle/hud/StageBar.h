#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class ProgressBar;

/// How far a tower floor's waves have come.
class StageBar final : public Component
{
public:
    void Reset();
    /// Recomputes the target from the kills of the floor: at every wave's start and at every kill.
    void UpdateStageProgressBar();

    Ref<Label> m_StageNameLabel;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Label> m_ProgressLabel;
    float m_fLerpValue = 0; ///< What is drawn, on its way to m_fValue.
    float m_fValue = 0;

private:
    void Update() override;
};
} // namespace cobalt
