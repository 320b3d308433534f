/*
 * Turns the presses and clicks that Input hands over into handler calls, and moves the face along
 * with them. A press snaps the face small, a release eases it back, and a click comes after the
 * release. Toggle changes its state before passing the click on, so its handlers read the new one.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Panel.h"
#include "engine/widgets/Input.h"

namespace cobalt
{
namespace
{
constexpr float kPressedScale = 0.93f;
constexpr float kReleaseSeconds = 0.18f;
constexpr float kDisabledAlpha = 0.45f;
} // namespace

Button::Button(Vec2 size, Binding onClick) : Control(size)
{
    AddClick(std::move(onClick));
}

void Button::AddClick(Binding onClick)
{
    if (onClick)
        m_OnClick.push_back(std::move(onClick));
}

void Button::SetPressAndRelease(Binding onPress, Binding onRelease)
{
    m_OnPress = std::move(onPress);
    m_OnRelease = std::move(onRelease);
}

void Button::SetEnabled(bool enabled)
{
    m_IsUsable = enabled;
    if (!m_Face)
        return;
    Panel* panel = m_Face->Get<Panel>();
    (panel ? *panel : m_Face->Add<Panel>()).SetAlpha(enabled ? 1 : kDisabledAlpha);
}

std::string Button::HandlerName() const
{
    return m_OnClick.empty() ? m_OnPress.Name() : m_OnClick.front().Name();
}

void Button::OnPress(bool pressed)
{
    // Only a press is refused, so a button that is disabled while it is down still gets its face
    // back to full size.
    if (pressed && !m_IsUsable)
        return;
    if (m_Face)
    {
        // A release tween that is still running would go on writing its own scale over the pressed
        // one.
        Tween::Cancel(*m_Face);
        if (pressed)
            m_Face->SetScale(kPressedScale);
        else
            Tween::Scale(*m_Face, Vec2(1), kReleaseSeconds).Eased(Ease::OutBack).Unscaled();
    }
    (pressed ? m_OnPress : m_OnRelease)();
}

void Button::OnClick()
{
    if (!m_IsUsable)
        return;
    Input::Current().NotifyClick();
    // A copy, as a handler may add another.
    for (const Binding& handler : std::vector(m_OnClick))
        handler();
}

void Toggle::Group(const std::vector<Ref<Toggle>>& toggles)
{
    for (Toggle* toggle : toggles)
        toggle->m_Group = toggles;
}

void Toggle::SetOn(bool on)
{
    m_IsOn = on;
    if (m_OnLook)
    {
        m_OnLook->SetActive(on);
        m_OffLook->SetActive(!on);
    }
    for (Toggle* other : m_Group)
    {
        // The others are set with false, which turns off nobody else, so the recursion stops after
        // one level.
        if (on && other && other != this)
            other->SetOn(false);
    }
}

void Toggle::SetLooks(Node& on, Node& off)
{
    m_OnLook = on;
    m_OffLook = off;
    SetOn(m_IsOn);
}

void Toggle::OnClick()
{
    // Alone, it flips. In a group the right side is true, so clicking the one that is on leaves it
    // on.
    if (IsEnabled())
        SetOn(!m_IsOn || !m_Group.empty());
    Button::OnClick();
}
} // namespace cobalt
