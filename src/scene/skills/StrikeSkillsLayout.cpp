/*
 * Registers the strike skills and gives them their casting effects, strike effects and templates.
 * OnHero makes a new hidden effect at each call, so these skills share no effect nodes even where
 * the model is the same. The dashes also get blood marks, which hang on the skill's own node and
 * not on the hero. The templates for burns and shock waves are builders defined with the potion
 * and blade skills.
 */
#include "battle/base/MyCharManager.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/effects/FireDamageField.h"
#include "skills/strikes/StrikeSkills.h"

namespace cobalt
{
namespace
{
/// Burns as long as the dash that lays it shows as running.
constexpr float kFireSeconds = 5;

/// The effects ride on the base, so that they go with it where it dashes.
Ref<Node> OnHero(SkillScene& scene, const std::string& model, const EffectPlace& place = {})
{
    return AddHiddenEffect(scene.hero.GetNode(), model, place);
}

// Makes two separate objects from the same model, so that each mark can be placed and shown
// without the other. Skill must have both fields, as Skill1 and Skill5 do.
template <class Skill>
void AddBloodMarks(Skill& skill)
{
    skill.m_MonsterBloodEffectObj = AddHiddenEffect(skill.GetNode(), "Mark_Blood", kOnTheGround);
    skill.m_AbnormalBloodMarkObj = AddHiddenEffect(skill.GetNode(), "Mark_Blood", kOnTheGround);
}
} // namespace

FireDamage_Field& BuildFireDamageField(Node& node)
{
    auto& field = AddEffectBody<FireDamage_Field>(node, "Field_Fire", kOnTheGround);
    field.m_Effect.m_LifeTime = kFireSeconds;
    return field;
}

void BuildStrikeSkills(SkillScene& scene)
{
    scene.Add<Skill0>(0).m_Cast.m_CastingEffect = OnHero(scene, "Fx_SkillCast");

    auto& lineDash = scene.Add<Skill1>(1);
    lineDash.m_Cast.m_CastingEffect = OnHero(scene, "Fx_SkillCast");
    lineDash.m_Cast.m_SkillEffect = OnHero(scene, "Fx_LineDash");
    AddBloodMarks(lineDash);

    // Only a strike effect is set for this skill, and likewise for Skill6 below; their casting
    // effect is left as it was.
    scene.Add<Skill2>(2).m_Cast.m_SkillEffect = OnHero(scene, "Fx_Explosion");

    auto& burns = scene.Add<Skill4>(4);
    burns.m_Cast.m_CastingEffect = OnHero(scene, "Fx_SkillCast");
    // This burn is the FireDamage status, whereas Skill5 below lays a FireDamage_Field on the
    // ground.
    burns.m_FireDamagePrefab = BuildFireDamage;

    auto& fireDash = scene.Add<Skill5>(5);
    fireDash.m_Cast.m_CastingEffect = OnHero(scene, "Fx_SkillCast");
    fireDash.m_Cast.m_SkillEffect = OnHero(scene, "Fx_FireDash");
    fireDash.m_FireDamageFieldPrefab = BuildFireDamageField;
    AddBloodMarks(fireDash);

    auto& leap = scene.Add<Skill6>(6);
    leap.m_Cast.m_SkillEffect = OnHero(scene, "Fx_Leap", kOnTheGround);
    leap.m_ShockWavePrefab = BuildShockWaveField;

    scene.Add<Skill50>(50);
    scene.Add<Skill51>(51);
}
} // namespace cobalt
