/*
 * Sets the bar's value from the pointer's place along it and moves the knob to match.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Input.h"

namespace cobalt
{
Slider::Slider(Vec2 size, ProgressBar& bar, Node& knob, Binding onChange)
    : Control(size), m_Bar(bar), m_Knob(knob), m_OnChange(std::move(onChange))
{
    SetValue(Value());
}

void Slider::SetValue(float value)
{
    m_Bar->SetValue(value);
    m_Knob->SetX((Value() - 0.5f) * m_Bar->Size().x);
}

void Slider::OnPress(bool pressed)
{
    // A press acts as a drag without movement, so the knob jumps to the pointer.
    if (pressed)
        OnDrag({});
}

void Slider::OnDrag(Vec2)
{
    const Vec2 local = GetNode().WorldTransform().Inverse().Apply(Input::Current().PointerPosition());
    // On a bar 200 wide, 50 right of the centre gives 0.75.
    SetValue(local.x / m_Bar->Size().x + 0.5f);
    m_OnChange();
}
} // namespace cobalt
