#include "battle/base/MyCharManager.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/area/AreaSkills.h"

namespace cobalt
{
void BuildAreaSkills(SkillScene& scene)
{
    Node& hero = scene.hero.GetNode();

    auto& blast = scene.Add<Skill3>(3);
    blast.m_Cast.m_CastingEffect = AddHiddenEffect(hero, "Fx_SkillCast");
    blast.m_Cast.m_SkillEffect = AddHiddenEffect(hero, "Fx_Blast", kOnTheGround);
}
} // namespace cobalt
