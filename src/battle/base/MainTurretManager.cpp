/*
 * Builds the roof gun from the turret table and picks the building's look from the share of HP
 * left.
 */
#include "battle/base/MainTurretManager.h"

#include "battle/base/CardLevel.h"
#include "battle/base/MainTurret.h"
#include "battle/base/MyCharManager.h"
#include "battle/effects/Figures.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"

namespace cobalt
{
namespace
{
constexpr Vec2 kRoof{0, 179};
constexpr float kShotInterval = 0.2f;
constexpr float kRange = 1800;
} // namespace

void MainTurretManager::init()
{
    m_pTUR = Tables().Find_TUR_Table(User().m_TurretLevel);
    Node& model = ReplaceModel(*m_TurretRoot, m_pTUR->m_Modeling);
    model.SetPosition(kRoof);

    // The bonuses add up: card level 20 and an m_AddASPer of 30 give 1 + 0.2 + 0.3 = 1.5.
    const float speed = 1 + 0.01f * CardLevel(Card::TurretSpeed) + m_pTUR->m_AddASPer / 100;
    m_MainTurret = MainTurret::Mount(model);
    m_MainTurret->SetData(kShotInterval, speed, Main::m_MyCharManager->m_Stat->GetRealAttackStr(), kRange, false);
}

void MainTurretManager::UpdateBuildingSprite(float _fPercent)
{
    // Written as a negation so that NaN, which fails both comparisons, is turned away too.
    if (!(_fPercent >= 0 && _fPercent <= 1))
        return;

    // A share of 0.5 gives look 2, and exactly 0.8 still gives look 0.
    const size_t look = _fPercent < 0.2f ? 3 : _fPercent < 0.6f ? 2 : _fPercent < 0.8f ? 1 : 0;
    for (size_t i = 0; i < m_BuildingSprite.size(); ++i)
        m_BuildingSprite[i]->SetActive(i == look);
}
} // namespace cobalt
