#pragma once

// Taps that the tests of the ranked modes share.

#include "battle/stage/StageManager.h"
#include "game/TestGame.h"

namespace cobalt
{
/// Opens a mode from the menu's battle panel.
inline void OpenFromBattlePanel(TestGame& game, const std::string& button)
{
    game.Tap("MainMenuWindow.ClickSubBattleBtn");
    game.Settle();
    game.Tap("MainMenuWindow." + button);
    game.Settle();
}

/// By the menu's tower button, to a floor under way.
inline bool GoesBackToTheTower(TestGame& game)
{
    OpenFromBattlePanel(game, "ClickNormalDungeonBtn");
    const StageManager& stage = *Main::m_StageManager;
    return game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 10);
}
} // namespace cobalt
