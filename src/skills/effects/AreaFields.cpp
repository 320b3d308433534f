#include "skills/effects/AreaFields.h"

#include "battle/monsters/EnemyManager.h"
#include "core/Main.h"

namespace cobalt
{
void StrikeAround(Vec2 centre, float radius, double damage, std::string_view hitEffect)
{
    Main::m_EnemyManager->HitArea(centre, radius, {.damage = damage, .effect = hitEffect});
}

void ElectricDamage_Field::SetData(double _ATK)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void ElectricDamage_Field::NormalAttack()
{
    StrikeAround(GetNode().Position(), kRange, m_Effect.m_CurATK, "e-lightning-hit-1");
}

void ElectricDamage_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}
} // namespace cobalt
