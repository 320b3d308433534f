/*
 * Loads and shows rewarded and interstitial advertisements through the platform's advertising
 * service, and turns a watched rewarded one into game state. Start initialises the service and
 * hands it the first load as its callback; closing a rewarded advertisement loads the next.
 * ShowRewardAds notes the purpose in m_AdsType, OnAdRewarded carries it through a short delay, and
 * RewardEvent pays. Interstitials are loaded without callbacks and pay nothing.
 */
#include "economy/ads/AdmobRewardAds.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "economy/rewards/ReInWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Binding.h"
#include "engine/tween/Tween.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{

using enum Advertising::Kind;

constexpr float kRewardDelay = 1;
constexpr float kSpeedSeconds = 3600;

Advertising& Service()
{
    return *Application::Current().platform.advertising;
}

const Settings& AdSettings()
{
    return Application::Current().platform.settings;
}

} // namespace

void AdmobRewardAds::Start()
{
    const Advertising::Configuration configuration{.pausesInBackground = true,
                                                   .isChildDirected =
                                                       User().m_SelectedLanguageIndex != Language::Korean,
                                                   .testDevices = {"SIMULATOR", AdSettings().adTestDevice}};
    Service().Initialize(configuration, BIND(*this, AdmobRewardAds::RequestAndLoadRewardedAd));
}

void AdmobRewardAds::RequestAndLoadRewardedAd()
{
    Service().Load(
        Rewarded, AdSettings().rewardedAdUnit,
        {.onRewarded = BIND(*this, AdmobRewardAds::OnAdRewarded), .onClosed = BIND(*this, AdmobRewardAds::OnAdClosed)});
}

void AdmobRewardAds::ShowRewardAds(AdsType type)
{
    if (!Service().IsLoaded(Rewarded))
    {
        RequestAndLoadRewardedAd();
        ShowMessageBox(Msg::AdNotReady);
        return;
    }
    // Set before Show, as OnAdRewarded reads it. A refused request returns above and leaves the
    // earlier kind in place.
    m_AdsType = type;
    Service().Show(Rewarded);
}

void AdmobRewardAds::OnAdRewarded()
{
    Log::Line("OnAdRewarded");
    // The kind goes with the call, as another may be asked for before it is due.
    Tween::DelayedCall(GetNode(), kRewardDelay, [this, watched = m_AdsType] { RewardEvent(watched); });
}

void AdmobRewardAds::OnAdClosed()
{
    Log::Line("OnAdClosed");
    RequestAndLoadRewardedAd();
}

void AdmobRewardAds::RewardEvent(AdsType watched)
{
    UserData& user = User();
    switch (watched)
    {
    case AdsType::Ticket:
        ++user.m_DungeonTicket[Ticket::ChestDungeon];
        user.m_LastGetAdsTime = Main::m_ServerTime;
        return Main::m_MainMenuWindow->UpdateDungeonTicketCntLabel();
    case AdsType::Speed:
        // Sets the time rather than adding to it: with 600 seconds left, another watch gives 3600,
        // not 4200.
        user.m_fSppedAdsTime = kSpeedSeconds;
        ++user.m_UseSpeedAdsCnt;
        return;
    case AdsType::StageReward:
        return Main::m_RewardWindow->GetAdsReward();
    case AdsType::HPRecv:
        ++user.AdsHPrecvCnt;
        // Adding the whole maximum covers any loss, however little HP is left.
        return Main::m_MyCharManager->m_Stat->AddHP(Main::m_MyCharManager->m_Stat->m_MaxHP);
    case AdsType::ReinAds:
        return Main::m_ReInWindow->GetAdsReward();
    }
}

void AdmobRewardAds::RequestAndLoadInterstitialAd()
{
    // Any interstitial still held is discarded first, so the new load starts from an empty place.
    DestroyInterstitialAd();
    Service().Load(Interstitial, AdSettings().interstitialAdUnit, {});
}

void AdmobRewardAds::ShowInterstitialAd()
{
    // With none loaded, nothing is shown this time: the call only starts a load, from which a
    // later call can profit.
    if (Service().IsLoaded(Interstitial))
        Service().Show(Interstitial);
    else
        RequestAndLoadInterstitialAd();
}

void AdmobRewardAds::DestroyInterstitialAd()
{
    Service().Discard(Interstitial);
}

} // namespace cobalt
