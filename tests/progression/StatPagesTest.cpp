/*
 * Checks the stat pages: the price and limit of a level, the value shown for it, and the rule for
 * turning to the next page. The fixture clears the levels on every page, sets one price for them
 * all and fills the purse; the tests then tap the upgrade and page buttons. Levels on a page add
 * up to its mastery count, and that sum decides whether the next page opens.
 */
#include "core/Msg.h"
#include "core/ValueController.h"
#include "core/tables/CollectionTables.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/HeroTexts.h"
#include "progression/MenuTaps.h"
#include "progression/stats/StatWindow.h"

namespace cobalt
{
namespace
{
class StatPages : public testing::Test
{
protected:
    void SetUp() override
    {
        for (StatListTable& page : Tables().m_SLT)
        {
            page.m_LevelUpPrice = 100;
            page.m_CurLevel = {};
        }
        User().m_Gold->SetValue(1000);
    }

    void Open() { TapInSubMenu(game, "MainMenuWindow.ClickStatBtn"); }

    static StatListTable& Page(int index) { return *Tables().m_SLT[index]; }
    static double Gold() { return User().m_Gold->m_Value; }
    TestGame game = TestGame::InLobby();
    // Declared after the game, because it is bound to a window that exists once the game has
    // started.
    StatWindow& window = *Main::m_StatWindow;
};
} // namespace

TEST_F(StatPages, EveryLevelCostsThePagesPriceUpToThirty)
{
    // One level below the limit: the first tap is paid for and reaches 30, and the second is
    // refused with the gold untouched.
    Page(0).m_CurLevel[0] = 29;
    Open();
    game.Tap("StatSlot.ClickUpgradeBtn", 0);
    EXPECT_EQ(Page(0).m_CurLevel[0], 30);
    EXPECT_EQ(Gold(), 900);
    game.Tap("StatSlot.ClickUpgradeBtn", 0);
    EXPECT_TRUE(game.ShowsMessage(HeroMsg::StatAtMax));
    EXPECT_EQ(Gold(), 900);

    game.Tap("StatSlot.ClickUpgradeBtn", 3);
    EXPECT_EQ(Page(0).m_CurLevel[3], 1);
    EXPECT_EQ(Gold(), 800);

    User().m_Gold->SetValue(99);
    game.Tap("StatSlot.ClickUpgradeBtn", 3);
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughGold));
    EXPECT_EQ(Page(0).m_CurLevel[3], 1);
    // The count is the sum over the page's stats, here 30 + 1.
    EXPECT_EQ(window.m_MasterStatCntLabel->Text(), "31/50");
}

TEST_F(StatPages, TheValueIsTheMaximumsShareOfThirtyLevels)
{
    Page(0).m_MaxATKStat = 12;
    // Half of the 30 levels gives half of the maximum: 12 * 15 / 30 = 6.
    Page(0).m_CurLevel[0] = 15;
    Open();
    EXPECT_EQ(window.m_StatSlot[0]->m_StatLabel->Text(), "6.0 / 12.0");
}

TEST_F(StatPages, TheNextPageOpensOnceThisOneIsMastered)
{
    // The levels add up to 30 + 19 = 49, one short of mastery, so the page does not turn until
    // stat 1 is raised once more.
    Page(0).m_MasterCnt = 50;
    Page(0).m_CurLevel[0] = 30;
    Page(0).m_CurLevel[1] = 19;
    Open();
    EXPECT_FALSE(game.CanTap("StatWindow.PreSTLBtn"));
    game.Tap("StatWindow.NextSTLBtn");
    EXPECT_TRUE(game.ShowsMessage(Msg::MasterPageFirst));
    EXPECT_EQ(window.m_pCurSLT, &Page(0));

    game.Tap("StatSlot.ClickUpgradeBtn", 1);
    game.Tap("StatWindow.NextSTLBtn");
    EXPECT_EQ(window.m_pCurSLT, &Page(1));
    EXPECT_TRUE(game.Shows(Page(1).m_StatListName.Current()));
    EXPECT_TRUE(game.CanTap("StatWindow.PreSTLBtn"));
}

TEST_F(StatPages, TheLastPageHasNoNextButtonAndThePageIsKept)
{
    // With a mastery count of 0, a page counts as mastered without any levels, so the test can
    // turn straight through to the end.
    for (StatListTable& page : Tables().m_SLT)
        page.m_MasterCnt = 0;
    Open();
    const int last = Tables().m_SLT.size() - 1;
    for (int page = 0; page < last; ++page)
        game.Tap("StatWindow.NextSTLBtn");
    EXPECT_EQ(window.m_pCurSLT, &Page(last));
    game.Settle();
    EXPECT_FALSE(game.CanTap("StatWindow.NextSTLBtn"));

    game.Back();
    game.Settle();
    EXPECT_FALSE(game.IsOpen("StatWindow"));
    Open();
    // The window comes back to the page it was left on, not to the first.
    EXPECT_EQ(window.m_pCurSLT, &Page(last));
}
} // namespace cobalt
