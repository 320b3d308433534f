/*
 * Turns queued events into calls on controls, once per Dispatch. A press picks the topmost control
 * and keeps it in m_Pressed, which receives the drags until a scroll view takes its place. When
 * the pointer comes up, that control is released, and is clicked only if it is still the topmost
 * one there. Typing goes to the focused text input instead.
 */
#include "engine/widgets/Input.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace cobalt
{
namespace
{
/// A press that has moved this far up or down is a scroll, no longer a tap.
constexpr float kScrollThreshold = 12;

ScrollView* ScrollViewAround(const Control* control)
{
    return control ? control->GetNode().GetInParents<ScrollView>() : nullptr;
}
} // namespace

void Input::Dispatch()
{
    m_BackWentDown = m_PointerWentDown = false;
    // A control that was hidden while held is released here. It gets no click, as m_Pressed is
    // empty by the time the pointer comes up.
    if (m_Pressed && !m_Pressed->IsActiveInHierarchy())
        Guarded([this] { Release(); });
    // The queue is emptied first, so an event pushed by a handler waits for the next Dispatch and
    // does not disturb this loop.
    for (const InputEvent& event : std::exchange(m_Queue, {}))
        Guarded([&] { Handle(event); });
}

std::vector<ControlInSight> Input::ControlsInSight()
{
    std::vector<ControlInSight> controls;
    for (const Camera* camera : Camera::All())
    {
        if (camera->GetKind() != Camera::Kind::Interface)
            continue;
        for (const Sighting& sighting : camera->Look())
        {
            if (sighting.component->GetRole() != Component::Role::Control)
                continue;
            // The role makes the cast valid, as the constructor of Control sets it.
            auto* control = static_cast<Control*>(sighting.component);
            const Rect box = sighting.toScreen.Apply(Rect::Around({0, 0}, control->Size()));
            controls.push_back({control, box, box.Intersection(sighting.clip)});
        }
    }
    return controls;
}

Control* Input::ControlAt(Vec2 point)
{
    Control* topmost = nullptr;
    for (const ControlInSight& sighted : ControlsInSight())
    {
        // The list runs from back to front, so the last match is the topmost.
        if (!sighted.seen.IsEmpty() && sighted.seen.Contains(point))
            topmost = sighted.control;
    }
    return topmost;
}

void Input::SetFocus(TextInput* input)
{
    m_Focus = input;
}

void Input::NotifyClick() const
{
    if (m_ClickFeedback)
        m_ClickFeedback();
}

void Input::Handle(const InputEvent& event)
{
    switch (event.kind)
    {
    case InputEvent::Kind::PointerDown:
        Press(event.position);
        break;
    case InputEvent::Kind::PointerMove:
        Move(event.position);
        break;
    case InputEvent::Kind::PointerUp:
        // The final movement may still turn the tap into a scroll. The view is then what gets
        // released, and the button under the pointer is not clicked.
        Move(event.position);
        m_IsPointerDown = false;
        if (const Ref<Control> released = Release(); released && released == ControlAt(m_Pointer))
            released->OnClick();
        break;
    case InputEvent::Kind::Wheel:
        if (ScrollView* view = ScrollViewAround(ControlAt(event.position)))
            view->OnWheel(event.wheel);
        break;
    case InputEvent::Kind::Back:
        m_BackWentDown = true;
        break;
    case InputEvent::Kind::KeyDown:
        // Letters typed into a focused input do not count as held. A release is taken either way,
        // so a key that went down before the focus does not stick.
        if (!m_Focus)
            m_HeldKeys.insert(event.text);
        break;
    case InputEvent::Kind::KeyUp:
        m_HeldKeys.erase(event.text);
        break;
    default:
        if (m_Focus)
            HandleTyping(*m_Focus, event);
    }
}

void Input::HandleTyping(TextInput& input, const InputEvent& event)
{
    if (event.kind == InputEvent::Kind::Text)
        input.Insert(event.text);
    else if (event.kind == InputEvent::Kind::Composition)
        input.m_Composition = event.text;
    else if (event.kind == InputEvent::Kind::Backspace)
        input.EraseLast();
    else
        input.m_OnSubmit();
}

void Input::Press(Vec2 point)
{
    // Two presses may come without a release between them; the first control still gets its own.
    Release();
    m_Pointer = m_PressedAt = point;
    m_IsPointerDown = m_PointerWentDown = true;
    m_Pressed = ControlAt(point);

    if (m_Focus && m_Pressed != m_Focus.Get())
    {
        // The syllable that an input method is still composing belongs to the text that is about to be sent.
        m_Focus->Insert(m_Focus->m_Composition);
        m_Focus = nullptr;
    }
    if (m_Pressed)
        m_Pressed->OnPress(true);
}

void Input::Move(Vec2 point)
{
    // The pointer is stored before the early return, so its position stays current with nothing
    // pressed.
    const Vec2 movement = point - std::exchange(m_Pointer, point);
    if (!m_Pressed || movement == Vec2(0))
        return;

    ScrollView* view = ScrollViewAround(m_Pressed);
    // Only the distance from the press counts, and only up or down: pressed at 100, it is still a
    // tap at 112 and a scroll at 113.
    if (view && !m_Pressed->KeepsDrags() && std::abs(point.y - m_PressedAt.y) > kScrollThreshold)
    {
        Release();
        m_Pressed = view;
        view->OnPress(true);
    }
    m_Pressed->OnDrag(movement);
}

Control* Input::Release()
{
    // Emptied before the call, so a handler that leads back here does not release the control
    // twice.
    const Ref<Control> released = std::exchange(m_Pressed, nullptr);
    if (released)
        released->OnPress(false);
    return released;
}
} // namespace cobalt
