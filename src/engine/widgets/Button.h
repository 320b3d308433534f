#pragma once

#include "engine/widgets/Control.h"

namespace cobalt
{
/// A control that calls a handler when it is clicked, and may call others when it goes down and up.
class Button : public Control
{
public:
    Button(Vec2 size, Binding onClick = {});

    /// Each handler that is added is called, in turn.
    void AddClick(Binding onClick);
    void SetPressAndRelease(Binding onPress, Binding onRelease);

    /// The node that shrinks a little while the button is down.
    void SetFace(Node& face) { m_Face = face; }

    /// A disabled button is dimmed and calls nothing, but still takes the tap.
    bool IsEnabled() const { return m_IsUsable; }
    void SetEnabled(bool enabled);

protected:
    std::string HandlerName() const override;
    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    std::vector<Binding> m_OnClick;
    Binding m_OnPress;
    Binding m_OnRelease;
    Ref<Node> m_Face;
    bool m_IsUsable = true;
};

/// A switch, or one of a group of radio buttons. Its handler runs when the player sets it, never when code does.
class Toggle final : public Button
{
public:
    using Button::Button;

    /// Makes the toggles a radio group: one is on, and a click never turns it off.
    static void Group(const std::vector<Ref<Toggle>>& toggles);

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);

    /// The nodes that are shown while it is on, and while it is off.
    void SetLooks(Node& on, Node& off);

private:
    void OnClick() override;

    bool m_IsOn = false;
    Ref<Node> m_OnLook;
    Ref<Node> m_OffLook;
    std::vector<Ref<Toggle>> m_Group;
};
} // namespace cobalt
