#include "ui/extras/GameOverWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/stage/StageManager.h"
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
    Main::m_MyCharManager->m_Stat->ResetStatValue();
    Main::m_StageManager->m_StageType = StageType::Normal;
    Main::m_StageManager->SetState(STAGESTATE::LOADING);
}
} // namespace cobalt
