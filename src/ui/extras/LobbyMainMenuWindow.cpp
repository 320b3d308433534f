#include "ui/extras/LobbyMainMenuWindow.h"

#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/rewards/QuestWindow.h"
#include "economy/rewards/ReInWindow.h"
#include "economy/shops/OfferWindows.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "modes/dungeons/DungeonWindows.h"
#include "server/PHPServerLayer.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Notices.h"
#include "ui/options/OptionWindow.h"
#include "ui/story/StoryListWindow.h"

namespace cobalt
{
namespace
{
void ShowCount(Node& badge, Label& label, int64_t count)
{
    label.SetText(Format("{0:N0}", count));
    badge.SetActive(count > 0);
}
} // namespace

void LobbyMainMenuWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateQuestCnt();
    m_FaceBookBtnObj->SetActive(User().m_FaceBookRubyEventState == 0);
    if (std::exchange(m_FirstOpen, false))
        StartTask(Main::m_PHPServerLayer->REQ_GetMailList());
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void LobbyMainMenuWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void LobbyMainMenuWindow::UpdateQuestCnt()
{
    int64_t rewards = 0;
    for (const QuestTable& quest : Tables().m_QST)
        rewards += quest.m_NeedSuccessCnt == 0 ? 0 : quest.m_CurSuccessCnt / quest.m_NeedSuccessCnt;
    ShowCount(*m_LobbyCntObj, *m_LobbyCntLabel, rewards);
}

void LobbyMainMenuWindow::UpdateMailCnt()
{
    ShowCount(*m_LobbyNoticeCntLabelRoot, *m_LobbyNoticeCntLabel, std::ssize(Main::m_MailBoxWindow->m_MailList));
}

void LobbyMainMenuWindow::ClickFaceBookEvent()
{
    Main::m_FaceBookEventWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickAds()
{
    Main::m_MessageBoxManager->Add_Message(GameMessageType::SpeedAds,
                                           ErrorList::GetErrorText(Msg::LobbySpeedAdQuestion));
}

void LobbyMainMenuWindow::GetTimeReward()
{
    Main::m_RewardPointWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickBoss2Stage()
{
    Main::m_InfinityDungeonRankingWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickBoss3Stage()
{
    Main::m_InfinityDungeon2RankingWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickEnterStage()
{
    Main::m_StageManager->EnterStage(StageType::Normal);
}

void LobbyMainMenuWindow::ClickStory()
{
    Main::m_StoryListWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickQuest()
{
    Main::m_QuestWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickMailBox()
{
    Main::m_MailBoxWindow->OpenWindow();
}

void LobbyMainMenuWindow::ClickMenuBtn()
{
    Main::m_OptionWindow->OpenWindow();
}

void LobbyCharListSlot::SetData(const TalkTable& row)
{
    m_pTKT = &row;
    m_FaceSprite->SetSprite(row.m_IconFileName);
}

void LobbyCharListSlot::ClickBtn()
{
    if (m_isLock)
        ShowMessageBox(Msg::StillLocked);
    else if (m_pTKT)
        (m_pTKT->m_isBG ? User().m_LobbyBGIndex : User().m_LobbyCharIndex) = m_pTKT->m_Index;
}
} // namespace cobalt
