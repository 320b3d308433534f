/*
 * Each frame offers the way back to battle when the lobby is visible and no stage runs, touching
 * the button only on a change.
 */
#include "ui/title/LobbyWindow.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"

namespace cobalt
{
void LobbyWindow::ClickBackToBattle()
{
    Main::m_StageManager->EnterStage(StageType::Normal);
}

void LobbyWindow::Update()
{
    const bool idle = m_isVisible && Main::m_StageManager->m_StageState == STAGESTATE::NONE;
    if (m_BackToBattleObj->IsActive() != idle)
        m_BackToBattleObj->SetActive(idle);
}
} // namespace cobalt
