#pragma once

// The steps that the windows of the ranked modes share.

#include "modes/rankings/RankingBoard.h"
#include "ui/framework/PlainWindow.h"

namespace cobalt
{
/// Shows the window with what its board last knew, and asks for the list anew.
template <class Window>
void OpenRanking(Window& window)
{
    window.m_Board.Redraw();
    OpenPlainly(window);
    window.m_Board.Fetch();
}
} // namespace cobalt
