#pragma once

// Taps that the tests of the ranked modes share.

#include "battle/stage/StageManager.h"
#include "game/TestGame.h"

namespace cobalt
{
/// One character, strong or weak, or none at all, in the deck and in the roster.
inline void FieldOwnSide(int level)
{
    constexpr int kCharacter = 6;
    User().m_CharDeckList.fill(-1);
    User().m_CharDeckList.at(User().m_SelectedCharDeckIndex * 10) = level > 0 ? kCharacter : -1;
    for (CHTTable& character : Tables().m_CHT)
        character.m_CurLevel = 0;
    Tables().Find_CHT_Table(kCharacter)->m_CurLevel = level;
}

inline constexpr int kStrong = 300;
inline constexpr int kWeak = 1;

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
