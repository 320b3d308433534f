/*
 * Shows and hides the windows that end a stage, and leads from each back to the tower by loading
 * the Normal stage. The result of a mode's run has the longest life: it keeps its ModeResult and a
 * pending flag, so it can make way for the ranking and return when that closes. Its Update does
 * the returning, and CloseWindow ends it by clearing the flag. The floor-clear window has its hero
 * filled in by a call separate from the one that opens it.
 */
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

void ModeResultWindow::OpenWindow(ModeResult result)
{
    m_Result = std::move(result);
    m_isPending = true;
    Show();
}

void ModeResultWindow::Show()
{
    const ModeResult& result = m_Result;
    m_HappenedLabel->SetText(result.happened);
    m_LevelLabel->SetText(result.reached);
    m_BestLabel->SetText(result.best);
    m_BestLabel->GetNode().SetActive(!result.best.empty());
    const bool earnedJewels = result.jewels > 0;
    m_JewelsRoot->SetActive(earnedJewels);
    m_JewelsLabel->SetText(Format("{0:N0}", result.jewels));
    m_OtherEarningsLabel->SetText(result.otherEarnings);
    // They share a row: a run that earns jewels earns nothing else.
    m_OtherEarningsLabel->GetNode().SetActive(!earnedJewels && !result.otherEarnings.empty());
    m_NothingEarnedObj->SetActive(!earnedJewels && result.otherEarnings.empty());
    m_RankingBtnObj->SetActive(bool(result.openRanking));
    // In front of the ranking that the end's reply may have opened.
    GetNode().SetAsLastSibling();
    OpenPlainly(*this);
}

void ModeResultWindow::CloseWindow()
{
    // Were the flag left set, Update would show the window again.
    m_isPending = false;
    ClosePlainly(*this);
}

// CloseWindow leaves m_Result untouched, so its closeRanking can still be called afterwards.
void ModeResultWindow::ClickEnd()
{
    CloseWindow();
    // The ranking that the end's reply opened beneath goes too: the player is back on the floor.
    if (m_Result.closeRanking)
        m_Result.closeRanking();
    Main::m_StageManager->Load(StageType::Normal);
}

void ModeResultWindow::ClickRanking()
{
    if (!m_Result.openRanking)
        return;
    // Hides the window without clearing m_isPending, which is how Update knows to bring it back.
    ClosePlainly(*this);
    m_Result.openRanking();
}

void ModeResultWindow::Update()
{
    // A run started from the ranking closes the result at its load.
    if (m_isPending && !m_isVisible && !(m_Result.rankingIsOpen && m_Result.rankingIsOpen()) &&
        Main::m_StageManager->m_StageState != STAGESTATE::LOADING)
        Show();
}

void NormalStageClearWindow::OpenWindow()
{
    // The record may be null, and the stat part is then hidden.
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
    // The mark is for a hero at level 1 with exactly one card, so a second card takes it away.
    m_NewObj->SetActive(hero.m_CurLevel == 1 && hero.m_HaveCardCnt == 1);
    if (Label* mark = m_NewObj->Get<Label>())
        ShowMessage(*mark, Msg::NewMark);

    // The previous hero's model goes before the new one is made, or both would stay.
    m_ModelingRoot->DestroyChildren();
    Node& model = Templates::Instantiate(hero.m_ModelingFileName, m_CharSortOrderController->GetNode());
    if (Animator* animator = model.GetInChildren<Animator>())
        animator->SetRootMotion(false);
    m_CharSortOrderController->UpdateSortOrder();
    m_GotchaCharListSlot->SetData(&hero);
}

} // namespace cobalt
