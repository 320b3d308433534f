#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// The small components that move the battle's camera and its backdrops. Each acts on the node that carries it.

namespace cobalt
{

/// Slides a background against the camera.
class CameraFollowBG final : public Component
{
public:
    Ref<Node> m_CameraRoot;
    float m_followValue = 0;

private:
    void LateUpdate() override;
};

/// Trails a target, by the frame and not by the clock.
class CameraFollowChar final : public Component
{
public:
    Ref<Node> target;
    Vec2 m_vLerp{0};
    /// The share of the distance that is left after a frame: 0 snaps, 1 stands still.
    float m_fLerpValue = 0;

private:
    void LateUpdate() override;
};

/// A cloud that drifts to the left and comes round again.
class CameraFollowCloud final : public Component
{
public:
    float m_CloudMoveSpeed = 10;

private:
    void LateUpdate() override;
};

/// A cloud that drifts down and to the left.
class CameraFollowCloud2 final : public Component
{
public:
    float m_CloudMoveSpeed = 10;

private:
    void LateUpdate() override;
};

/// Pans with the HUD's joystick.
class CameraJoystickmove final : public Component
{
private:
    void LateUpdate() override;
};

class ShakeCamera final : public Component
{
public:
    void Shake();

    bool m_Enable = false;
    float shakeDuration = 1;
    float shakeMagnitude = 0.7f;
    float dampingSpeed = 1;
    Vec2 initialPosition{0};
    float m_fShakeLeftTime = 0;

private:
    void Update() override;
};

} // namespace cobalt
