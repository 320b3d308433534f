#include "game/TestGame.h"

#include <set>

namespace cobalt
{
namespace
{
constexpr std::array kPanels{"MainMenuWindow.ClickSubBattleBtn", "MainMenuWindow.ClickSubMenuBtn"};

/// Closes what is open over the lobby: a box with its button, a window with its close or cancel button where it has
/// one, else with the back key.
void ReturnToTheLobby(TestGame& game, size_t lobbyWindows)
{
    for (int tries = 0; tries < 8; ++tries)
    {
        const std::vector<std::string> controls = ScreenReader::Controls();
        const bool boxIsUp = std::ranges::any_of(
            controls, [](const std::string& control) { return control.starts_with("MessageBoxManager."); });
        if (!boxIsUp && ScreenReader::Windows().size() <= lobbyWindows)
            return;
        const auto close = std::ranges::find_if(controls, [](const std::string& control) {
            return control.ends_with(".CloseWindow") || control.ends_with(".ClickClose") ||
                   control.ends_with(".ClickCancel") || control.starts_with("MessageBoxManager.");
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
    std::set<std::string> tapped(kPanels.begin(), kPanels.end());
    for (const char* panel : {"", kPanels[0], kPanels[1]})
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
            if (*panel && game.CanTap(panel) && !game.CanTap(button))
            {
                game.Tap(panel);
                game.Settle();
            }
            if (!game.CanTap(button))
                continue;
            tapped.insert(button);
            game.Tap(button);
            game.Settle();
            game.ExpectLabelsFit();
            ReturnToTheLobby(game, lobby);
        }
    }
    EXPECT_GE(tapped.size() - kPanels.size(), 40u); // The windows that opened.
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
