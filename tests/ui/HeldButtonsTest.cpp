/*
 * Holds each button of a table while the player lacks what it costs, and checks that the refusal
 * shows once, not once per repeat or again on release. Each case starts a fresh game and brings
 * its own way to open the window and its own expected text.
 */
#include "core/ErrorList.h"
#include "core/Msg.h"
#include "core/tables/CollectionTables.h"
#include "game/TestGame.h"
#include "progression/HeroTexts.h"
#include "progression/MenuTaps.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/MyCharWindow.h"
#include "progression/learning/TowerWindows.h"

namespace cobalt
{
namespace
{
struct HeldCase
{
    const char* control;
    int index;
    /// Opens the button's window with too little for even one more.
    std::function<void(TestGame&)> open;
    // A function and not a string, because the table is built before any game exists and the text
    // has to be looked up while one runs.
    std::function<std::string()> refusal;
};

std::string Message(int id)
{
    return ErrorList::GetErrorText(id);
}

const HeldCase kHeldButtons[] = {
    {"TowerListSlot.ClickRangeLvUp", 1, [](TestGame&) { Main::m_TowerWindow->OpenWindow(); },
     [] { return Message(Msg::NotEnoughJewels); }},
    {"MyCharWindow.ClickLevelUpBtn", 0,
     [](TestGame& game) {
         CHTTable& character = *Tables().Find_CHT_Table(6);
         character.m_CurLevel = 1;
         // Enough cards, so that the missing gold is what refuses the level-up.
         character.m_HaveCardCnt = 10;
         User().m_Gold->SetValue(0);
         game.Tap("MainMenuWindow.ClickMyCharBtn");
         Main::m_MyCharWindow->ClickCharSlot(*character.m_pCharWindowCharListSlot);
     },
     [] { return Message(Msg::NotEnoughGold); }},
    {"MakingWindow.ClickMakingBtn", 0,
     [](TestGame& game) {
         for (MITTable& material : Tables().m_MIT)
             material.m_HaveCnt = 0;
         TapInSubMenu(game, "MainMenuWindow.ClickMakingBtn");
     },
     [] { return Message(HeroMsg::NotEnoughMaterials); }},
    {"StageWindow.ClickGetStageReward", 0, [](TestGame& game) { game.Tap("StageWindow.m_RewardsToggle"); },
     [] { return Message(Msg::FloorNotClearedYet); }},
    {"StageWindow.ClickGetKillReward", 0, [](TestGame& game) { game.Tap("StageWindow.m_RewardsToggle"); },
     [] { return Message(Msg::NotEnoughKills); }},
};
} // namespace

TEST(HeldButtons, AHoldThatIsRefusedToastsOnceAndItsReleaseIsNoSecondTry)
{
    for (const HeldCase& held : kHeldButtons)
    {
        SCOPED_TRACE(held.control);
        TestGame game = TestGame::InLobby({.jewels = 0});
        held.open(game);
        game.Settle();
        // Long enough for repeats to fall due, the first after half a second.
        game.Hold(held.control, 1.5f, held.index);
        game.Wait(0.2f);
        EXPECT_EQ(std::ranges::count(ScreenReader::VisibleLabels().texts, held.refusal()), 1);

        // A tap of its own is a try of its own.
        game.Wait(5);
        game.Tap(held.control, held.index);
        EXPECT_EQ(std::ranges::count(ScreenReader::VisibleLabels().texts, held.refusal()), 1);
    }
}
} // namespace cobalt
