/*
 * Holds the builders for the fields that skills lay, and registers the skills that use them. A
 * builder puts the field's component on the node it is given, attaches its model and, for some
 * fields, sets the lifetime in seconds. BuildFieldSkills stores these functions in the skills as
 * templates, so no field is built while the scene is being set up. The time bombs and the meteor
 * have their builders with the bombs, and are only wired here.
 */
#include "battle/effects/Sorting.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/effects/AreaFields.h"
#include "skills/fields/FieldSkills.h"

namespace cobalt
{
namespace
{
/// The black hole's model is drawn at this radius, and scaled to the range it swallows.
constexpr float kBlackholeDrawnRadius = 100;

/// The frost ring is drawn at a radius of one, so that its root's scale is its radius.
Ref<Node> AddRing(Node& parent, const std::string& model)
{
    // The effect goes on a child of its own, so that resizing the ring leaves the parent's scale
    // alone.
    Node& root = parent.AddChild("AuraRoot");
    AddEffect(root, model, kOnTheGround);
    return &root;
}
} // namespace

ElectricDamage_Field& BuildElectricDamageField(Node& node)
{
    auto& field = AddEffectBody<ElectricDamage_Field>(node, "Field_Electric", kOnTheGround);
    field.m_Effect.m_LifeTime = 10;
    return field;
}

// Sets no lifetime, so m_LifeTime keeps whatever the component starts with; the same goes for the
// other builders here that return the effect body directly.
Sword_Field& BuildSwordField(Node& node)
{
    return AddEffectBody<Sword_Field>(node, "Field_Sword");
}

Ice_Field& BuildIceField(Node& node)
{
    auto& field = node.Add<Ice_Field>();
    Node& body = AddHiddenEffect(node, "Field_Frost", kOnTheGround);
    // The frost body is the hit effect and the ring hangs beneath it, so showing the body brings
    // the ring along, while m_AuraRoot lets the ring be scaled by itself.
    field.m_Effect.m_HitEffect = body;
    field.m_AuraRoot = AddRing(body, "Field_FrostRing");
    field.m_Effect.m_LifeTime = 8;
    return field;
}

HPRecov_Field& BuildHPRecovField(Node& node)
{
    return AddEffectBody<HPRecov_Field>(node, "Field_Spring");
}

Blackhole_Field& BuildBlackholeField(Node& node)
{
    auto& field = AddEffectBody<Blackhole_Field>(node, "Field_BlackHole", kOnTheGround);
    // The field needs the drawn radius to work out its scale: at 100, a range of 250 calls for a
    // scale of 2.5.
    field.m_DrawnRadius = kBlackholeDrawnRadius;
    return field;
}

Pulsal_Field& BuildPulsalField(Node& node)
{
    return AddEffectBody<Pulsal_Field>(node, "Field_Pulse", kOnTheGround);
}

Snow_Field& BuildSnowField(Node& node)
{
    // The blizzard is the HUD's overlay; on the ground it leaves only a drift of flakes, which goes with the field.
    auto& field = node.Add<Snow_Field>();
    // Unlike the bodies made by AddEffectBody, this one is not hidden and is not stored in
    // m_HitEffect.
    AddEffect(node, "Field_Blizzard");
    field.m_Effect.m_LifeTime = 21;
    return field;
}

AtkBuff_Field& BuildAtkBuffField(Node& node)
{
    return AddEffectBody<AtkBuff_Field>(node, "Field_DamageMark", kOnTheGround);
}

AtkSlowBuff_Field& BuildAtkSlowBuffField(Node& node)
{
    return AddEffectBody<AtkSlowBuff_Field>(node, "Field_SlowMark", kOnTheGround);
}

ArrowRain_Field& BuildArrowRainField(Node& node)
{
    auto& field = AddEffectBody<ArrowRain_Field>(node, "Field_ArrowRain", kOnTheGround);
    field.m_Effect.m_LifeTime = 5;
    return field;
}

void BuildFieldSkills(SkillScene& scene)
{
    scene.Add<Skill7>(7).m_ElecDamagePrefab = BuildElectricDamageField;
    scene.Add<Skill9>(9).m_SwordFieldPrefab = BuildSwordField;
    // This member has the same name as Skill7's, but it takes the builder of an Ice_Field.
    scene.Add<Skill11>(11).m_ElecDamagePrefab = BuildIceField;
    scene.Add<Skill12>(12).m_HPRecovPrefab = BuildHPRecovField;
    scene.Add<Skill13>(13).m_BlackHoleFieldPrefab = BuildBlackholeField;
    scene.Add<Skill16>(16).m_TimeBombPrefab = BuildTimeBombField;
    scene.Add<Skill21>(21).m_PursalFieldPrefab = BuildPulsalField;
    scene.Add<Skill25>(25).m_MeteorPrefab = BuildMeteorField;
    scene.Add<Skill33>(33).m_TimeBombAggroPrefab = BuildTimeBombAggroField;
    scene.Add<Skill34>(34).m_SnowFieldPrefab = BuildSnowField;
    scene.Add<Skill40>(40).m_AtkBuff_FieldPrefab = BuildAtkBuffField;
    scene.Add<Skill41>(41).m_AtkSlowBuff_FieldPrefab = BuildAtkSlowBuffField;
    scene.Add<Skill42>(42).m_ArrowRainFieldPrefab = BuildArrowRainField;
}
} // namespace cobalt
