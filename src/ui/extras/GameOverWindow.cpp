#include "ui/extras/GameOverWindow.h"

#include "core/Main.h"
#include "ui/framework/PanelShowManager.h"

namespace cobalt
{
void GameOverWindow::OpenWindow()
{
    m_PanelShowManager_Up->Show();
    m_isVisible = true;
}

void GameOverWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager_Up->Hide();
}

void GameOverWindow::ClickEnd()
{
    CloseWindow();
    //@MyCharManager,MyStat Main::m_MyCharManager->m_Stat.ResetStatValue();
    //@StageManager Main::m_StageManager->m_StageType = StageType::Normal;
    //@StageManager Main::m_StageManager->SetState(STAGESTATE::LOADING);
}
} // namespace cobalt
