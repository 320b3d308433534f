/*
 * Leads from the list of bosses to one boss's ranking and on into a run. The choice is held by the
 * stage manager as a pointer to a table row; the ranking's list keys, the start and the end report
 * all read it, so the ranking window has to be opened with a boss before any of them. The same
 * kind of slot shows a boss in the list and in the ranking window.
 */
#include "modes/dungeons/SpecialBossWindows.h"

#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/PlayerTypes.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "server/Messages.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt
{
namespace
{
constexpr int kTutorialStep = 14;

SpecialBossTable& CurrentBoss()
{
    // With no boss chosen this throws, so callers get a reference and need no null check of their
    // own.
    SpecialBossTable* boss = Main::m_StageManager->m_CurSBT;
    if (!boss)
        throw std::logic_error("no special boss has been chosen");
    return *boss;
}
} // namespace

void SpecialBossStageListSlot::SetData(SpecialBossTable& boss)
{
    // The slot keeps the row's address, so the row must outlive it, and ClickBtn needs this call
    // to have come first.
    m_pSBT = &boss;
    ShowLocalized(*m_BossNameLabel, boss.m_BossName);
    // Before a run has cleared a level beyond the first, there is no best: only where the runs begin.
    if (boss.HasBest())
        ShowMessage(*m_BossLevelLabel, Msg::SpecialBossLevel, boss.m_ClearMaxLevel);
    else
        ShowMessage(*m_BossLevelLabel, Msg::SpecialBossFirstLevel, boss.m_ClearMaxLevel);
    ShowLocalized(*m_ExplainLabel, boss.m_BossExplain);
    m_BossSprite->SetSprite(Tables().Find_MON_Table(boss.m_SpawnBossIndex)->m_FaceFileName);
}

void SpecialBossStageListSlot::ClickBtn()
{
    Main::m_SpecialBossRankingWindow->OpenWindow(*m_pSBT);
    Main::m_SpecialBossStageListWindow->CloseWindow();
}

void SpecialBossStageListWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateBossStageList();
    Main::m_TutorialManager->Open(kTutorialStep);
    OpenPlainly(*this);
}

void SpecialBossStageListWindow::UpdateBossStageList()
{
    m_SlotList.ClearList();
    // Bound by reference because SetData stores the address; a copy would leave the slots pointing
    // at a dead local.
    for (SpecialBossTable& boss : Tables().m_SBT)
        m_SlotList.GetEmptySlot().SetData(boss);
    m_SlotList.RelayoutAfter();
}

void SpecialBossStageListWindow::ClickAreaBoss()
{
    m_BossStageType = 0;
    UpdateBossStageList();
}

void SpecialBossStageListWindow::ClickBossKing()
{
    m_BossStageType = 1;
    UpdateBossStageList();
}

SpecialBossRankingWindow::SpecialBossRankingWindow()
{
    // The boss is looked up when the board asks for its keys. Looking it up here would throw, or
    // fix the ranking to one boss.
    m_Board.m_ListKeys = [] { return TextDictionary{{"BossIndex", FormText(CurrentBoss().m_Index)}}; };
}

void SpecialBossRankingWindow::OpenWindow(SpecialBossTable& boss)
{
    // Set before the ranking opens, since the board's keys are read from the current boss.
    Main::m_StageManager->m_CurSBT = &boss;
    m_CurSpecialBossStageListSlot->SetData(boss);
    OpenRanking(*this);
}

void SpecialBossRankingWindow::ClickStartSpecialBoss()
{
    // Fetched before the ticket is spent, so a missing boss throws without costing one.
    SpecialBossTable& boss = CurrentBoss();
    if (!Main::m_MainMenuWindow->SpendTicketOrToast(Ticket::SpecialBoss))
        return;
    // The run begins at the best level, in the same field that the end report sends as ClearLevel.
    boss.m_CurClearLevel = boss.m_ClearMaxLevel;
    CloseWindow();
    Main::m_StageManager->Load(StageType::SpecialBoss);
}

Task SpecialBossRankingWindow::REQ_EndSpecialBoss()
{
    // The whole row is copied into the lambda, so choosing another boss or starting a new run
    // before it is called changes neither the index nor the level.
    return m_Board.Report("endspecialboss", [boss = CurrentBoss()] {
        return TextDictionary{{"BossIndex", FormText(boss.m_Index)}, {"ClearLevel", FormText(boss.m_CurClearLevel)}};
    });
}

std::string SpecialBossRankingWindow::RES_EndSpecialBoss(const std::string& code, const std::string& payload)
{
    if (m_Board.ReceiveReport(code, payload))
        OpenWindow(CurrentBoss());
    return code;
}

void SpecialBossGameOverWindow::OpenWindow()
{
    m_PanelShowManager_Up->Show();
    m_isVisible = true;
}

void SpecialBossGameOverWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager_Up->Hide();
}

void SpecialBossGameOverWindow::ClickEnd()
{
    CloseWindow();
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}
} // namespace cobalt
