/*
 * The slider keeps no value of its own: Value() reads the bar, so a change made directly to the
 * bar shows up here too.
 */
#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
/// A bar whose value, 0 to 1, the player drags.
class Slider final : public Control
{
public:
    Slider(Vec2 size, ProgressBar& bar, Node& knob, Binding onChange = {});

    float Value() const { return m_Bar->Value(); }
    void SetValue(float value);

private:
    std::string HandlerName() const override { return m_OnChange.Name(); }
    bool KeepsDrags() const override { return true; }
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 movement) override;

    Ref<ProgressBar> m_Bar;
    Ref<Node> m_Knob;
    Binding m_OnChange;
};
} // namespace cobalt
