/*
 * Checks the hero window's rules: what an add level costs and where it stops, how relics add to
 * attack, when a skin unlocks and which floor the hint names. Each test writes the numbers it
 * needs into the user data, the level table or the current floor's row, then opens the window and
 * taps. The caps and prices are set by the tests, while the unlock floors of the skins are taken
 * from the table and asserted first.
 */
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/ValueController.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/HeroTexts.h"
#include "progression/MenuTaps.h"
#include "progression/hero/MyCharStatWindow.h"

namespace cobalt
{
namespace
{
class HeroWindow : public testing::Test
{
protected:
    void Open() { TapInSubMenu(game, "MainMenuWindow.ClickMyCharStatBtn"); }

    // Returns a reference, so a test can set the level through it as well as read it.
    static int& AttackLevel() { return User().m_CurVizAddLv[MyCharStatWindow::kAttack]; }
    static double Gold() { return User().m_Gold->m_Value; }
    // The row of the floor being played. Its m_MyLevel is the cap on add levels, so changing it
    // moves the cap even while the window is open.
    static StageTable& Floor() { return *Main::m_StageManager->m_pSST; }

    TestGame game = TestGame::InLobby();
};
} // namespace

// The price comes from the row of the current level: at level 3 it is 10 * 50 = 500, so 10000
// becomes 9500. A level equal to the cap is refused, and it takes the cap of 5 to let level 3 rise
// to 4.
TEST_F(HeroWindow, AnAddLevelStopsAtTheFloorsCapAndCostsTenTimesItsLevelUpGold)
{
    Tables().Find_LVT_Table(3)->m_LevelUpGold = 50;
    User().m_Gold->SetValue(10000);
    AttackLevel() = 3;
    Floor().m_MyLevel = 3;
    Open();
    game.Tap("MyCharStatWindow.ClickATKAddLvBtn");
    EXPECT_TRUE(game.ShowsMessage(HeroMsg::AddLevelCapped));
    EXPECT_EQ(AttackLevel(), 3);
    EXPECT_EQ(Gold(), 10000);

    Floor().m_MyLevel = 5;
    game.Tap("MyCharStatWindow.ClickATKAddLvBtn");
    EXPECT_EQ(AttackLevel(), 4);
    EXPECT_EQ(Gold(), 9500);
    EXPECT_TRUE(game.Shows("Lv.4 / Lv.5"));
}

TEST_F(HeroWindow, WithTooLittleGoldThePriceStillShowsAndNothingIsSpent)
{
    Tables().Find_LVT_Table(1)->m_LevelUpGold = 50;
    // One short of the price, 10 * 50 = 500.
    User().m_Gold->SetValue(499);
    User().m_CurVizAddLv[MyCharStatWindow::kDefence] = 1;
    Floor().m_MyLevel = 10;
    Open();
    // The HP button works on the kDefence entry, which is why that entry is set and checked.
    game.Tap("MyCharStatWindow.ClickHPAddLvBtn");
    EXPECT_TRUE(game.ShowsMessage(HeroMsg::NotEnoughDollars));
    EXPECT_EQ(Main::m_MyCharStatWindow->m_HPLvJewelLabel->Text(), "500");
    EXPECT_EQ(User().m_CurVizAddLv[MyCharStatWindow::kDefence], 1);
    EXPECT_EQ(Gold(), 499);
}

TEST_F(HeroWindow, TheLevelTablesLastRowIsACapToo)
{
    const int last = Tables().LastLevel();
    User().m_Gold->SetValue(1e300);
    AttackLevel() = last;
    // The floor's cap is put above the end of the level table, so the missing next row is what
    // stops the level. The huge sum rules out a refusal for want of gold.
    Floor().m_MyLevel = last + 5;
    Open();
    game.Tap("MyCharStatWindow.ClickATKAddLvBtn");
    EXPECT_TRUE(game.ShowsMessage(HeroMsg::AddLevelCapped));
    EXPECT_EQ(AttackLevel(), last);
    EXPECT_EQ(Gold(), 1e300);
}

// Two relics give 2 * 10% = 20%, which is 200 of the 1000 attack at level 2 and makes 1200 in
// total.
TEST_F(HeroWindow, HeldRelicsAddTenPercentEachToTheAttackRow)
{
    AttackLevel() = 2;
    Tables().Find_LVT_Table(2)->m_ATK = 1000;
    Tables().Find_RLT_Table(3)->m_HaveCnt = 2;
    Open();
    EXPECT_TRUE(game.Shows("Relics: 200 (20%)"));
    EXPECT_TRUE(game.Shows("Total attack: 1200"));
}

TEST_F(HeroWindow, ASkinUnlocksOnTheFloorItNames)
{
    User().m_MaxClearStageIndex = 5;
    // The taps below rely on these floors: with 5 cleared, skin 1 is just reached and skin 2 is
    // not. A change in the table then fails here and not in a later check.
    ASSERT_EQ(Tables().Find_KST_Table(1)->m_UnLockFloor, 5);
    ASSERT_EQ(Tables().Find_KST_Table(2)->m_UnLockFloor, 10);
    Open();
    game.Tap("VizSkinListSlot.ClickBtn", 1);
    EXPECT_EQ(User().m_SelectedCharIndex, 1);
    game.Tap("VizSkinListSlot.ClickBtn", 2);
    EXPECT_EQ(User().m_SelectedCharIndex, 1);
    EXPECT_TRUE(Tables().Find_KST_Table(1)->pSkinWindowListSlot->m_SelectFrameObj->IsActive());
    EXPECT_TRUE(Tables().Find_KST_Table(2)->pSkinWindowListSlot->m_LockObj->IsActive());
}

TEST_F(HeroWindow, TheHintNamesTheNextFloorThatRaisesTheCap)
{
    // The table's own flags are cleared first, so the floors marked below are the sole candidates.
    // With none marked, the answer is 100000.
    for (StageTable& floor : Tables().m_SST)
        floor.m_DefaultMyLevelUpStage = false;
    User().m_CurStageIndex = 7;
    EXPECT_EQ(MyCharStatWindow::NextCapFloor(), 100000);
    // Row 12 is floor 13, as floors count from one. Row 4 is marked too but lies behind the
    // current index of 7, so it must be passed over.
    Tables().m_SST[12]->m_DefaultMyLevelUpStage = true;
    Tables().m_SST[4]->m_DefaultMyLevelUpStage = true;
    EXPECT_EQ(MyCharStatWindow::NextCapFloor(), 13);
    Open();
    EXPECT_TRUE(game.Shows(Format(ErrorList::GetErrorText(HeroMsg::CapRisesAtFloor), 13)));
}
} // namespace cobalt
