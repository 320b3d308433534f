/*
 * Shows the result of a cleared floor, pays its jewels plain or multiplied, and loads the next
 * stage on closing. The sums and kill counts lie in the user data, where OpenWindow sets the
 * jewels to a fixed amount. The button, the countdown and the advertisement all end in PayJewels,
 * which empties the sum, so that it is paid once, and then closes the window.
 */
#include "economy/rewards/RewardWindow.h"

#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "economy/ads/AdmobRewardAds.h"
#include "engine/platform/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/framework/WindowCloser.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{

constexpr double kFloorJewels = 500;
constexpr float kAutoPassSeconds = 5;
/// Below this floor the multiple is an even toss between the two lowest.
constexpr int kFirstFloorOfFullRoll = 100;

int RollMultiple()
{
    if (User().m_CurStageIndex < kFirstFloorOfFullRoll)
        return Random::Range(0, 100) < 50 ? 5 : 2;

    const int roll = Random::Range(0, 1000);
    // The first match wins, so the limits must rise: rolls of 0 and 1 give 100, 2 to 9 give 10, 10
    // to 199 give 5, and the rest give 2.
    return roll < 2 ? 100 : roll < 10 ? 10 : roll < 200 ? 5 : 2;
}

std::string ListOfMultiples(int rolled)
{
    std::string list;
    // These are the multiples that RollMultiple can return. One added there has to be added here
    // too, or the rolled multiple would not be lit.
    for (const int multiple : {2, 5, 10, 100})
        list +=
            (list.empty() ? "" : ", ") + (multiple == rolled ? "[FFFF00]" + MessageText(Msg::Times, multiple) + "[-]"
                                                             : MessageText(Msg::Times, multiple));
    return list;
}

void ResetKillCounts()
{
    UserData& user = User();
    user.m_Reward_KillMonCnt = user.m_Reward_KillSubBossCnt = user.m_Reward_KillBossCnt = 0;
}

} // namespace

void RewardWindow::OpenWindow()
{
    m_AdsMultiple = RollMultiple();
    User().m_Reward_KillGetRuby = kFloorJewels;
    m_MulLabel->SetText(ListOfMultiples(m_AdsMultiple));
    m_AdsRewardMultipleLabel->SetText(Format(ErrorList::GetErrorText(Msg::AdRewardMultiple), m_AdsMultiple));

    // Has to be set before UpdateWindow, which does nothing while the window is hidden.
    m_isVisible = true;
    UpdateWindow();
    m_MainPanel->SetActive(true);
    m_TapGuard->Arm();
    ResetAutoPass();
}

void RewardWindow::UpdateWindow()
{
    if (!m_isVisible)
        return;

    const UserData& user = User();
    m_GoldRoot->SetActive(user.m_Reward_KillGetGold > 0);
    m_RewardGoldLabel->SetText(CommonFuctions::GetMoneyStringMission(user.m_Reward_KillGetGold));
    m_RewardRubyLabel->SetText(CommonFuctions::GetMoneyStringMission(user.m_Reward_KillGetRuby));
    m_ResultTalkLabel->SetText(Format(ErrorList::GetErrorText(Msg::StageResult), user.m_Reward_KillGetRuby));
}

void RewardWindow::CloseWindow()
{
    // Clearing the flag in the same step makes a repeated close do nothing, so one opening loads
    // the next stage once.
    if (!std::exchange(m_isVisible, false))
        return;

    LoadingScene();
    m_MainPanel->SetActive(false);
}

void RewardWindow::LoadingScene()
{
    Main::m_StageManager->Load(StageType::Normal);
}

void RewardWindow::ResetAutoPass()
{
    m_AutoPassLeftTime = kAutoPassSeconds;
    m_AutoPassActiveOnce = true;
    m_AutoPassGauge->SetValue(0);
}

void RewardWindow::Update()
{
    if (m_isVisible)
        UpdateAutoPass();
}

void RewardWindow::UpdateAutoPass()
{
    if (!m_AutoPassActiveOnce || !m_AutoPassToggle->IsOn())
        return;

    m_AutoPassLeftTime -= Time::kFixedStep;
    // The gauge fills as the time runs out: with 3 of 5 seconds left it stands at 0.4.
    m_AutoPassGauge->SetValue(1 - m_AutoPassLeftTime / kAutoPassSeconds);
    if (m_AutoPassLeftTime < 0)
        ClickGetRuby();
}

void RewardWindow::ClickGetRuby()
{
    PayJewels(1);
}

void RewardWindow::ClickGetGold()
{
    // Taking the gold leaves the window open. The sum is emptied first, so the redraw below hides
    // the gold.
    User().m_Gold->AddValue(std::exchange(User().m_Reward_KillGetGold, 0));
    ResetKillCounts();
    UpdateWindow();
}

void RewardWindow::ClickGetRuby_Ads()
{
    // Stops the countdown, so it does not take the plain jewels while the advertisement runs.
    // ResetAutoPass starts it again at the next opening.
    m_AutoPassActiveOnce = false;
    User().m_LastShowAdsTime = User().m_PlayTime;
    Main::m_AdmobRewardAds->ShowRewardAds(AdsType::StageReward);
}

void RewardWindow::GetAdsReward()
{
    UserData& user = User();
    user.m_AdsShowTime += user.m_PlayTime - user.m_LastShowAdsTime;
    ++user.m_ShowStageClearAdsCnt;

    // The reward comes a moment after the advertisement. Whoever took the plain jewels meanwhile is owed the rest.
    if (!m_isVisible)
        user.m_Reward_KillGetRuby = kFloorJewels;
    // With the window closed, the plain share is already paid, so one multiple less is due: at 5
    // times, 500 came before and 2000 come now. PayJewels then finds the window closed and loads
    // no second stage.
    PayJewels(m_isVisible ? m_AdsMultiple : m_AdsMultiple - 1);
}

void RewardWindow::PayJewels(int multiple)
{
    // Emptying the sum while reading it means that a second call pays 0 until the sum is set
    // again.
    const double jewels = std::exchange(User().m_Reward_KillGetRuby, 0) * multiple;
    User().m_Jewel->AddValue(jewels);
    ShowToast(Format(ErrorList::GetErrorText(Msg::JewelsReceived), jewels));
    ResetKillCounts();
    UpdateWindow();
    CloseWindow();
}

} // namespace cobalt
