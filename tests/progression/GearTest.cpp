/*
 * Drives the weapon and armour windows by taps and checks the levels and copy counts that the
 * table rows hold afterwards. The fixture starts a game in the lobby and blanks the gear rows; a
 * test then stocks the rows it needs, opens a window, picks a row and taps. Windows and checks
 * share the global tables, so a result is read straight from the row. Two tests outside the
 * fixture start their own game, one for the reuse of rising enchant texts and one for the cells of
 * battle drops.
 */
#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/loot/DropItem.h"
#include "battle/loot/DropItemManager.h"
#include "core/ErrorList.h"
#include "core/tables/CollectionTables.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/HeroTexts.h"
#include "progression/MenuTaps.h"
#include "progression/gear/GearWindows.h"
#include "progression/hero/MyCharStatWindow.h"

namespace cobalt
{
namespace
{
// Level and copies are compared as one pair, so a check catches a change to either number.
struct Stock
{
    int level, copies;
};

class Gear : public testing::Test
{
protected:
    // The fixture's members are built before this runs, so the game is already in the lobby when
    // its rows are overwritten. Rows that a test does not stock stay at level 0 with no copies.
    void SetUp() override
    {
        for (WeaponTable& row : Tables().m_WPT)
            row = Blank(row);
        for (EQPTable& row : Tables().m_EQP)
            row = Blank(row);
    }

    // Works on a copy and hands it back, so columns other than these three keep their table
    // values. The maximum of 10 is the cap that the enhancing tests count on.
    template <class Row>
    static Row Blank(Row row)
    {
        row.m_CurLevel = row.m_HaveCardCnt = 0;
        row.m_iMaxLevel = 10;
        return row;
    }

    static WeaponTable& Weapon(int row) { return *Tables().m_WPT[row]; }
    static EQPTable& Armour(int row) { return *Tables().m_EQP[row]; }
    static int LastWeapon() { return Tables().m_WPT.size() - 1; }

    template <class Row>
    static void Give(Row& row, Stock stock)
    {
        row.m_CurLevel = stock.level;
        row.m_HaveCardCnt = stock.copies;
    }

    template <class Row>
    static Stock Held(const Row& row)
    {
        return {row.m_CurLevel, row.m_HaveCardCnt};
    }

    void OpenWeapons() { TapInSubMenu(game, "MainMenuWindow.ClickMyWeaponBtn"); }

    /// The list shows the highest row at the top.
    void SelectWeapon(int row) { game.Tap("WeaponListSlot.ClickBtn", LastWeapon() - row); }

    // Builds the expected text from the message table and the given arguments, so the tests do not
    // repeat its wording.
    bool Toasts(int message, auto... arguments)
    {
        return game.Shows(Format(ErrorList::GetErrorText(message), arguments...));
    }

    TestGame game = TestGame::InLobby();
};

// EXPECT_EQ needs this comparison. It sits in the same namespace as the type, so
// argument-dependent lookup finds it from inside the test library.
bool operator==(Stock a, Stock b)
{
    return a.level == b.level && a.copies == b.copies;
}

// The test library prints a failed pair through this, for example "+10 with 2".
std::ostream& operator<<(std::ostream& out, Stock stock)
{
    return out << "+" << stock.level << " with " << stock.copies;
}
} // namespace

TEST_F(Gear, EnhancingSpendsACopyALevelUpToTheMaximum)
{
    // One level below the maximum with copies to spare: the first tap spends one copy and gives 10
    // with 2. The second tap is then refused because of the level, not for want of copies.
    Give(Weapon(3), {9, 3});
    Give(Weapon(4), {2, 0});
    OpenWeapons();
    SelectWeapon(3);
    game.Tap("MyWeaponWindow.ClickLevelUpBtn");
    EXPECT_EQ(Held(Weapon(3)), (Stock{10, 2}));
    EXPECT_TRUE(game.Shows("+10 (max +10)"));

    game.Tap("MyWeaponWindow.ClickLevelUpBtn");
    EXPECT_TRUE(Toasts(HeroMsg::MaxEnhancement, 10));
    EXPECT_EQ(Held(Weapon(3)), (Stock{10, 2}));

    // The opposite refusal: there is room to rise from level 2, but no copy to spend.
    SelectWeapon(4);
    game.Tap("MyWeaponWindow.ClickLevelUpBtn");
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughToEnhance));
    EXPECT_EQ(Held(Weapon(4)), (Stock{2, 0}));
}

