#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cobalt
{
class Label;
class PanelShowManager;
class Toggle;

enum class OptionTypeIndex
{
    BGM,
    /// Effects and ambience.
    SoundFx
};

/// The sound switches, the account's transfer id and code, the ticket advertisement, and the way to smaller windows.
class OptionWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow() {}

    bool GetOptionOnOffState(OptionTypeIndex option) const { return m_OptionState[size_t(option)] == 1; }

    /// A missing or damaged file leaves the switches as they are.
    void LoadOptionStateFile();
    void SaveOptionState();
    std::string GetOptionStateString() const;

    void ClickBgm();
    void ClickSound();
    void ClickAdsBtn();
    void ClickMailBox();
    void ClickDayReward();
    void ClickStageRankingBtn();
    void ClickRubyShopBtn();
    void ClickRecom();
    void ClickShowIntro();
    void ClickChangeNickNameBtn();
    void ClickEmailBtn();
    void ClickLevelRewardBtn() {}
    void ClickSelectLanguageBtn();
    void ClickReset();
    void ClickCafeBtn();

    bool m_isVisible = false;
    /// By OptionTypeIndex; 1 is on.
    std::array<int, 2> m_OptionState{1, 1};
    /// Seconds until the advertisement's countdown is next refreshed.
    float m_AdsLeftUIUpdateTime = 1;

    Ref<Node> m_MainPanel;
    Ref<PanelShowManager> m_PanelShowManager;
    Ref<Toggle> m_SoundToggle;
    Ref<Toggle> m_BGMToggle;
    Ref<Label> m_ShowAdsLeftTimeLabel;
    Ref<Label> m_IDLabel;
    Ref<Label> m_CodeLabel;

private:
    void Update() override;
};
} // namespace cobalt
