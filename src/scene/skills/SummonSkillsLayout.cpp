#include "battle/base/MyCharManager.h"
#include "scene/battle/ActorTemplates.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/effects/Turrets.h"
#include "skills/summons/SummonSkills.h"

namespace cobalt
{
namespace
{
/// A unit arrives in a flash where it lands.
Dummy& BuildSummonedUnit(Node& node)
{
    Dummy& unit = BuildDummy(node);
    AddEffect(node, "Fx_Spawn", kOnTheGround);
    return unit;
}

/// Every summon is cast in the same circle at the base's feet, and its allies come from the one unit template.
template <class Skill>
Skill& AddSummon(SkillScene& scene, int index)
{
    auto& skill = scene.Add<Skill>(index);
    skill.m_Cast.m_CastingEffect = AddHiddenEffect(scene.hero.GetNode(), "Fx_SkillCast");
    return skill;
}

template <class Skill>
void AddUnitSummon(SkillScene& scene, int index)
{
    AddSummon<Skill>(scene, index).m_DummyPrefab = BuildSummonedUnit;
}
} // namespace

void BuildSummonSkills(SkillScene& scene)
{
    // The bar's six unit kinds.
    AddUnitSummon<Skill10>(scene, 10);
    AddUnitSummon<Skill83>(scene, 83);
    AddUnitSummon<Skill84>(scene, 84);
    AddUnitSummon<Skill85>(scene, 85);
    AddUnitSummon<Skill86>(scene, 86);
    AddUnitSummon<Skill87>(scene, 87);

    // The characters.
    AddUnitSummon<Skill37>(scene, 37);
    AddUnitSummon<Skill38>(scene, 38);
    AddUnitSummon<Skill64>(scene, 64);
    AddUnitSummon<Skill65>(scene, 65);
    AddUnitSummon<Skill66>(scene, 66);
    AddUnitSummon<Skill67>(scene, 67);

    // The turrets.
    AddSummon<Skill44>(scene, 44).m_GuardianPrefab = BuildMyTurret;
    AddSummon<Skill74>(scene, 74).m_TurretPrefab = BuildTurret;
    AddSummon<Skill75>(scene, 75).m_TurretPrefab = BuildTurret;
    AddSummon<Skill76>(scene, 76).m_TurretPrefab = BuildTurret;
}
} // namespace cobalt
