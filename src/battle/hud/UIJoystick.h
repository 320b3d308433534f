#pragma once

#include "engine/widgets/Control.h"

namespace cobalt
{
class Sprite;
class Widget;

/// A joystick that floats to the finger wherever its box is pressed. W, A, S and D work it too.
class UIJoystick final : public Control
{
public:
    using Control::Control;

    void OnPress(bool pressed) override;

    /// The output, from -1 to 1 on each axis.
    Vec2 position{0};
    /// The ring, whose height is the knob's whole way.
    Ref<Widget> widget;
    /// The knob.
    Ref<Sprite> joystickSprite;
    /// Keeps the knob within a circle instead of a square.
    bool isNormalize = true;
    bool isKeyboardEmulation = true;
    bool lastKeyboardInput = false;
    int touchId = kNoTouch;
    bool isPressed = false;
    bool isInitialized = false;

    // In screen units.
    Vec2 innerPosition{0};
    Vec2 centerPosition{0};
    float radius = 0;
    Vec2 vOriWorldPos{0}; ///< Where it rests.
    bool m_FirstClick = true;

private:
    static constexpr int kNoTouch = -10;
    static constexpr int kPointer = 0;

    void Update() override;
    void Initialize();
    void ReadKeys();
    void MoveKnob(Vec2 to);
};
} // namespace cobalt
