/*
 * Plays the tower window and the turret shop in a test game and reads the outcome from labels,
 * user data and the jewel count. The tests write levels and jewels straight into the user data
 * first and open or refresh a window afterwards, so its texts come from those values. Buttons are
 * pressed by name through the game, or by calling the handler directly.
 */
#include "battle/base/MainTurretManager.h"
#include "battle/stage/StageManager.h"
#include "core/Msg.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/learning/LearnLevel.h"
#include "progression/learning/TowerWindows.h"

namespace cobalt
{
namespace
{
// Members are built in the order of their declaration. The two references point into the running
// game, so game has to come first.
class Towers : public testing::Test
{
protected:
    // The levels lie flat, five entries to a tower, so the speed of tower 1 is at 1 * 5 + kSpeed.
    // Returning a reference lets a test write a level as well as read it.
    static int& Level(int tower, TowerListSlot::Stat stat) { return User().m_TowerLevel.at(size_t(tower * 5 + stat)); }

    TestGame game = TestGame::InLobby();
    TowerWindow& window = *Main::m_TowerWindow;
    TowerListSlot& second = *window.m_TowerListSlot.at(1);
};
} // namespace

TEST_F(Towers, ANewTowerShowsItsFirstValues)
{
    window.OpenWindow();
    EXPECT_EQ(second.m_ATKLabel->Text(), "Attack 10%");
    EXPECT_EQ(second.m_ASLabel->Text(), "Fires every 1s");
    EXPECT_EQ(second.m_RangeLabel->Text(), "Range 200");
    EXPECT_EQ(second.m_ASLvLabel->Text(), "Lv.0/90");

    Level(1, TowerListSlot::kSpeed) = 3;
    window.UpdateWindow();
    EXPECT_EQ(second.m_ASLabel->Text(), "Fires every 0.97s");
}

TEST_F(Towers, EachStatStopsAtItsOwnTop)
{
    User().m_Jewel->SetValue(100000);
    // Attack is already at its top, while speed and range are one below theirs: the first press of
    // each raises it and the second must do nothing.
    Level(1, TowerListSlot::kAttack) = 100;
    Level(1, TowerListSlot::kSpeed) = 89;
    Level(1, TowerListSlot::kRange) = 39;
    window.OpenWindow();
    game.Tap("TowerListSlot.ClickATKLvUp", 1);
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::AtMaxLevel));
    for (int press = 0; press < 2; ++press)
    {
        game.Tap("TowerListSlot.ClickASLvUp", 1);
        game.Tap("TowerListSlot.ClickRangeLvUp", 1);
    }
    EXPECT_EQ(Level(1, TowerListSlot::kAttack), 100);
    EXPECT_EQ(Level(1, TowerListSlot::kSpeed), 90);
    EXPECT_EQ(Level(1, TowerListSlot::kRange), 40);
    // Two raises at 10,000 jewels each were paid for, and the refused presses cost nothing.
    EXPECT_EQ(game.Jewels(), 80000);
    EXPECT_EQ(Level(0, TowerListSlot::kAttack), 0);
}

TEST_F(Towers, AHeldButtonRaisesUntilTheJewelsRunOutAndThenStops)
{
    User().m_Jewel->SetValue(35000);
    window.OpenWindow();
    // No release follows this direct call, so the hold can end only by itself: 35,000 jewels pay
    // for three raises of 10,000, and the fourth is out of reach.
    second.PressRangeLvUp();
    game.Wait(0.45f);
    EXPECT_EQ(Level(1, TowerListSlot::kRange), 0);
    game.Wait(2);
    EXPECT_EQ(Level(1, TowerListSlot::kRange), 3);
    EXPECT_FALSE(second.m_AutoLevelUp[TowerListSlot::kRange].IsHeld());

    // The same by the finger, whose release is a tap as well.
    User().m_Jewel->SetValue(35000);
    game.Hold("TowerListSlot.ClickRangeLvUp", 2.5f, 1);
    EXPECT_EQ(Level(1, TowerListSlot::kRange), 6);
    EXPECT_EQ(game.Jewels(), 5000);
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughJewels));
    EXPECT_FALSE(second.m_AutoLevelUp[TowerListSlot::kRange].IsHeld());
}

TEST_F(Towers, TheLastTurretLevelIsBoughtOnceAndOutlastsARestart)
{
    User().m_TurretLevel = 299;
    User().m_Jewel->SetValue(1e7);
    Tables().m_TUR[299]->m_AddATKPer = 100;
    TurretTable& last = *Tables().m_TUR[300];
    last.m_AddATKPer = 150;
    last.m_iNeedPrice = 12345;
    const double attack = Main::m_StageManager->GetBaseATK();

    game.Tap("MainMenuWindow.ClickSubMenuBtn");
    game.Tap("MainMenuWindow.ClickTurretShopBtn");
    ASSERT_TRUE(Main::m_TurretWindow->m_isVisible);
    EXPECT_EQ(Main::m_TurretWindow->m_PriceLabel->Text(), "12,345");
    game.Tap("TurretWindow.ClickUpgradeBtn");
    EXPECT_EQ(User().m_TurretLevel, 300);
    EXPECT_EQ(game.Jewels(), 1e7 - 12345);
    EXPECT_FALSE(Main::m_TurretWindow->m_isVisible);
    EXPECT_EQ(Main::m_MainTurretManager->m_pTUR, &last);
    // A bonus of 100 percent doubles the attack and one of 150 percent makes it 2.5 times as
    // large, hence the ratio 1.25.
    EXPECT_NEAR(Main::m_StageManager->GetBaseATK() / attack, 2.5 / 2, 1e-9);

    // The window is closed and has no button to tap, so the handler is called directly to show
    // that level 300 is not exceeded.
    Main::m_TurretWindow->ClickUpgradeBtn();
    game.Tap("MainMenuWindow.ClickTurretShopBtn");
    EXPECT_TRUE(game.ShowsMessage(Msg::AlreadyMaxLevel));
    EXPECT_FALSE(Main::m_TurretWindow->m_isVisible);
    EXPECT_EQ(User().m_TurretLevel, 300);

    User().SaveUserData();
    game.Settle();
    game.Restart();
    game.LogIn();
    EXPECT_EQ(User().m_TurretLevel, 300);
}
} // namespace cobalt
