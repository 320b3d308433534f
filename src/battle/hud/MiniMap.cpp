/*
 * Once a second of scaled time, turns battlefield positions into map positions by dividing by
 * kScale: 300 units from the origin become 10.
 */
#include "battle/hud/MiniMap.h"

#include "battle/base/MyCharManager.h"
#include "battle/hud/HudTiming.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterCharManager.h"
#include "core/Main.h"
#include "engine/scene/Node.h"

namespace cobalt
{
namespace
{
/// Battlefield units to one unit of the map.
constexpr float kScale = 30;
} // namespace

void MiniMap::Update()
{
    if (!RefreshIsDue(m_UpdateTime, 1))
        return;
    m_PlayerDot->SetPosition(Main::m_MyCharManager->Position() / kScale);
    for (const auto& monster : Main::m_EnemyManager->m_EnemyCharList)
    {
        Node& dot = *monster->m_MiniMapDotObj;
        // A dead or disabled monster still in the list has its dot hidden, not removed.
        dot.SetActive(monster->m_Enable && !monster->isDie());
        dot.SetPosition(monster->Position() / kScale);
    }
}
} // namespace cobalt
