#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Panel;
class ProgressBar;

/// The base's HP and MP bars. A loss drains away behind the bar, and each change of HP floats up as a number.
class MyHPBar final : public Component
{
public:
    void UpdateHPBar();
    void UpdateMPGauge();
    /// Takes the current HP as it is, without floating a number.
    void Reset();
    void HideAddHP();
    void HideMinHP();

    Ref<ProgressBar> m_HPBar;
    Ref<ProgressBar> m_HPBarLerp;
    float m_fLerpHPValue = 0;
    Ref<Label> m_HPLabel;
    Ref<Label> m_AddHPLabel;
    Ref<Label> m_MinHPLabel;
    Ref<Panel> m_AddHPPanel;
    Ref<Panel> m_MinHPPanel;
    double m_LastHP = 0;
    Ref<ProgressBar> m_MPBar;
    Ref<ProgressBar> m_MPBarLerp;
    float m_fLerpMPValue = 0;
    Ref<Label> m_MPLabel;

private:
    void Update() override;
};
} // namespace cobalt
