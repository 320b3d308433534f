#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{

class Label;
class ProgressBar;
class TapGuard;
class Toggle;

/// The result of a cleared floor: its jewels, or a rolled multiple of them for an advertisement. Closing it loads the
/// next floor.
class RewardWindow final : public Component
{
public:
    void OpenWindow();
    void UpdateWindow();
    void CloseWindow();
    void LoadingScene();
    void ResetAutoPass();
    void UpdateAutoPass();

    void ClickGetRuby();
    void ClickGetRuby_Ads();
    void ClickGetGold();
    void GetAdsReward();

    bool m_isVisible = false;
    /// What the advertisement multiplies the jewels by.
    int m_AdsMultiple = 2;
    /// Seconds until the jewels are taken by themselves. It loses a fixed step a frame, whatever the time scale.
    float m_AutoPassLeftTime = 0;
    bool m_AutoPassActiveOnce = false;

    Ref<Node> m_MainPanel;
    /// Shown only while there is gold to take.
    Ref<Node> m_GoldRoot;
    Ref<Label> m_RewardGoldLabel;
    Ref<Label> m_RewardRubyLabel;
    Ref<Label> m_AdsRewardMultipleLabel;
    Ref<Label> m_ResultTalkLabel;
    /// All the multiples, with the rolled one lit.
    Ref<Label> m_MulLabel;
    Ref<ProgressBar> m_AutoPassGauge;
    Ref<Toggle> m_AutoPassToggle;
    /// It always comes up by itself, after the floor's pick.
    Ref<TapGuard> m_TapGuard;

private:
    void Update() override;
    void PayJewels(int multiple);
};

} // namespace cobalt
