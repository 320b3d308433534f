#pragma once

#include "game/TestGame.h"

namespace cobalt
{
/// Raises the main menu's sub-panel and taps one of its buttons, as a player opens a growth window.
inline void TapInSubMenu(TestGame& game, const std::string& button)
{
    game.Tap("MainMenuWindow.ClickSubMenuBtn");
    game.Settle();
    game.Tap(button);
    game.Settle();
}
} // namespace cobalt