// A row rises by the smaller of its copies and the levels left to it. Row 0 has 3 copies and 8
// levels left, so it goes from 2 to 5; row 2 has 20 copies but 6 levels left, so it stops at 10
// and keeps 14.
TEST_F(Gear, EnhancingAllRaisesEveryRowAsFarAsItsCopiesGo)
{
    Give(Weapon(0), {2, 3});
    Give(Weapon(1), {10, 5});
    Give(Weapon(2), {4, 20});
    Give(Weapon(LastWeapon()), {0, 2});
    OpenWeapons();
    game.Tap("MyWeaponWindow.ClickLevelUpAllBtn");

    EXPECT_EQ(Held(Weapon(0)), (Stock{5, 0}));
    EXPECT_EQ(Held(Weapon(1)), (Stock{10, 5}));
    EXPECT_EQ(Held(Weapon(2)), (Stock{10, 14}));
    EXPECT_EQ(Held(Weapon(LastWeapon())), (Stock{2, 0}));
    // Rows 0, 2 and the last one rose. Row 1 was already at its maximum, so it is not counted.
    EXPECT_TRUE(Toasts(HeroMsg::WeaponsEnhanced, 3));
}

TEST_F(Gear, AMergeTurnsFourCopiesIntoOneOfTheNextGrade)
{
    // Nine copies would allow two merges, but a tap makes one: four are taken, five stay, and row
    // 1 gains one.
    Give(Weapon(0), {1, 9});
    Give(Weapon(5), {1, 3});
    Give(Weapon(LastWeapon()), {1, 8});
    OpenWeapons();
    SelectWeapon(0);
    game.Tap("MyWeaponWindow.ClickMergeBtn");
    EXPECT_EQ(Held(Weapon(0)), (Stock{1, 5}));
    EXPECT_EQ(Held(Weapon(1)), (Stock{1, 1})) << "an unowned row becomes owned and keeps the copy";
    // Row 1's single copy is shown against the four that a merge takes.
    EXPECT_TRUE(game.Shows("1/4"));

    // Three copies are one short of a merge.
    SelectWeapon(5);
    game.Tap("MyWeaponWindow.ClickMergeBtn");
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughToMerge));
    EXPECT_EQ(Held(Weapon(5)), (Stock{1, 3}));

    // The last row has no next grade: nothing is taken.
    SelectWeapon(LastWeapon());
    game.Tap("MyWeaponWindow.ClickMergeBtn");
    EXPECT_TRUE(game.ShowsMessage(HeroMsg::HighestCannotMerge));
    EXPECT_EQ(Held(Weapon(LastWeapon())), (Stock{1, 8}));
    EXPECT_EQ(Main::m_MyCharManager->m_Stat->m_VizBonusDamagePer, 0);
}

// Row 0 turns its 4 copies into one for row 1, whose 3 + 1 = 4 then become one for row 2. This
// needs the rows to be handled from the lowest up; the other way round, row 1 would be left
// holding 4. Row 4 merges twice, so 9 copies leave 1 and row 5 gains 2.
TEST_F(Gear, MergingAllCarriesArrivingCopiesUpInOnePass)
{
    Give(Weapon(0), {1, 4});
    Give(Weapon(1), {1, 3});
    Give(Weapon(4), {1, 9});
    Give(Weapon(LastWeapon()), {1, 7});
    OpenWeapons();
    game.Tap("MyWeaponWindow.ClickMergeAllBtn");

    EXPECT_EQ(Held(Weapon(0)), (Stock{1, 0}));
    EXPECT_EQ(Held(Weapon(1)), (Stock{1, 0}));
    EXPECT_EQ(Held(Weapon(2)), (Stock{1, 1}));
    EXPECT_EQ(Held(Weapon(4)), (Stock{1, 1}));
    EXPECT_EQ(Held(Weapon(5)), (Stock{1, 2}));
    EXPECT_EQ(Held(Weapon(LastWeapon())), (Stock{1, 7}));
    // The toast counts rows, not copies: rows 0, 1 and 4 merged, while 1 + 1 + 2 = 4 copies were
    // made.
    EXPECT_TRUE(Toasts(HeroMsg::WeaponsMerged, 3));
}

