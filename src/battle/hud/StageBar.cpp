#include "battle/hud/StageBar.h"

#include "battle/hud/HudTiming.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/BattleTables.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
void StageBar::Reset()
{
    m_StageNameLabel->SetText("");
    m_ProgressLabel->SetText("");
    m_fValue = m_fLerpValue = 0;
    m_ProgressBar->SetValue(0);
}

void StageBar::UpdateStageProgressBar()
{
    const StageManager& stage = *Main::m_StageManager;
    if (!stage.IsTowerFloor())
    {
        Reset();
        return;
    }
    // The share of the wave that has fallen: none at its start, all once the last of it dies. The boss comes alone.
    // With the boss left waiting the waves go on, and the floor's progress stays full.
    const StageTable& floor = *stage.m_pSST;
    const int wave = stage.m_StageType == StageType::Normal_Boss
                         ? 1
                         : std::max(floor.m_iMaxMonsterSpawnCnt + floor.m_iMaxSubBossSpawnCnt, 1);
    m_fValue = std::min(float(User().m_CurMonsterKillCnt) / float(wave), 1.f);
    if (m_fLerpValue > m_fValue)
        m_fLerpValue = 0;
    const bool bossIsReady = m_fValue >= 1 && stage.m_StageType == StageType::Normal;
    if (bossIsReady)
        ShowMessage(*m_ProgressLabel, Msg::BossReady);
    else
        ShowMessage(*m_ProgressLabel, Msg::StageProgress, m_fValue * 100);
}

void StageBar::Update()
{
    if (!Main::m_StageWindow->m_isVisible)
        return;
    m_fLerpValue = EasedToward(m_fLerpValue, m_fValue);
    m_ProgressBar->SetValue(m_fLerpValue);
}
} // namespace cobalt
