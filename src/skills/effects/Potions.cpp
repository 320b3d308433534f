/*
 * Runs the two pick-ups through one shared frame step: `SetData` stores the strength and arms the
 * effect, and `Update` passes in what the hero gains as a lambda. Ageing and pick-up wait while
 * the stage is not playing, but sorting goes on.
 */
#include "skills/effects/Potions.h"

#include "battle/base/MyCharManager.h"
#include "battle/field/StagePotions.h"
#include "battle/stage/Playing.h"
#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{
constexpr float kPickUpRange = 50;

/// A pick-up's frame: it ages, and when the hero is near it gives itself with `give` and is gone.
template <class Give>
void WaitForHero(BattleEffect& effect, Node& node, Give&& give)
{
    if (!effect.m_Enable)
        return;
    if (IsPlaying())
    {
        effect.m_LifeTime -= Time::Delta();
        if (effect.m_LifeTime < 0)
        {
            effect.m_Enable = false;
            node.Destroy();
            return;
        }
        if (IsNearBase(node, kPickUpRange))
        {
            MyCharManager& hero = *Main::m_MyCharManager;
            give(hero);
            hero.ShowHealEffect();
            // Disarmed as well as destroyed, so a further update would stop at the first test and
            // give nothing twice.
            effect.m_Enable = false;
            node.Destroy();
            return;
        }
    }
    effect.SortStep(node);
}
} // namespace

void AtkPotion::SetData(double _Value)
{
    m_Value = _Value;
    m_Effect.m_Enable = true;
}

void AtkPotion::Update()
{
    WaitForHero(m_Effect, GetNode(), [this](MyCharManager& hero) { hero.ATKPotionBuff(m_Value); });
}

void HpPotion::SetData(double _Value)
{
    m_Value = _Value;
    m_Effect.m_Enable = true;
}

void HpPotion::Update()
{
    // With a greatest HP of 500 and a value of 10, this heals 500 / 100 * 10 = 50.
    WaitForHero(m_Effect, GetNode(), [this](MyCharManager& hero) { hero.AddHP(hero.m_Stat->m_MaxHP / 100 * m_Value); });
}
} // namespace cobalt
