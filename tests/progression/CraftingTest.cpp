/*
 * Crafts through the making window and reads the results from the material, ticket and rune counts
 * and from the labels. The crafting tests start with no materials and grant what a recipe needs,
 * so what is left shows exactly what a craft took. A separate test checks the text of relic totals
 * and the selection in the relic list.
 */
#include "core/tables/CollectionTables.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/HeroTexts.h"
#include "progression/MenuTaps.h"
#include "progression/relics/RelicWindows.h"

namespace cobalt
{
namespace
{
class Crafting : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clears whatever the lobby game starts with, which could otherwise pay for a craft that a
        // test expects to be refused.
        for (MITTable& material : Tables().m_MIT)
            material.m_HaveCnt = 0;
    }

    void Open() { TapInSubMenu(game, "MainMenuWindow.ClickMakingBtn"); }

    /// Recipe 0 needs three of material 0 and two of material 1 for a character ticket.
    static MIXTable& TicketRecipe()
    {
        MIXTable& recipe = *Tables().m_MIX[0];
        recipe.m_iResultType = 0;
        recipe.m_iResultArrayIndex = 0;
        // An index of -1 marks an unused place. Its count of 7 must be ignored: a craft takes 3
        // and 2 and nothing else.
        recipe.m_iNeedItemIndex = {0, 1, -1};
        recipe.m_iNeedItemCnt = {3, 2, 7};
        return recipe;
    }

    static int& Held(int material) { return Tables().m_MIT[material]->m_HaveCnt; }

    TestGame game = TestGame::InLobby();
};
} // namespace

TEST_F(Crafting, ACraftTakesEveryMaterialItNeedsOrNothing)
{
    MIXTable& recipe = TicketRecipe();
    Held(0) = 5;
    Held(1) = 2;
    // The lobby may already hold tickets, so results are compared with this starting count.
    const int tickets = User().m_SummonTicket[0];
    Open();
    EXPECT_EQ(recipe.m_ListSlot->m_MakeCntLabel->Text(), "Ready");
    game.Tap("MakingWindow.ClickMakingBtn");
    EXPECT_EQ(Held(0), 2);
    EXPECT_EQ(Held(1), 0);
    EXPECT_EQ(User().m_SummonTicket[0], tickets + 1);
    EXPECT_TRUE(game.Shows("Held now: " + std::to_string(tickets + 1)));
    EXPECT_EQ(recipe.m_ListSlot->m_MakeCntLabel->Text(), "");

    // Two of material 0 are left where three are needed, and none of material 1. The refusal must
    // not take the two.
    game.Tap("MakingWindow.ClickMakingBtn");
    EXPECT_TRUE(game.ShowsMessage(HeroMsg::NotEnoughMaterials));
    EXPECT_EQ(Held(0), 2);
    EXPECT_EQ(User().m_SummonTicket[0], tickets + 1);
}

TEST_F(Crafting, HoldingTheButtonCraftsFasterUntilTheMaterialsRunOut)
{
    TicketRecipe();
    Held(0) = 3 * 5;
    Held(1) = 2 * 5;
    const int tickets = User().m_SummonTicket[0];
    Open();
    game.Hold("MakingWindow.ClickMakingBtn", 0.6f);
    // The press's own tap, and the first repeat after half a second.
    EXPECT_EQ(User().m_SummonTicket[0], tickets + 2);
    // Two of the five crafts are done, so this hold makes the other three and is then refused. The
    // refusal ends the hold, which is why the message is counted exactly once.
    game.Hold("MakingWindow.ClickMakingBtn", 4);
    EXPECT_EQ(User().m_SummonTicket[0], tickets + 5);
    EXPECT_EQ(Held(0), 0);
    EXPECT_FALSE(Main::m_MakingWindow->m_Hold.IsHeld());
    EXPECT_EQ(std::ranges::count(ScreenReader::VisibleLabels().texts, "Not enough materials."), 1);
    EXPECT_EQ(Tables().m_MIX[0]->m_ListSlot->m_MakeCntLabel->Text(), "") << "the hold used the materials up";

    Held(0) = 3;
    Held(1) = 2;
    game.Tap("MakingWindow.ClickMakingBtn");
    EXPECT_EQ(User().m_SummonTicket[0], tickets + 6) << "a tap after a refused hold crafts again";
}

TEST_F(Crafting, ARuneRecipeAddsARune)
{
    MIXTable& recipe = *Tables().m_MIX[7];
    // Stops the test if the row does not give a rune, because its result index is used on the rune
    // table below.
    ASSERT_EQ(recipe.m_iResultType, 4);
    for (int material : recipe.m_iNeedItemIndex)
        Held(material) = 20;
    RuneTable& rune = *Tables().m_RNT[recipe.m_iResultArrayIndex];
    rune.m_HaveCnt = 3;
    Open();
    // Recipe 7 has to be picked first; without a pick the window crafts recipe 0, as in the tests
    // above.
    game.Tap("MIXListSlot.ClickBtn", 7);
    game.Tap("MakingWindow.ClickMakingBtn");
    EXPECT_EQ(rune.m_HaveCnt, 4);
    EXPECT_TRUE(game.Shows("Held now: 4"));
}

TEST(Relics, TheTotalOfEachRelicFollowsItsRow)
{
    TestGame game = TestGame::InLobby();
    struct Case
    {
        int row, count;
        std::string total;
    };
    const Case cases[] = {{0, 7, "7%"}, {1, 7, "7"}, {3, 10, "100%"}, {4, 2, "20%"}, {6, 4, "4"}, {8, 10, "-1 s"}};
    for (const auto& [row, count, total] : cases)
    {
        // A copy of the row, so the counts tried here do not reach the table that the window reads
        // later.
        RelicTable relic = *Tables().m_RLT[row];
        relic.m_HaveCnt = count;
        EXPECT_EQ(RelicListWindow::TotalValueText(relic), total) << row;
    }

    Tables().m_RLT[2]->m_HaveCnt = 42;
    TapInSubMenu(game, "MainMenuWindow.ClickRelicBtn");
    EXPECT_EQ(Main::m_RelicListWindow->m_pCurRLT, Tables().m_RLT[0]) << "the first relic is selected";
    // Counted from 0, so this is the relic given 42 copies above.
    game.Tap("RelicListSlot.ClickBtn", 2);
    EXPECT_TRUE(game.Shows(Tables().m_RLT[2]->m_Explain.Current()));
    EXPECT_EQ(Main::m_RelicListWindow->m_CurRelicSlot->m_HaveCntLabel->Text(), "42");
}
} // namespace cobalt
