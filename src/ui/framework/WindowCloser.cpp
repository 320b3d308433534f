/*
 * Finds the closer of the front window, uses it to tell whether the player is busy, and raises and
 * lowers the shield that holds off taps.
 */
#include "ui/framework/WindowCloser.h"

#include "core/Main.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Input.h"
#include "progression/cards/CardWindow.h"
#include "ui/messages/MessageBoxManager.h"

#include <ranges>

namespace cobalt
{
const WindowCloser* WindowCloser::Topmost()
{
    // From the front: the controls come from back to front.
    for (const ControlInSight& sighted : Input::ControlsInSight() | std::views::reverse)
    {
        const WindowCloser* closer = sighted.control->GetNode().Get<WindowCloser>();
        // A window that is sliding away is passed over, so the search goes on to the one behind
        // it.
        if (closer && !sighted.seen.IsEmpty() && closer->IsOpen())
            return closer;
    }
    return nullptr;
}

bool PlayerIsBusy()
{
    return Main::m_MessageBoxManager->isShow || !Main::m_MessageBoxManager->m_YesNoWindows.empty() ||
           Input::Current().Focus() != nullptr || Main::m_CardWindow->m_isVisible || WindowCloser::Topmost() != nullptr;
}
} // namespace cobalt

namespace cobalt
{
void TapGuard::Arm()
{
    // Unscaled time lets the shield come down even while the game is paused. Arming again restarts
    // the half second.
    m_LowersAt = Time::UnscaledNow() + kSeconds;
    m_Shield->SetAsLastSibling();
    m_Shield->SetActive(true);
}

void TapGuard::Update()
{
    if (m_Shield->IsActive() && Time::UnscaledNow() + Time::kTolerance >= m_LowersAt)
        m_Shield->SetActive(false);
}
} // namespace cobalt
