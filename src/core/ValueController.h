#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cobalt
{
class GoldTextManager;
class Label;
class PanelShowManager_Side;

enum class ValueControllerType
{
    Gold,
    Jewel,
    Stone,
    Silver,
    Ticket
};

/// One of the player's currencies with its display, which floats every change.
class ValueController final : public Component
{
public:
    /// It does not keep the amount from going below 0: whoever spends checks first.
    void AddValue(double amount);
    void SetValue(double amount);
    void UpdateText();

    void OpenWindow();
    void CloseWindow();
    void hidewindow();

    /// Lets another label show the amount too, from now on written with the counter's own, so that both always agree.
    void Mirror(Ref<Label> label);

    double m_Value = 0;
    /// The amount at the last refresh of the display.
    double m_iOldValue = 0;
    ValueControllerType m_ValueType = ValueControllerType::Gold;
    bool m_isVisible = false;

    /// Plain digits instead of the big-number text.
    bool m_NormalNumber = false;
    Ref<Label> m_Label;
    Ref<Node> m_Root;
    Ref<GoldTextManager> m_GoldTextManager;
    Ref<PanelShowManager_Side> m_PanelShowManager_Side;
    Ref<Node> m_MainPanel;

private:
    std::vector<Ref<Label>> m_Mirrors;

    void Start() override;
    void ShowAmount();
};
} // namespace cobalt
