#pragma once

#include "scene/SceneParts.h"
#include "scene/battle/FighterParts.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
class ArrowRain_Field;
class AtkBuff_Field;
class AtkPotion;
class AtkSlowBuff_Field;
class BigDirectSword_Field;
class Blackhole_Field;
class ElectricDamage_Field;
class FireDamage;
class FireDamage_Field;
class FlowSword_Field;
class HpPotion;
class HPRecov_Field;
class Ice_Field;
class Meteor_Field;
class MiniDirectSword_Field;
class MyCharManager;
class MyTurret;
class OneAttackArrow;
class PoisonDamage;
class Pulsal_Field;
class ShockWave_Field;
class Snow_Field;
class Sword_Field;
class TimeBomb_Field;
class TimeBombAggro_Field;
class Tornado;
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
void BuildBuffSkills(SkillScene& scene);
void BuildDebuffSkills(SkillScene& scene);
void BuildStrikeSkills(SkillScene& scene);
void BuildSummonSkills(SkillScene& scene);
void BuildBladeSkills(SkillScene& scene);
void BuildPotionSkills(SkillScene& scene);

/// What every template of an effect begins with: its component, whose visible body is that model, hidden until the
/// set-up call shows it.
template <class Effect>
Effect& AddEffectBody(Node& node, const std::string& model, const EffectPlace& place = {})
{
    auto& effect = node.template Add<Effect>();
    effect.m_Effect.m_HitEffect = AddHiddenEffect(node, model, place);
    return effect;
}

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