TEST_F(Gear, TheMainArmourShowsAtOnceAndInTheHeroWindowBeneath)
{
    Give(Armour(2), {3, 0});
    TapInSubMenu(game, "MainMenuWindow.ClickMyCharStatBtn");
    game.Tap("MainMenuWindow.ClickMyEquipBtn");
    game.Settle();
    // The hero window is still open beneath, but its main panel is hidden while the armour window
    // is up.
    EXPECT_FALSE(Main::m_MyCharStatWindow->m_MainPanel->IsActive());
    EXPECT_EQ(Main::m_MyEquipWindow->m_Shelf.m_pCur, &Armour(0)) << "with no main armour, the first row is shown";

    // This list also runs from the highest row down, so row 2 is the third cell from the end.
    game.Tap("EquipListSlot.ClickBtn", Tables().m_EQP.size() - 1 - 2);
    game.Tap("MyEquipWindow.ClickSetMainBtn");
    EXPECT_EQ(User().m_SelectedEquipIndex, 2);
    EXPECT_EQ(Main::m_MyEquipWindow->m_Shelf.m_MainBonusLabel->GetColor(), (Color{255, 255, 0}));
    // At level 3 the first tier label is lit and the second is still grey.
    EXPECT_EQ(Main::m_MyEquipWindow->m_Shelf.m_TierLabels[0]->GetColor(), (Color{255, 255, 0}));
    EXPECT_EQ(Main::m_MyEquipWindow->m_Shelf.m_TierLabels[1]->GetColor(), (Color{188, 188, 188}));

    game.Tap("MyEquipWindow.CloseWindow");
    EXPECT_TRUE(game.IsOpen("MyCharStatWindow"));
    // The window beneath has to pick up the new main armour when it is uncovered. No weapon was
    // chosen here, so that slot stays hidden.
    EXPECT_TRUE(Main::m_MyCharStatWindow->m_CurEquipSlot->GetNode().IsActive());
    EXPECT_FALSE(Main::m_MyCharStatWindow->m_CurWeaponSlot->GetNode().IsActive());
}

// The counterpart of the armour test: the weapon window is opened straight from the menu, so
// closing it must not bring up a hero window that was not there before.
TEST_F(Gear, ClosingTheWeaponWindowLeavesAClosedHeroWindowClosed)
{
    OpenWeapons();
    game.Tap("MyWeaponWindow.CloseWindow");
    game.Settle();
    EXPECT_FALSE(game.IsOpen("MyCharStatWindow"));
    EXPECT_FALSE(game.IsOpen("MyWeaponWindow"));
}
} // namespace cobalt

namespace cobalt
{
TEST(EnchantTexts, RiseFadeAndAreUsedAgain)
{
    TestGame game = TestGame::InLobby();
    EnchantUpValueTextManager& texts = *Main::m_EnchantUpValueTextManager;
    texts.AddText("+3");
    game.Wait(2.1f);
    ASSERT_EQ(texts.m_TextList.size(), 1);
    // The reference is to the text object and not to the list's element, so it stays usable when
    // the list grows below.
    const EnchantUpValueText& text = *texts.m_TextList[0];
    EXPECT_NEAR(text.GetNode().Position().y, 66, 0.5f);
    EXPECT_TRUE(game.Shows("+3"));
    texts.AddText("+4");
    EXPECT_EQ(texts.m_TextList.size(), 2) << "a text still showing is not taken";

    // The first text is now 3.7 seconds old and finished, while "+4" is 1.6 seconds old. "+5"
    // therefore takes over the first text, and the list stays at two.
    game.Wait(1.6f);
    EXPECT_FALSE(text.m_Enable);
    EXPECT_FALSE(game.Shows("+3"));
    texts.AddText("+5");
    EXPECT_EQ(texts.m_TextList.size(), 2);
}
} // namespace cobalt

namespace cobalt
{
TEST(GearLoot, AWeaponArmourOrMaterialDropShowsItsOwnCell)
{
    TestGame game = TestGame::InBattle();
    DropItemManager& drops = *Main::m_DropItemManager;
    // The number after the kind is a row index into that kind's own table, which is why the names
    // below are looked up in three different tables.
    drops.CreateDropItem(DropItemType::VizWeapon, 2, {0, 0});
    drops.CreateDropItem(DropItemType::VizArmor, 3, {40, 0});
    drops.CreateDropItem(DropItemType::MIT, 1, {80, 0});
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows(Tables().m_WPT[2]->m_Name.Current()));
    EXPECT_TRUE(game.Shows(Tables().m_EQP[3]->m_Name.Current()));
    EXPECT_TRUE(game.Shows(Tables().m_MIT[1]->m_ItemName.Current()));
}
} // namespace cobalt
