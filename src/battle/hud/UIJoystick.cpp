/*
 * Turns a pointer or the W, A, S and D keys into a direction and moves the knob to match. A press
 * brings the whole node to the pointer and measures the centre and radius anew; a release takes it
 * back to rest. Update passes the keys on first and the pointer second, so a held pointer wins.
 * Both end in MoveKnob, which limits the way and writes the output.
 */
#include "battle/hud/UIJoystick.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Sprite.h"

namespace cobalt
{
void UIJoystick::Initialize()
{
    centerPosition = GetNode().WorldPosition();
    radius = widget->Size().y / 2;
    isInitialized = true;
}

void UIJoystick::OnPress(bool pressed)
{
    // The resting place must be taken before the first move, or a release would return to the
    // finger.
    if (std::exchange(m_FirstClick, false))
        vOriWorldPos = GetNode().WorldPosition();
    GetNode().SetWorldPosition(pressed ? Input::Current().PointerPosition() : vOriWorldPos);
    Initialize();
    touchId = pressed ? kPointer : kNoTouch;
    isPressed = pressed;
    MoveKnob(centerPosition);
}

void UIJoystick::Update()
{
    // Letters that are being typed into a field steer nothing.
    if (isKeyboardEmulation && !Input::Current().Focus())
        ReadKeys();
    if (isPressed)
        MoveKnob(Input::Current().PointerPosition());
}

void UIJoystick::ReadKeys()
{
    if (!isInitialized)
        Initialize();
    const Input& input = Input::Current();
    const bool up = input.IsKeyHeld('W'), down = input.IsKeyHeld('S');
    const bool right = input.IsKeyHeld('D'), left = input.IsKeyHeld('A');
    const bool isAnyHeld = up || down || right || left;
    // The exchange stands first so that it always runs. It allows one more call after the last key
    // is let go, which centres the knob.
    if (std::exchange(lastKeyboardInput, isAnyHeld) || isAnyHeld)
        MoveKnob(centerPosition + Vec2(right - left, up - down) * radius);
}

void UIJoystick::MoveKnob(Vec2 to)
{
    Vec2 offset = to - centerPosition;
    if (!isNormalize)
        offset = glm::clamp(offset, -radius, radius);
    else if (Length(offset) > radius)
        offset = Normalized(offset) * radius;
    // A radius of 50 and an offset of (30, 40) give (0.6, 0.8).
    position = offset / radius;
    innerPosition = centerPosition + offset;
    joystickSprite->GetNode().SetWorldPosition(innerPosition);
}
} // namespace cobalt
