/*
 * Rolls for a trap, lays it at a random spot, and swaps it for its effect once the base is near.
 * CreateTrap instantiates the prefab and calls Init, which arms it; Update then waits for the base
 * and goes off once.
 */
#include "battle/allies/Traps.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Ground.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Random.h"
#include "skills/effects/AreaFields.h"

namespace cobalt
{
namespace
{
constexpr int kTrapPassive = 5;
constexpr int kPercentPerLevel = 5;
constexpr int kFieldHalfWidth = 3000;
constexpr float kTriggerDistance = 50;
} // namespace

void Trap::Init(TrapType _TrapType)
{
    Enable();
    m_TrapType = _TrapType;
    const Vec2 place{Random::Range(-kFieldHalfWidth, kFieldHalfWidth),
                     Random::Range(static_cast<int>(kLowestGround), static_cast<int>(kHighestGround))};
    GetNode().SetPosition(place);
    GetNode().SetDepth(place.y);
}

void Trap::Disable()
{
    m_Enable = false;
    SetActive(false);
}

void Trap::Update()
{
    const Vec2 place = GetNode().Position();
    if (!m_Enable || !IsPlaying() || Distance(place, Main::m_MyCharManager->Position()) >= kTriggerDistance)
        return;

    Disable();
    GetNode().Destroy();
    Node& effect = Templates::Instantiate(m_Prefab, *Main::m_StageManager->m_StageAbnormalRoot, place);
    constexpr float kSeconds = 4;
    constexpr float kRange = 100;
    // Only the black hole gets its time and range from here; the effect of another type is left as
    // its prefab has it.
    if (m_TrapType == TrapType::BlackHole)
        effect.GetInChildren<Blackhole_Field>()->SetData(0, kSeconds, kRange);
}

void TrapManager::CreateTrap(TrapType _Type)
{
    const int level = _Type == TrapType::BlackHole ? Tables().Find_PST_Table(kTrapPassive)->m_CurLevel : 0;
    // Level 3 gives 15. A level outside 1 to kSkillSteps counts as 0, as does a type other than
    // BlackHole.
    const int chance = level >= 1 && level <= kSkillSteps ? level * kPercentPerLevel : 0;
    if (Random::Range(0, 100) <= chance)
        m_TrapPrefab.at(static_cast<size_t>(_Type)).Instantiate(*m_StageTrapRoot).Init(_Type);
}
} // namespace cobalt
