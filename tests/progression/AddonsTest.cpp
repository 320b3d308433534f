/*
 * Equips addons through the setting window and checks that copies are neither lost nor made. A
 * copy is either in stock, counted by m_HaveCnt in its table row, or in a slot of m_AddonList,
 * which holds the row index or -1 when empty. The usual path is to open the window, pick a list
 * cell and press a slot, which acts on the row last picked. Closing the window turns the equipped
 * rows into bonuses for the battle, and saved data brings both back after a restart.
 */
#include "battle/stage/StageManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/AddonSettingWindow.h"

#include <numeric>

namespace cobalt
{
namespace
{
class Addons : public testing::Test
{
protected:
    // A reference into the live table, so that a test can set the stock as well as read it.
    static AddonTable& Row(int row) { return *Tables().m_ADO[row]; }

    /// Every copy, in stock or equipped.
    static int Copies(int row) { return Row(row).m_HaveCnt + int(std::ranges::count(User().m_AddonList, row)); }

    /// The list cells are in table order, and the first rows are all listed.
    void Pick(int row) { game.Tap("AddonListSlot.ClickBtn", row); }

    // Declared before window, since members are built in this order and Main::m_AddonSettingWindow
    // is there once the game runs. After a restart, go through Main:: again instead of this
    // reference.
    TestGame game = TestGame::InLobby();
    AddonSettingWindow& window = *Main::m_AddonSettingWindow;
};
} // namespace

TEST_F(Addons, EquippingSwapsAndRemovingReturnsTheCopyInAnyOrder)
{
    Row(2).m_HaveCnt = 1;
    Row(3).m_HaveCnt = 2;
    window.OpenWindow();
    Pick(2);
    game.Tap("AddonSettingWindow.ClickAddonSetting0");
    EXPECT_EQ(User().m_AddonList[0], 2);
    EXPECT_EQ(Row(2).m_HaveCnt, 0);
    EXPECT_EQ(Row(2).m_pAddonWindowAddonListSlot->m_CntLabel->Text(), "0");

    // With no copy left the cell is locked, and the selection stays on the last one picked.
    window.ClickAddonSetting1();
    EXPECT_EQ(User().m_AddonList[1], -1);

    // Slot 0 gives row 2 back (stock 0 to 1) and takes one of row 3 (2 to 1); slot 1 then takes
    // the last one (1 to 0).
    Pick(3);
    game.Tap("AddonSettingWindow.ClickAddonSetting0");
    game.Tap("AddonSettingWindow.ClickAddonSetting1");
    EXPECT_EQ(User().m_AddonList[0], 3);
    EXPECT_EQ(User().m_AddonList[1], 3);
    EXPECT_EQ(Row(2).m_HaveCnt, 1);
    EXPECT_EQ(Row(3).m_HaveCnt, 0);

    game.Tap("AddonSettingWindow.ClickOutSetting0");
    // Emptying slot 0 a second time, or slot 7 that was never filled, must add nothing: the stock
    // of row 3 goes from 0 to 1 once.
    window.ClickAddonOutBtn(0);
    window.ClickAddonOutBtn(7);
    EXPECT_EQ(User().m_AddonList[0], -1);
    EXPECT_EQ(Row(3).m_HaveCnt, 1);
    EXPECT_EQ(Copies(2), 1);
    EXPECT_EQ(Copies(3), 2);
}

TEST_F(Addons, TheFirstCellIsPickedEvenWithoutCopiesAndThenEquipsNothing)
{
    window.OpenWindow();
    EXPECT_EQ(window.m_pCurADO, &Row(0));
    EXPECT_TRUE(Row(0).m_pAddonWindowAddonListSlot->m_LockObj->IsActive());
    window.ClickAddonSetting0();
    EXPECT_EQ(User().m_AddonList[0], -1);

    // A locked cell cannot be picked.
    Row(0).m_HaveCnt = 1;
    Pick(4);
    EXPECT_EQ(window.m_pCurADO, &Row(0));
}

// Slots up to 4 need no floor, and each later one needs 500 more: slot 5 needs 500, slot 6 needs
// 1000 and slot 14 needs 10 * 500 = 5000. The cases stand on both sides of each limit.
TEST_F(Addons, SlotsOpenWithTheHighestFloorCleared)
{
    struct Case
    {
        int slot, floor;
        bool opens;
    };
    const Case cases[] = {{4, 0, true},    {5, 499, false},   {5, 500, true},  {6, 999, false},
                          {6, 1000, true}, {14, 4999, false}, {14, 5000, true}};
    Row(2).m_HaveCnt = 10;
    window.OpenWindow();
    Pick(2);
    for (const auto& [slot, floor, opens] : cases)
    {
        User().m_MaxClearStageIndex = floor;
        // Emptied by hand, so the copy does not go back to stock. Ten copies are plenty for the
        // four cases that equip one.
        User().m_AddonList[size_t(slot)] = -1;
        window.ClickAddonSettingBtn(slot, AddonSettingWindow::UnlockFloor(slot));
        EXPECT_EQ(User().m_AddonList[size_t(slot)], opens ? 2 : -1) << slot << " at " << floor;
    }
}

TEST_F(Addons, ClosingTheWindowGivesTheBattleTheBonuses)
{
    // Read before anything is equipped, so that the checks at the end can compare by ratio.
    const double unitAttack = Main::m_StageManager->GetUnitATK(3);
    const float battleView = Main::m_StageManager->m_BattleCamera->Size();
    const double baseHP = Main::m_StageManager->GetBaseHP();
    // Assigning a whole row also resets the members not named here, such as its link to the list
    // cell, so this comes before the window is opened.
    Row(2) = {.m_Index = 2, .m_isUse = 1, .m_UnitType = 3, .m_StatType = 0, .m_BuffValue = 5, .m_HaveCnt = 2};
    Row(3) = {.m_Index = 3, .m_isUse = 1, .m_UnitType = 3, .m_StatType = 2, .m_BuffValue = 7, .m_HaveCnt = 1};
    Row(4) = {.m_Index = 4, .m_isUse = 1, .m_UnitType = 6, .m_StatType = 1, .m_BuffValue = 20, .m_HaveCnt = 1};
    window.OpenWindow();
    for (const auto& [row, slot] : {std::pair{2, 0}, {2, 1}, {3, 2}, {4, 3}})
    {
        Pick(row);
        window.ClickAddonSettingBtn(slot, 0);
    }
    // Equipping alone changes no bonus; the sums are made on closing.
    EXPECT_EQ(window.m_ATKBufPercent[3], 0);
    EXPECT_EQ(Main::m_StageManager->m_BattleCamera->Size(), 1.5f);

    game.Tap("AddonSettingWindow.CloseWindow");
    EXPECT_EQ(Main::m_StageManager->m_BattleCamera->Size(), battleView);
    // Two copies of 5 per cent add up to 10. Row 3 gives 2 more units although its value is 7, and
    // the 20 per cent for type 6 raises the base's health.
    EXPECT_EQ(window.m_ATKBufPercent[3], 10);
    EXPECT_EQ(window.m_AddMaxUnitCnt[3], 2);
    EXPECT_EQ(window.m_HPBuffPercent[6], 20);
    EXPECT_NEAR(Main::m_StageManager->GetUnitATK(3) / unitAttack, 1.1, 1e-9);
    EXPECT_NEAR(Main::m_StageManager->GetBaseHP() / baseHP, 1.2, 1e-9);
}

TEST_F(Addons, TheEquippedOnesAndTheStockOutlastARestart)
{
    Row(2).m_HaveCnt = 3;
    window.OpenWindow();
    Pick(2);
    game.Tap("AddonSettingWindow.ClickAddonSetting3");
    game.Tap("AddonSettingWindow.CloseWindow");
    User().SaveUserData();
    game.Settle();

    game.Restart();
    game.LogIn();
    EXPECT_EQ(User().m_AddonList[3], 2);
    EXPECT_EQ(Row(2).m_HaveCnt, 2);
    // The bonus is back after login without the window being opened or closed in the new run.
    EXPECT_EQ(Main::m_AddonSettingWindow->m_ATKBufPercent[Row(2).m_UnitType], Row(2).m_BuffValue);
}
} // namespace cobalt
