#include "game/TestGame.h"

#include <set>

namespace cobalt
{
namespace
{
/// Closes what is open over the lobby: with its close button where it has one, else with the back key.
void ReturnToTheLobby(TestGame& game, size_t lobbyWindows)
{
    for (int tries = 0; tries < 8 && ScreenReader::Windows().size() > lobbyWindows; ++tries)
    {
        const std::vector<std::string> controls = ScreenReader::Controls();
        const auto close = std::ranges::find_if(controls, [](const std::string& control) {
            return control.ends_with(".CloseWindow") || control.ends_with(".ClickClose") ||
                   control == "MessageBoxManager.ClickNo";
        });
        if (close != controls.end())
            game.Tap(*close);
        else
            game.Back();
        game.Settle();
    }
}

/// Taps every button of the main menu and of its two sub-panels, one at a time from the lobby, and checks that what
/// opens fits its texts. Back presses and close buttons lead back to the lobby between taps.
void OpenEveryMenuWindow(TestGame& game)
{
    const size_t lobby = ScreenReader::Windows().size();
    std::set<std::string> tapped{"MainMenuWindow.ClickSubBattleBtn", "MainMenuWindow.ClickSubMenuBtn"};
    for (const char* panel : {"", "MainMenuWindow.ClickSubBattleBtn", "MainMenuWindow.ClickSubMenuBtn"})
    {
        if (*panel)
            game.Tap(panel);
        game.Settle();
        std::vector<std::string> buttons;
        for (const std::string& control : ScreenReader::Controls())
        {
            if (control.starts_with("MainMenuWindow.") && control != panel && !tapped.contains(control))
                buttons.push_back(control);
        }
        for (const std::string& button : buttons)
        {
            SCOPED_TRACE(button);
            tapped.insert(button);
            if (*panel && game.CanTap(panel) && !game.CanTap(button))
                game.Tap(panel);
            if (!game.CanTap(button))
                continue;
            game.Tap(button);
            game.Settle();
            game.ExpectLabelsFit();
            ReturnToTheLobby(game, lobby);
        }
    }
    EXPECT_GT(tapped.size(), 40u);
}
} // namespace

TEST(EveryWindow, OpenedFromTheMenuFitsItsTextsInEveryLanguage)
{
    for (SystemLanguage language : kAllLanguages)
    {
        TestGame game = TestGame::InLobby({.jewels = 100000, .language = language});
        OpenEveryMenuWindow(game);
    }
}
} // namespace cobalt
