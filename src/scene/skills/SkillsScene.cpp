/*
 * Gathers the skill registry, a new "Skills" node and the hero into one SkillScene, and passes it
 * to each family's builder. Both managers are dereferenced here, so they must already exist.
 */
#include "scene/skills/SkillsScene.h"

#include "battle/base/MyCharManager.h"

namespace cobalt
{
void BuildSkills(SceneParts& scene)
{
    SkillScene skills{.registry = *scene.main.temp_MyStageSkillManager,
                      .skills = scene.services.AddChild("Skills"),
                      .hero = *scene.main.temp_MyCharManager};
    BuildAreaSkills(skills);
    BuildFieldSkills(skills);
    BuildBuffSkills(skills);
    BuildDebuffSkills(skills);
    BuildStrikeSkills(skills);
    BuildSummonSkills(skills);
    BuildBladeSkills(skills);
    BuildPotionSkills(skills);
}
} // namespace cobalt
