/*
 * Walks through the hero's windows by taps in one language after another and checks that the
 * labels fit at each stop. A new game is started for every language, because the language is given
 * as a start option. High levels and two-digit copy counts are set before the first window opens,
 * so the cells are filled from them.
 */
#include "core/tables/CollectionTables.h"
#include "game/TestGame.h"
#include "progression/MenuTaps.h"

namespace cobalt
{
// Every window of the hero's own, in every language, with its longest texts showing.
TEST(HeroLabels, FitInEveryLanguage)
{
    for (const SystemLanguage language : kAllLanguages)
    {
        TestGame game = TestGame::InLobby({.language = language});
        for (WeaponTable& row : Tables().m_WPT)
            row.m_CurLevel = 10, row.m_HaveCardCnt = 99;
        for (EQPTable& row : Tables().m_EQP)
            row.m_CurLevel = 10, row.m_HaveCardCnt = 99;
        // Index 11 is the twelfth row, so both tables need at least that many.
        User().m_SelectedWeaponIndex = 11;
        User().m_SelectedEquipIndex = 11;

        const auto open = [&game](const char* button) {
            TapInSubMenu(game, button);
            game.ExpectLabelsFit();
        };
        open("MainMenuWindow.ClickMyCharStatBtn");
        // The hero window is already open and offers this button itself, so the sub-menu is not
        // raised again.
        game.Tap("MainMenuWindow.ClickMyWeaponBtn");
        game.Settle();
        game.ExpectLabelsFit();
        game.Tap("MyWeaponWindow.ClickLevelUpAllBtn");
        game.Tap("MyWeaponWindow.CloseWindow");
        game.Tap("MainMenuWindow.ClickMyEquipBtn");
        game.Settle();
        game.Tap("MyEquipWindow.ClickMergeAllBtn");
        // Until the toasts before it have made room.
        game.Settle();
        game.ExpectLabelsFit();
        game.Tap("MyEquipWindow.CloseWindow");
        game.Tap("MyCharStatWindow.CloseWindow");
        game.Settle();

        open("MainMenuWindow.ClickStatBtn");
        game.Tap("StatWindow.NextSTLBtn");
        game.Settle();
        game.ExpectLabelsFit();
        game.Tap("StatWindow.CloseWindow");
        game.Settle();
        open("MainMenuWindow.ClickRelicBtn");
        game.Tap("RelicListWindow.CloseWindow");
        game.Settle();
        open("MainMenuWindow.ClickMakingBtn");
        game.Tap("MakingWindow.ClickMakingBtn");
        // Measured without settling first, so the labels are checked as they stand right after the
        // tap.
        game.ExpectLabelsFit();
    }
}
} // namespace cobalt
