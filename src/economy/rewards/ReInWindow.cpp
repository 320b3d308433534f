#include "economy/rewards/ReInWindow.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "ui/messages/MessageBoxManager.h"

namespace cobalt
{
namespace
{

/// A hair above a fifth, so that five whole seconds never round down to no jewel.
constexpr double kJewelsPerSecond = 0.2f;
constexpr int kMostJewelsAboveFloor = 10;
constexpr int kAdMultiple = 2;

} // namespace

void ReInWindow::OpenWindow(float secondsAway)
{
    // A clock that was put back must not take jewels away.
    const double seconds = std::max(0.0, secondsAway != 0 ? secondsAway : Main::m_ServerTime - User().m_LastSaveTime);
    m_iRubyCnt = int(std::min<double>(seconds * kJewelsPerSecond, User().m_CurStageIndex + kMostJewelsAboveFloor));

    m_PassTimeLabel->SetText(Format(ErrorList::GetErrorText(Msg::TimeAway), std::floor(seconds / 60)));
    m_RubyLabel->SetText(Format(ErrorList::GetErrorText(Msg::JewelAmount), m_iRubyCnt));
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void ReInWindow::CloseWindow()
{
    m_isVisible = false;
    m_MainPanel->SetActive(false);
}

void ReInWindow::ClickNormalRewardBtn()
{
    User().m_Jewel->AddValue(m_iRubyCnt);
    CloseWindow();
}

void ReInWindow::ClickAdsBtn()
{
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ReinAds,
                                           ErrorList::GetErrorText(Msg::WelcomeBackAdQuestion));
    CloseWindow();
}

void ReInWindow::GetAdsReward()
{
    User().m_Jewel->AddValue(m_iRubyCnt * kAdMultiple);
    CloseWindow();
}

void RewardPointWindow::OpenWindow()
{
    ShowPoints();
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void RewardPointWindow::CloseWindow()
{
    m_isVisible = false;
    m_MainPanel->SetActive(false);
}

void RewardPointWindow::ClickGetPoint()
{
    User().m_Gold->AddValue(double(std::exchange(User().m_GetPauseTimeRewardPoint, 0)));
    CloseWindow();
}

void RewardPointWindow::Update()
{
    if ((fUpdateTime -= Time::Delta()) > 0)
        return;

    fUpdateTime = kRefreshSeconds;
    ShowPoints();
}

void RewardPointWindow::ShowPoints()
{
    m_RewardPointLabel->SetText(std::to_string(User().m_GetPauseTimeRewardPoint));
}

} // namespace cobalt
