#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{

/// What a rewarded advertisement is watched for.
enum class AdsType
{
    Ticket,      ///< A ticket to the chest dungeon.
    Speed,       ///< An hour of the higher speed.
    StageReward, ///< The floor's jewels, multiplied.
    HPRecv,      ///< A full heal of the base.
    ReinAds      ///< The welcome-back jewels, doubled.
};

/// Keeps one rewarded advertisement loaded, shows it on request, and pays for it once it has been watched.
class AdmobRewardAds final : public Component
{
public:
    void RequestAndLoadRewardedAd();
    /// With none loaded, it tells the player to ask again.
    void ShowRewardAds(AdsType type);
    void OnAdRewarded();
    void OnAdClosed();
    void RewardEvent(AdsType watched);

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    /// The kind of the advertisement that was shown last.
    AdsType m_AdsType = AdsType::Ticket;

private:
    void Start() override;
};

} // namespace cobalt
