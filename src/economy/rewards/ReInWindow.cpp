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
    m_iPaid = 0;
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
    if (m_isVisible)
        PayUpTo(m_iRubyCnt);
}

void ReInWindow::ClickAdsBtn()
{
    // The window stays beneath the question: a No, or an advertisement that is not ready, leaves the plain jewels
    // still to be taken.
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ReinAds,
                                           ErrorList::GetErrorText(Msg::WelcomeBackAdQuestion));
}

void ReInWindow::GetAdsReward()
{
    // The reward comes a moment after the advertisement. Whoever took the plain jewels meanwhile is owed the rest.
    PayUpTo(m_iRubyCnt * kAdMultiple);
}

void ReInWindow::PayUpTo(int jewels)
{
    User().m_Jewel->AddValue(std::max(0, jewels - std::exchange(m_iPaid, std::max(m_iPaid, jewels))));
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
    m_RewardPointLabel->SetText(Format("{0:N0}", User().m_GetPauseTimeRewardPoint));
}

} // namespace cobalt
