/*
 * Adds the area skills to the scene and gives some of them effects that hang hidden on the hero's
 * node. Each index passed to Add is the registry row that will hold the skill, so it has to agree
 * with the skill class beside it.
 */
#include "battle/base/MyCharManager.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/area/AreaSkills.h"
#include "skills/area/ArrowSkills.h"

namespace cobalt
{
void BuildAreaSkills(SkillScene& scene)
{
    Node& hero = scene.hero.GetNode();

    auto& blast = scene.Add<Skill3>(3);
    blast.m_Cast.m_CastingEffect = AddHiddenEffect(hero, "Fx_SkillCast");
    blast.m_Cast.m_SkillEffect = AddHiddenEffect(hero, "Fx_Blast", kOnTheGround);

    // The pull shows its radius with the hero's range mark, and the monsters coming in.
    scene.Add<Skill14>(14);

    auto& nova = scene.Add<Skill19>(19);
    nova.m_Cast.m_SkillEffect = AddHiddenEffect(hero, "Fx_Nova", kOnTheGround);

    auto& cull = scene.Add<Skill36>(36);
    cull.m_Cast.m_CastingEffect = AddHiddenEffect(hero, "Fx_SkillCast");
    cull.m_Cast.m_SkillEffect = AddHiddenEffect(hero, "Fx_Cull");

    scene.Add<Skill82>(82);

    // These three share one builder function, defined with the blade skills. Assigning it stores
    // the function and builds no arrow yet.
    scene.Add<Skill52>(52).m_OneAttackArrowPrefab = BuildOneAttackArrow;
    scene.Add<Skill53>(53).m_OneAttackArrowPrefab = BuildOneAttackArrow;
    scene.Add<Skill54>(54).m_OneAttackArrowPrefab = BuildOneAttackArrow;
}
} // namespace cobalt
