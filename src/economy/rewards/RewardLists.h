#pragma once

// What the lists of daily rewards, floor rewards and daily missions share.

#include "core/GameSpeed.h"
#include "engine/scene/Time.h"
#include "ui/framework/PlainWindow.h"

#include <string>

namespace cobalt
{
/// How a reward is shown.
struct RewardLook
{
    /// The product of that shop row, or for row 0 so many jewels.
    static RewardLook Of(int shopRow, int jewels);

    std::string name;
    std::string picture;
};

/// Says whether a badge is due for its refresh, which it is every two scaled seconds of calls.
inline bool IsBadgeDue(float& secondsLeft)
{
    constexpr float kInterval = 2;
    if ((secondsLeft -= Time::Delta()) > 0)
        return false;
    secondsLeft = kInterval;
    return true;
}

/// Stops the battle, fills the window's list and shows it from its top.
template <class Window>
void OpenRewardList(Window& window)
{
    if (window.m_isVisible)
        return;
    window.m_fSaveTimeScale.Hold();
    window.UpdateItemList();
    window.m_SlotList.m_UIScrollView->ResetPosition();
    OpenPlainly(window);
}
} // namespace cobalt
