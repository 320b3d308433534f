#pragma once

#include "engine/scene/Node.h"

namespace cobalt
{
/// Opens a window that has no show component: its `m_MainPanel` is simply activated.
template <class Window>
void OpenPlainly(Window& window)
{
    window.m_MainPanel->SetActive(true);
    window.m_isVisible = true;
}

/// Closes such a window. Returns whether it was open.
template <class Window>
bool ClosePlainly(Window& window)
{
    const bool wasOpen = std::exchange(window.m_isVisible, false);
    if (wasOpen)
        window.m_MainPanel->SetActive(false);
    return wasOpen;
}
} // namespace cobalt
