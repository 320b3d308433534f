#pragma once

#include "scene/theme/Box.h"
#include "ui/framework/PanelShowManager.h"

namespace cobalt
{
class TapGuard;

/// What every window has: a dimmed backdrop that takes the taps meant for what lies beneath, a frame, a title and a
/// close button. It starts hidden, and comes to the front of its layer whenever it is shown.
struct WindowFrame
{
    /// Built under the node of the window's component. `height` is that of the whole frame, at most
    /// theme::TallestWindow. With an empty `onClose` there is no close button.
    WindowFrame(Component& window, const Words& titleWords, Binding onClose, float height = theme::TallestWindow,
                float width = theme::WindowWidth);

    // For a window that comes and goes through a show component: one of these puts it on the panel.
    PanelShowManager& SlidesUp() const { return panel.Add<PanelShowManager>(); }
    PanelShowManager_Up& Drops() const { return panel.Add<PanelShowManager_Up>(); }
    PanelShowManager_Scale& Pops() const;

    /// The window's `m_MainPanel`.
    Node& panel;
    Ref<Panel> backdrop;
    Ref<Label> title;
    Ref<Button> closeButton;
    /// The room beneath the title, inside the margins.
    Box body;
};

/// The hidden panel of a window with no frame, such as a card pick: the whole screen, over the same backdrop.
Box FramelessWindow(Component& window);

/// For a window that opens by itself: call it after its controls are built, and arm it at each such opening.
TapGuard& AddTapGuard(const Box& panel);
} // namespace cobalt
