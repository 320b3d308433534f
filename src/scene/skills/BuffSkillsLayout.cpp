/*
 * Registers the buff, turret buff, transformation and support skills and wires their effects.
 * BuffLooks first creates one hidden effect per look on the hero, and the local Add then points
 * each skill's cast and strike slots at those shared nodes. Because the nodes are shared, a change
 * made to one through a skill shows in every other skill with that look. Skills added straight
 * through the SkillScene get no effect here.
 */
#include "battle/base/MyCharManager.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/buffs/HeroBuffSkills.h"
#include "skills/buffs/SupportSkills.h"
#include "skills/buffs/Transformations.h"
#include "skills/buffs/TurretBuffSkills.h"

namespace cobalt
{
namespace
{
/// The effects that the buff skills show on the hero. Skills of one kind share a look, and so its objects.
struct BuffLooks
{
    // Members are initialised in the order of their declaration, so the list above the fields
    // keeps to that order.
    explicit BuffLooks(Node& hero)
        : cast(AddHiddenEffect(hero, "Fx_SkillCast")), haste(AddHiddenEffect(hero, "Fx_Buff_Haste")),
          power(AddHiddenEffect(hero, "Fx_Buff_Power")), reach(AddHiddenEffect(hero, "Fx_Buff_Reach")),
          guard(AddHiddenEffect(hero, "Fx_Buff_Guard")), turret(AddHiddenEffect(hero, "Fx_Buff_Turret")),
          change(AddHiddenEffect(hero, "Fx_Buff_Transform")), heal(AddHiddenEffect(hero, "Fx_Heal"))
    {
    }

    // These are references, so the struct owns no node: it can go out of scope once the skills are
    // wired, and the nodes stay.
    Node& cast;
    Node& haste;
    Node& power;
    Node& reach;
    Node& guard;
    Node& turret;
    Node& change;
    Node& heal;
};

// Works for any skill with an m_Cast. The casting effect and the strike effect are handed over as
// pointers to existing nodes, and nothing is created for them here.
template <class Skill>
void Add(SkillScene& scene, int index, Node* casting, Node* strike)
{
    Skill& skill = scene.Add<Skill>(index);
    skill.m_Cast.m_CastingEffect = casting;
    skill.m_Cast.m_SkillEffect = strike;
}
} // namespace

void BuildBuffSkills(SkillScene& scene)
{
    // The looks must exist before the first Add below. Although this object is const, its members
    // refer to non-const nodes, so their addresses still pass as Node*.
    const BuffLooks look(scene.hero.GetNode());
    Node* cast = &look.cast;

    Add<Skill15>(scene, 15, cast, &look.haste);
    Add<Skill17>(scene, 17, cast, &look.guard);
    Add<Skill26>(scene, 26, cast, &look.guard);
    Add<Skill35>(scene, 35, cast, &look.guard);
    Add<Skill56>(scene, 56, cast, &look.haste);
    Add<Skill57>(scene, 57, cast, &look.haste);
    Add<Skill60>(scene, 60, cast, &look.power);
    Add<Skill62>(scene, 62, cast, &look.reach);
    Add<Skill63>(scene, 63, cast, &look.reach);
    Add<Skill68>(scene, 68, cast, &look.reach);
    scene.Add<Skill69>(69);
    scene.Add<Skill77>(77);
    scene.Add<Skill79>(79);

    Add<Skill55>(scene, 55, cast, &look.turret);
    Add<Skill58>(scene, 58, cast, &look.turret);
    Add<Skill59>(scene, 59, cast, &look.turret);
    Add<Skill61>(scene, 61, cast, &look.turret);

    Add<Skill70>(scene, 70, cast, &look.change);
    Add<Skill71>(scene, 71, cast, &look.change);
    Add<Skill72>(scene, 72, cast, &look.change);
    Add<Skill73>(scene, 73, cast, &look.change);

    Add<Skill20>(scene, 20, cast, &look.heal);
    Add<Skill81>(scene, 81, cast, &look.heal);
    scene.Add<Skill78>(78);
    scene.Add<Skill43>(43);
    scene.Add<Skill80>(80);
}
} // namespace cobalt
