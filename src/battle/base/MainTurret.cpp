/*
 * Turns a roof gun towards a monster and fires at a steady pace. Mount finds the model's parts;
 * SetData then supplies the figures and sets m_Enable, and until that call Update does nothing. In
 * each playing frame Aim picks m_pTarget anew, and Shoot runs only if there is one.
 */
#include "battle/base/MainTurret.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Countdown.h"
#include "battle/effects/Muzzles.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"

namespace cobalt
{
namespace
{
/// Just in front of the roof that it stands on.
constexpr int kOrderAboveBase = 1791;
/// The share of the way to its aim that it turns in a second.
constexpr float kTurnRate = 5;
} // namespace

MainTurret& MainTurret::Mount(Node& model)
{
    auto& turret = model.Add<MainTurret>();
    turret.m_RotRoot = model.Find("rot_root");
    turret.m_FireEffectObj = FindMuzzles(model);
    for (Node* muzzle : turret.m_FireEffectObj)
        muzzle->Add<FirePos>();
    if (Node* spinner = model.Find("spinner"))
        spinner->Add<MiniGunRot>();

    SortOnLayer(model, SortingLayer::Char, kOrderAboveBase);
    turret.m_Sorter.Add(model);
    return turret;
}

void MainTurret::SetData(float _AttackInterval, float _AttackSpeed, double _ATK, float _Range, bool _OneAttack)
{
    m_CurAttackInterval = _AttackInterval;
    m_AttackSpeed = _AttackSpeed;
    m_CurATK = _ATK;
    m_Range = _Range;
    m_OneAttack = _OneAttack;
    m_Enable = true;
    HideMuzzles(m_FireEffectObj);
    m_TurretFireeffectCnt = 0;
}

void MainTurret::Update()
{
    if (!m_Enable)
        return;

    if (IsPlaying())
    {
        Aim();
        // IsDue stands first so that it is called in each playing frame, target or not.
        if (IsDue(m_LeftAttackInterval, m_CurAttackInterval, m_AttackSpeed) && m_pTarget)
            Shoot();
    }
    // Runs outside the playing check, and takes the base's height because the gun's own place is
    // up on the roof.
    m_Sorter.Step(Main::m_MyCharManager->Position().y);
}

void MainTurret::Aim()
{
    m_pTarget = Main::m_MyCharManager->m_CurTarget;
    if (!m_pTarget)
        return;

    const Vec2 place = GetNode().WorldPosition();
    m_vDir = m_pTarget->Position() - place;
    // The base's target comes first; if it is beyond m_Range, the nearest monster in reach takes
    // its place. If there is none, m_vDir still points to the far target, so the gun turns that
    // way but holds its fire.
    if (Length(m_vDir) > m_Range)
    {
        m_pTarget = Main::m_EnemyManager->SearchNearTarget(place, m_Range);
        if (m_pTarget)
            m_vDir = m_pTarget->Position() - place;
    }
    m_RotRoot->SetRotation(BlendRotation(m_RotRoot->Rotation(), RotationFacing(m_vDir), kTurnRate * Time::Delta()));
}

void MainTurret::Shoot()
{
    FlashNextMuzzle(m_FireEffectObj, m_TurretFireeffectCnt);
    m_pTarget->TakeHit({.damage = m_CurATK, .effect = "hit-blue-2_1"}, GetNode().WorldPosition());
}
} // namespace cobalt
