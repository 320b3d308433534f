/*
 * Moves the nodes of the stage view: backdrop, follower, clouds, joystick panning and shake. All
 * but the shake work in LateUpdate, after the frame's Update calls have moved what they follow.
 */
#include "battle/stage/CameraRig.h"

#include "battle/hud/StageWindow.h"
#include "battle/hud/UIJoystick.h"
#include "core/Main.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{

// How far a cloud drifts before it comes round again.
constexpr float kCloudReach = 2190;
constexpr float kSlantingCloudReach = 2000;

constexpr float kPanUnitsPerFrame = 20;
constexpr Vec2 kPanReach{1180, 68};

} // namespace

void CameraFollowBG::LateUpdate()
{
    // With a factor of 0.5 and the root at x = 200, the layer sits at -100.
    GetNode().SetPosition({-m_CameraRoot->Position().x * m_followValue, 0});
}

void CameraFollowChar::LateUpdate()
{
    if (!Main::m_StageManager || !target)
        return;

    // m_fLerpValue is the share of the gap kept each frame: at 0.9 a gap of 100 shrinks to 90, at
    // 0 the node snaps to the target and at 1 it stays put.
    m_vLerp = target->Position() + (m_vLerp - target->Position()) * std::clamp(m_fLerpValue, 0.f, 1.f);
    GetNode().SetPosition(m_vLerp);
}

void CameraFollowCloud::LateUpdate()
{
    const float x = GetNode().Position().x - Time::Delta() * m_CloudMoveSpeed;
    GetNode().SetX(x < -kCloudReach ? kCloudReach : x);
}

void CameraFollowCloud2::LateUpdate()
{
    const Vec2 position = GetNode().Position() - Time::Delta() * m_CloudMoveSpeed;
    // The shift is added to both axes, so a cloud at (-2001, -2001) returns at (1999, 1999), on
    // the same slant.
    GetNode().SetPosition(position.x < -kSlantingCloudReach ? position + 2 * kSlantingCloudReach : position);
}

void CameraJoystickmove::LateUpdate()
{
    const Vec2 stick = Main::m_StageWindow->m_Joystick->position;
    if (stick.x != 0 && stick.y != 0)
        GetNode().SetPosition(
            glm::clamp(GetNode().Position() + stick * Time::Scale() * kPanUnitsPerFrame, -kPanReach, kPanReach));
}

void ShakeCamera::Shake()
{
    // A shake that cuts into another still ends where the first began.
    if (!std::exchange(m_Enable, true))
        initialPosition = GetNode().Position();
    m_fShakeLeftTime = shakeDuration;
}

void ShakeCamera::Update()
{
    if (!m_Enable)
        return;

    if (m_fShakeLeftTime > 0)
    {
        // Offsets start from the saved position, not the current one, so the jolts can't add up to
        // a drift.
        GetNode().SetPosition(initialPosition + Random::InsideUnitCircle() * shakeMagnitude);
        // dampingSpeed shortens the shake: at 2, a duration of 1 lasts half a second.
        m_fShakeLeftTime -= Time::Delta() * dampingSpeed;
        return;
    }
    m_Enable = false;
    m_fShakeLeftTime = 0;
    GetNode().SetPosition(initialPosition);
}

} // namespace cobalt
