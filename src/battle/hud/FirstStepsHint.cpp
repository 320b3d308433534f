/*
 * Works out each frame, from the stage, the HUD and the player's progress, whether the hint is
 * wanted, and switches the panel only when the answer changes. The test for it also remembers that
 * a unit has been sent, so it has to run while the hint is hidden too.
 */
#include "battle/hud/FirstStepsHint.h"

#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/widgets/Button.h"

#include <algorithm>

namespace cobalt
{
namespace
{
/// The states in which the first floor is being fought, between its waves too.
bool IsFighting(STAGESTATE state)
{
    using enum STAGESTATE;
    return state == PLAYING || state == KillAllMonster || state == SPAWN_NMONSTER || state == SPAWN_NBOSS;
}
} // namespace

bool FirstStepsHint::IsWanted()
{
    const StageManager& stage = *Main::m_StageManager;
    const StageWindow& hud = *Main::m_StageWindow;
    // Set here and nowhere cleared, so counts that fall back to zero don't bring the hint back.
    if (std::ranges::any_of(stage.m_UnitSpawnCnt, [](int count) { return count > 0; }))
        m_HasSentUnits = true;
    const bool anAutoIsOn = std::ranges::any_of(hud.m_AutoSpwanUnit, [](const Ref<Toggle>& on) { return on->IsOn(); });
    const UserData& user = User();
    return !m_HasSentUnits && !anAutoIsOn && hud.m_isVisible && stage.IsTowerFloor() &&
           IsFighting(stage.m_StageState) && user.m_CurStageIndex <= 1 && user.m_MaxClearStageIndex <= 1;
}

void FirstStepsHint::Update()
{
    const bool wanted = IsWanted();
    if (wanted == m_isShown)
        return;
    m_isShown = wanted;
    m_MainPanel->SetActive(wanted);
}
} // namespace cobalt
