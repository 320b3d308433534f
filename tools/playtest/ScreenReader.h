#pragma once

#include "engine/widgets/Control.h"

#include <string>
#include <vector>

/// What a player could see and reach in the current scene.
namespace cobalt::ScreenReader
{
/// The names that a tap would reach now, one entry per control, counting those that a scroll would bring into view.
std::vector<std::string> Controls();

/// Scrolls the Nth reachable control of that name into view, and returns a point at which a tap reaches it.
/// Throws, saying why, when there is none.
Vec2 Aim(const std::string& name, int index);

struct Labels
{
    std::vector<std::string> texts;
    /// Those that do not fit their box.
    std::vector<std::string> overflowing;
    /// Pairs of texts of one window, or of what is outside every window, that are drawn over each other.
    std::vector<std::pair<std::string, std::string>> overlapping;
};

/// The texts that are drawn, also beneath a window, without their mark-up.
Labels VisibleLabels();

/// The class names of the open windows.
std::vector<std::string> Windows();
} // namespace cobalt::ScreenReader
