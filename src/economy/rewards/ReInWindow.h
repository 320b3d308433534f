#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{

class Label;

/// Welcomes the player back with jewels for the time away, doubled for an advertisement.
class ReInWindow final : public Component
{
public:
    /// With 0, the time away is that since the last save.
    void OpenWindow(float secondsAway);
    void CloseWindow();

    void ClickNormalRewardBtn();
    void ClickAdsBtn();
    void GetAdsReward();

    bool m_isVisible = false;
    /// The jewels of the last opening.
    int m_iRubyCnt = 0;

    Ref<Node> m_MainPanel;
    Ref<Label> m_RubyLabel;
    Ref<Label> m_PassTimeLabel;

private:
    /// Pays what the opening has not yet paid of that many jewels, and closes.
    void PayUpTo(int jewels);

    /// The jewels that the last opening has paid.
    int m_iPaid = 0;
};

/// Pays out as gold the points that the player holds for time spent paused.
class RewardPointWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickGetPoint();

    bool m_isVisible = false;
    /// Seconds until the label is next refreshed.
    float fUpdateTime = kRefreshSeconds;

    Ref<Node> m_MainPanel;
    Ref<Label> m_RewardPointLabel;

private:
    static constexpr float kRefreshSeconds = 3;

    void Update() override;
    void ShowPoints();
};

} // namespace cobalt
