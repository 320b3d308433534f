#include "battle/base/MyCharManager.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/area/PotionSkills.h"
#include "skills/effects/DamageOverTime.h"
#include "skills/effects/Potions.h"

namespace cobalt
{
namespace
{
/// As long as the burning shots show as running.
constexpr float kBurnSeconds = 5;
/// As long as the poison skill shows as running.
constexpr float kPoisonSeconds = 60;
/// As long as the healing potion's skill shows as running; the attack potion lies as long.
constexpr float kPotionSeconds = 10;

/// A pick-up lies on the ground beneath the figures.
template <class Potion>
Potion& BuildPotion(Node& node, const std::string& model)
{
    auto& potion = node.Add<Potion>();
    AddEffect(node, model);
    potion.m_Effect.m_LifeTime = kPotionSeconds;
    return potion;
}
} // namespace

FireDamage& BuildFireDamage(Node& node)
{
    auto& burn = AddEffectBody<FireDamage>(node, "Status_Burn");
    burn.m_Effect.m_LifeTime = kBurnSeconds;
    return burn;
}

PoisonDamage& BuildPoisonDamage(Node& node)
{
    auto& poison = AddEffectBody<PoisonDamage>(node, "Status_Poison");
    poison.m_Effect.m_LifeTime = kPoisonSeconds;
    return poison;
}

AtkPotion& BuildAtkPotion(Node& node)
{
    return BuildPotion<AtkPotion>(node, "Potion_Attack");
}

HpPotion& BuildHpPotion(Node& node)
{
    return BuildPotion<HpPotion>(node, "Potion_Heal");
}

void BuildPotionSkills(SkillScene& scene)
{
    Node& hero = scene.hero.GetNode();

    auto& attack = scene.Add<Skill45>(45);
    attack.m_Cast.m_CastingEffect = AddHiddenEffect(hero, "Fx_SkillCast");
    attack.m_ATKPotionPrefab = BuildAtkPotion;

    auto& heal = scene.Add<Skill46>(46);
    heal.m_Cast.m_CastingEffect = AddHiddenEffect(hero, "Fx_SkillCast");
    heal.m_HPPotionPrefab = BuildHpPotion;

    auto& poison = scene.Add<Skill47>(47);
    poison.m_Cast.m_CastingEffect = AddHiddenEffect(hero, "Fx_SkillCast");
    poison.m_PoisonDamagePrefab = BuildPoisonDamage;
}
} // namespace cobalt
