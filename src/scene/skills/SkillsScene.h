#pragma once

#include "scene/SceneParts.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
class AtkPotion;
class BigDirectSword_Field;
class ElectricDamage_Field;
class FireDamage_Field;
class FireDamage;
class FlowSword_Field;
class HpPotion;
class MiniDirectSword_Field;
class OneAttackArrow;
class PoisonDamage;
class ShockWave_Field;
class Tornado;
class MyCharManager;

/// The 88 skill components, each with its effects and templates, held by the skill registry.
void BuildSkills(SceneParts& scene);

/// What every skill's part of the scene builds into.
struct SkillScene
{
    MyStageSkillManager& registry;
    /// Where the skill components live.
    Node& skills;
    /// The hero, around whom the casting and strike effects play.
    MyCharManager& hero;

    /// A node of its own for a skill, named after its class, registered under its row index.
    template <class Skill>
    Skill& Add(int index)
    {
        Skill& skill = skills.AddChild(ClassNameOf(typeid(Skill))).template Add<Skill>();
        registry.Entry(index).Hold(skill);
        return skill;
    }
};

// The families, one file each.
void BuildAreaSkills(SkillScene& scene);
void BuildFieldSkills(SkillScene& scene);
void BuildBuffSkills(SkillScene& scene);
void BuildDebuffSkills(SkillScene& scene);
void BuildStrikeSkills(SkillScene& scene);
void BuildSummonSkills(SkillScene& scene);
void BuildBladeSkills(SkillScene& scene);
void BuildPotionSkills(SkillScene& scene);

// The templates of what skills lay.
ElectricDamage_Field& BuildElectricDamageField(Node& node);
FireDamage_Field& BuildFireDamageField(Node& node);
BigDirectSword_Field& BuildBigDirectSwordField(Node& node);
MiniDirectSword_Field& BuildMiniDirectSwordField(Node& node);
FlowSword_Field& BuildFlowSwordField(Node& node);
ShockWave_Field& BuildShockWaveField(Node& node);
Tornado& BuildTornado(Node& node);
OneAttackArrow& BuildOneAttackArrow(Node& node);
FireDamage& BuildFireDamage(Node& node);
PoisonDamage& BuildPoisonDamage(Node& node);
AtkPotion& BuildAtkPotion(Node& node);
HpPotion& BuildHpPotion(Node& node);
} // namespace cobalt
