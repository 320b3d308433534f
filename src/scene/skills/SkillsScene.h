#pragma once

#include "scene/SceneParts.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
class ArrowRain_Field;
class AtkBuff_Field;
class AtkSlowBuff_Field;
class Blackhole_Field;
class ElectricDamage_Field;
class HPRecov_Field;
class Ice_Field;
class Meteor_Field;
class MyCharManager;
class MyTurret;
class Pulsal_Field;
class Snow_Field;
class Sword_Field;
class TimeBomb_Field;
class TimeBombAggro_Field;
class Turret;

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

// The templates of what skills lay.
ElectricDamage_Field& BuildElectricDamageField(Node& node);
Sword_Field& BuildSwordField(Node& node);
Ice_Field& BuildIceField(Node& node);
HPRecov_Field& BuildHPRecovField(Node& node);
/// Also the battlefield trap's.
Blackhole_Field& BuildBlackholeField(Node& node);
Pulsal_Field& BuildPulsalField(Node& node);
Snow_Field& BuildSnowField(Node& node);
AtkBuff_Field& BuildAtkBuffField(Node& node);
AtkSlowBuff_Field& BuildAtkSlowBuffField(Node& node);
ArrowRain_Field& BuildArrowRainField(Node& node);
TimeBomb_Field& BuildTimeBombField(Node& node);
TimeBombAggro_Field& BuildTimeBombAggroField(Node& node);
Meteor_Field& BuildMeteorField(Node& node);
/// The turret that a skill lays on the ground, with a range marker drawn at 300.
Turret& BuildTurret(Node& node);
/// The hero's escort turret, with a range marker drawn at 400.
MyTurret& BuildMyTurret(Node& node);
} // namespace cobalt
