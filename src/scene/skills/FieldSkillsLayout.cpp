#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/effects/AreaFields.h"
#include "skills/fields/FieldSkills.h"

namespace cobalt
{
ElectricDamage_Field& BuildElectricDamageField(Node& node)
{
    auto& field = node.Add<ElectricDamage_Field>();
    field.m_Effect.m_HitEffect = AddHiddenEffect(node, "Field_Electric", kOnTheGround);
    field.m_Effect.m_LifeTime = 10;
    return field;
}

void BuildFieldSkills(SkillScene& scene)
{
    scene.Add<Skill7>(7).m_ElecDamagePrefab = BuildElectricDamageField;
}
} // namespace cobalt
