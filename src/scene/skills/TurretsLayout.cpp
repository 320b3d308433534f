#include "battle/effects/Sorting.h"
#include "engine/widgets/Label.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "scene/theme/Theme.h"
#include "skills/effects/Turrets.h"

namespace cobalt
{
namespace
{
/// Where the escort rides, from the middle of the hero's base.
constexpr Vec2 kEscortPost{-190, 70};

/// The gun's turning head and its four muzzle flashes, and the seconds it has left beneath it.
TurretBarrel AddGun(Node& node, Node& gun)
{
    TurretBarrel barrel;
    barrel.m_RotRoot = gun.Find("rot_root");
    for (size_t i = 0; i < barrel.m_FireEffectObj.size(); ++i)
        barrel.m_FireEffectObj[i] = gun.Find("muzzle_" + std::to_string(i));
    barrel.m_LeftTimeLabel = AddFieldLabel(node, {0, -50}, {120, 28}, 16, theme::Gold);
    return barrel;
}
} // namespace

Turret& BuildTurret(Node& node)
{
    auto& turret = node.Add<Turret>();
    turret.m_AttackRangeEffect = AddHiddenEffect(node, "Turret_Range", kOnTheGround);
    // It stays where it is laid, so it is sorted among the figures once.
    Node& gun =
        AddEffect(node, "Turret_Field", {.layer = SortingLayer::Char, .order = OrderAtHeight(node.Position().y)});
    turret.m_Barrel = AddGun(node, gun);
    return turret;
}

MyTurret& BuildMyTurret(Node& node)
{
    auto& turret = node.Add<MyTurret>();
    auto& follow = node.Add<FollowTarget>();
    follow.offset = kEscortPost;
    turret.m_Follow = follow;
    turret.m_AttackRangeEffect = AddHiddenEffect(node, "Turret_EscortRange", kOnTheGround);
    turret.m_Barrel = AddGun(node, AddEffect(node, "Turret_Escort"));
    return turret;
}
} // namespace cobalt
