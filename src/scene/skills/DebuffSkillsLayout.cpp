/*
 * Registers the debuff skills, most of which share a single hidden curse effect on the hero as
 * their casting effect. Skills 48 and 49 also share one strike effect, while Skill23 has its own
 * on the ground.
 */
#include "battle/base/MyCharManager.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/debuffs/DebuffSkills.h"

namespace cobalt
{
void BuildDebuffSkills(SkillScene& scene)
{
    Node& hero = scene.hero.GetNode();
    Node& curse = AddHiddenEffect(hero, "Fx_CurseCast");

    scene.Add<Skill22>(22).m_Cast.m_CastingEffect = curse;
    auto& slowAttack = scene.Add<Skill23>(23);
    slowAttack.m_Cast.m_CastingEffect = curse;
    slowAttack.m_Cast.m_SkillEffect = AddHiddenEffect(hero, "Fx_Curse_SlowAttack", kOnTheGround);
    scene.Add<Skill24>(24).m_Cast.m_CastingEffect = curse;
    scene.Add<Skill30>(30).m_Cast.m_CastingEffect = curse;
    scene.Add<Skill31>(31).m_Cast.m_CastingEffect = curse;
    // The sleep restarts the hero's own casting effect instead.
    scene.Add<Skill32>(32);

    Node& bossCurse = AddHiddenEffect(hero, "Fx_Curse_Boss");
    // Both skills are added while the list is being built, 48 before 49, so the body only wires
    // their casts.
    for (SkillCast* cast : {&scene.Add<Skill48>(48).m_Cast, &scene.Add<Skill49>(49).m_Cast})
    {
        cast->m_CastingEffect = curse;
        cast->m_SkillEffect = bossCurse;
    }
}
} // namespace cobalt
