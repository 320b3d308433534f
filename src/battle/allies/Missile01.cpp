/*
 * Flies a shell along a straight ground line while a sine curve lifts it, then bursts it at the
 * stored target point. SetData must run first, since it fills in the start, direction and distance
 * that Update reads, and sets m_Enable. Update advances m_fCurPos until it reaches the distance;
 * Burst then clears m_Enable, hits the area and has the node destroyed a second later.
 */
#include "battle/allies/Missile01.h"

#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "engine/tween/Tween.h"

namespace cobalt
{
namespace
{
constexpr float kSpeed = 200;
constexpr float kArcHeight = 300;
constexpr float kTurnRate = 10;
constexpr float kBlastRadius = 100;
/// By then its explosion has faded.
constexpr float kBurstSeconds = 1;
} // namespace

void Missile01::SetData(double _ATK, Vec2 _StartPos, Vec2 _vTargetPos, bool _isHero)
{
    m_HeroObj->SetActive(_isHero);
    m_NormalObj->SetActive(!_isHero);
    GetNode().SetPosition(_StartPos);
    m_CurATK = _ATK;
    m_StartPos = m_vLastPos = _StartPos;
    m_vTargetPos = _vTargetPos;
    m_vDir = Normalized(_vTargetPos - _StartPos);
    m_fTargetDistance = Distance(_vTargetPos, _StartPos);
    m_fCurPos = 0;
    m_fMoveSpeed = kSpeed;
    m_Enable = true;
}

void Missile01::Update()
{
    if (!m_Enable || !IsPlaying())
        return;

    m_fCurPos += m_fMoveSpeed * Time::Delta();
    // Tested before the division below: with a target at the start point the distance is 0, so the
    // shell bursts at once and never divides by zero.
    if (m_fCurPos >= m_fTargetDistance)
    {
        Burst();
        return;
    }

    m_vDirMove = m_StartPos + m_vDir * m_fCurPos;
    // The sine is 0 at both ends and 1 halfway, so a shell 200 units into a flight of 400 is 300
    // up.
    m_vUpMove = {0, kArcHeight * std::sin(kPi * m_fCurPos / m_fTargetDistance)};
    Node& node = GetNode();
    node.SetPosition(m_vDirMove + m_vUpMove);
    const Vec2 movement = node.Position() - std::exchange(m_vLastPos, node.Position());
    node.SetRotation(BlendRotation(node.Rotation(), RotationFacing(movement), kTurnRate * Time::Delta()));
}

void Missile01::Burst()
{
    m_Enable = false;
    GetNode().SetPosition(m_vTargetPos);
    GetNode().SetRotation(0);
    m_HitEffect->Restart();
    m_NormalObj->SetActive(false);
    m_HeroObj->SetActive(false);
    // A dungeon never empties the effects' root, so spent shells must not pile up there.
    Tween::DelayedCall(GetNode(), kBurstSeconds, [this] { GetNode().Destroy(); });

    Main::m_SFXManager->Play3DSound(m_vTargetPos, "SFX_Explode_09");
    Main::m_EnemyManager->HitArea(m_vTargetPos, kBlastRadius, {.damage = m_CurATK, .effect = "e-fire-hit-1"});
}
} // namespace cobalt
