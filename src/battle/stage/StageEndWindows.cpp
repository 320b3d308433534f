#include "battle/stage/StageEndWindows.h"

#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Format.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "progression/characters/CharListSlot.h"
#include "ui/framework/PlainWindow.h"
#include "ui/framework/WindowPieces.h"

namespace cobalt
{

void TimeOverWindow::OpenWindow()
{
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void TimeOverWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_MainPanel->SetActive(false);
}

void TimeOverWindow::ClickEnd()
{
    CloseWindow();
    Main::m_StageManager->Load(StageType::Normal);
}

void RunOverWindow::OpenWindow(int level, double jewels)
{
    m_LevelLabel->SetText(Format(ErrorList::GetErrorText(Msg::LevelReached), level));
    m_JewelsLabel->SetText(Format("{0:N0}", jewels));
    OpenPlainly(*this);
}

void RunOverWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void RunOverWindow::ClickEnd()
{
    CloseWindow();
    Main::m_StageManager->Load(StageType::Normal);
}

void NormalStageClearWindow::OpenWindow()
{
    const StageTable* record = Main::m_StageManager->m_pSST;
    m_StatRoot->SetActive(record && record->m_DefaultMyLevelUpStage);
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void NormalStageClearWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_MainPanel->SetActive(false);
}

void NormalStageClearWindow::ClickNextStage()
{
    Main::m_StageManager->Load(StageType::Normal);
    CloseWindow();
}

void NormalStageClearWindow::UpdateGotchaCharInfo(int charIndex)
{
    CHTTable& hero = *Tables().m_CHT[charIndex];
    ShowMessage(*m_GotchaFloorLabel, Msg::FloorClearPrize, User().m_CurStageIndex - 1);
    ShowLocalized(*m_NameLabel, Tables().Find_SKT_Table(hero.m_SkillIndex)->m_Name);
    m_NewObj->SetActive(hero.m_CurLevel == 1 && hero.m_HaveCardCnt == 1);
    if (Label* mark = m_NewObj->Get<Label>())
        ShowMessage(*mark, Msg::NewMark);

    m_ModelingRoot->DestroyChildren();
    Node& model = Templates::Instantiate(hero.m_ModelingFileName, m_CharSortOrderController->GetNode());
    if (Animator* animator = model.GetInChildren<Animator>())
        animator->SetRootMotion(false);
    m_CharSortOrderController->UpdateSortOrder();
    m_GotchaCharListSlot->SetData(&hero);
}

} // namespace cobalt
