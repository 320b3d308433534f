#pragma once

#include "engine/scene/Scene.h"

#include <set>
#include <vector>

namespace cobalt
{
class Control;
class TextInput;

struct InputEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Text,
        Composition,
        Backspace,
        Enter,
        KeyDown,
        KeyUp
    };

    Kind kind;
    /// In screen units.
    Vec2 position{0};
    /// Notches of the wheel, away from the player.
    float wheel = 0;
    /// What was typed; for a key, its letter in capitals.
    std::string text;
};

/// A control as the interface cameras show it, in screen units.
struct ControlInSight
{
    Control* control;
    Rect box;
    /// What is left of the box after clipping: where a tap reaches it, unless a later one covers it.
    Rect seen;
};

/// Hands the player's events to the controls, and tells components what is held down.
class Input final : public SceneService
{
public:
    static Input& Current() { return Scene::Current().Service<Input>(); }

    /// Keeps an event for the next frame's Dispatch.
    void Push(InputEvent event) { m_Queue.push_back(std::move(event)); }
    void Dispatch();

    /// Every control that an interface camera shows, from back to front.
    static std::vector<ControlInSight> ControlsInSight();

    /// The topmost control at a point of the screen, or null.
    static Control* ControlAt(Vec2 point);

    bool BackWentDown() const { return m_BackWentDown; }
    bool PointerWentDown() const { return m_PointerWentDown; }
    bool IsPointerDown() const { return m_IsPointerDown; }
    Vec2 PointerPosition() const { return m_Pointer; }
    bool IsKeyHeld(char capital) const { return m_HeldKeys.contains(std::string(1, capital)); }

    TextInput* Focus() const { return m_Focus; }
    void SetFocus(TextInput* input);

    /// Runs at every click of a button, before its handler: the place for the click sound.
    void SetClickFeedback(std::function<void()> feedback) { m_ClickFeedback = std::move(feedback); }
    void NotifyClick() const;

private:
    void Handle(const InputEvent& event);
    void HandleTyping(TextInput& input, const InputEvent& event);
    void Press(Vec2 point);
    void Move(Vec2 point);
    Control* Release();

    std::vector<InputEvent> m_Queue;
    std::set<std::string> m_HeldKeys;
    std::function<void()> m_ClickFeedback;
    Ref<Control> m_Pressed;
    Ref<TextInput> m_Focus;
    Vec2 m_Pointer{0};
    Vec2 m_PressedAt{0};
    bool m_IsPointerDown = false;
    bool m_PointerWentDown = false;
    bool m_BackWentDown = false;
};
} // namespace cobalt
