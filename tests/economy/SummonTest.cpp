/*
 * Draws from the summon screen and opens gift boxes, then checks tickets, stock, drawn items and
 * the cells of the result windows. Some tests tap the buttons to cover the whole path from ticket
 * to result, while others call the summon methods directly to control the count or the pool. Draws
 * are random, so these tests either compare totals within a tolerance, narrow the pool to one
 * entry, or check a sum that holds for whatever was drawn.
 */
#include "core/Msg.h"
#include "economy/items/GiftBoxes.h"
#include "economy/items/Inventory.h"
#include "economy/summons/GotchaResultWindow.h"
#include "economy/summons/GotchaWindow.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"

#include <numeric>

namespace cobalt
{
namespace
{
// Works for any window with an array of result cells. A cell under a hidden parent is not counted,
// even if it is switched on itself.
template <class Window>
int ShownCells(const Window& window)
{
    return int(std::ranges::count_if(window.m_GotchaListSlot,
                                     [](const GotchaListSlot* cell) { return cell->IsActiveInHierarchy(); }));
}

/// The summon screen, open on its characters.
GotchaWindow& OpenScreen(TestGame& game)
{
    Main::m_GotchaWindow->OpenWindow();
    game.Frames(1);
    return *Main::m_GotchaWindow;
}
} // namespace

TEST(Summons, EachKindAtEachCountTakesItsTicketsAndShowsItsResults)
{
    TestGame game = TestGame::InLobby();
    OpenScreen(game);
    // The order matters: a kind's position here is also its index in m_SummonTicket.
    const char* kinds[] = {"Char", "Weapon", "Equip", "Rune", "HeroWeapon", "Relic"};
    for (int kind = 0; kind < 6; ++kind)
    {
        game.Tap(std::string("GotchaWindow.Click") + kinds[kind] + "Btn");
        for (const int count : {1, 10, 30, 1000})
        {
            SCOPED_TRACE(std::string(kinds[kind]) + std::to_string(count));
            // Two spare tickets show that exactly the count is taken, neither more nor the whole
            // stock.
            User().m_SummonTicket[kind] = count + 2;
            game.Tap("GotchaWindow.ClickGotcha" + std::to_string(count));
            game.Settle();
            EXPECT_EQ(User().m_SummonTicket[kind], 2);
            // A summon of 1000 opens a view of the rare finds alone, so its number of cells
            // depends on luck.
            if (count < 1000)
            {
                EXPECT_EQ(ShownCells(*Main::m_GotchaResultWindow), count);
            }
            game.ExpectLabelsFit();
            // The result has to go before the next tap can reach the summon screen.
            game.Tap("GotchaResultWindow.CloseWindow");
        }
    }
}

TEST(Summons, GradesComeAtTheirOneInNOdds)
{
    TestGame game = TestGame::InLobby();
    GotchaWindow& screen = OpenScreen(game);
    for (RuneTable& rune : Tables().m_RNT)
        rune.m_HaveCnt = 0;
    screen.SummonRune(200'000);

    std::array<int, 6> drawn{};
    for (const RuneTable& rune : Tables().m_RNT)
        drawn.at(rune.m_GradeIndex) += rune.m_HaveCnt;
    // The lowest grade pays 20 jewels a draw instead of a rune, so its draws are counted from the
    // balance, which starts at 0.
    drawn[0] = int(game.Jewels() / 20);
    // Each grade is rolled only when all above it have missed.
    const double expected[] = {168'921, 18'769, 7'820, 3'990, 400, 100};
    // From the top, the odds are one in 2000, 500, 50, 25 and 10. The best grade expects 200000 /
    // 2000 = 100, and the next (200000 - 100) / 500, about 400. The tolerance is about four
    // standard deviations, so 100 may vary by 40.
    for (size_t grade = 0; grade < drawn.size(); ++grade)
        EXPECT_NEAR(drawn[grade], expected[grade], 4 * std::sqrt(expected[grade])) << grade;
    EXPECT_EQ(std::accumulate(drawn.begin(), drawn.end(), 0), 200'000);
}

TEST(Summons, ACharacterFillsUpLeavesItsPoolAndThenPaysJewels)
{
    TestGame game = TestGame::InLobby();
    GotchaWindow& screen = OpenScreen(game);
    // Odds of one in 1 make every draw hit grade 9, and its pool holds only character 35.
    screen.DropPercentChar[9] = 1;
    screen.m_CHTPools.Clear();
    screen.m_CHTPools.Add(9, 35);
    CHTTable& character = *Tables().m_CHT[35];
    character.m_CurLevel = 0;

    screen.SummonChar(10);
    EXPECT_EQ(character.m_CurLevel, 1);
    EXPECT_EQ(character.m_HaveCardCnt, 10);
    EXPECT_EQ(game.Jewels(), 0);
    // The ten cards filled the character up and took it out of the pool, so this draw finds no one
    // left and pays jewels.
    screen.SummonChar(1);
    EXPECT_EQ(game.Jewels(), 5120);
}

TEST(Summons, ADrawFromAnEmptyPoolTakesNothing)
{
    TestGame game = TestGame::InLobby();
    OpenScreen(game).m_RLTPools.Clear();
    User().SummonTickets(SummonType::Relic) = 7;
    game.Tap("GotchaWindow.ClickRelicBtn");
    game.Tap("GotchaWindow.ClickGotcha10");
    EXPECT_EQ(User().SummonTickets(SummonType::Relic), 7);
}

TEST(Summons, TheAutomaticChainRunsEverySecondUntilTheTicketsAreGone)
{
    TestGame game = TestGame::InLobby();
    OpenScreen(game);
    // A reference to the live count, so the checks below see each draw without asking again.
    int& tickets = User().SummonTickets(SummonType::Char) = 40;
    game.Tap("GotchaWindow.ClickGotcha10");
    game.Tap("GotchaResultWindow.m_AutoToggle");
    game.Tap("GotchaResultWindow.ClickGotcha");
    game.Wait(1.5f);
    // The first tap leaves 30, the result window's button 20, and one automatic draw after a
    // second 10.
    EXPECT_EQ(tickets, 10);
    game.Wait(2);
    // The next automatic draw uses the last 10 tickets, and the one after it finds none and ends
    // the chain with the message.
    EXPECT_EQ(tickets, 0);
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughSummonTickets));
}

TEST(Summons, ResultCellsNameWhatTheyShowInThePlayersLanguage)
{
    TestGame game = TestGame::InLobby({.language = SystemLanguage::Korean});
    GotchaListSlot& cell = *Main::m_GotchaResultWindow->m_GotchaListSlot[0];
    cell.SetDataRune(*Tables().m_RNT[0]);
    EXPECT_EQ(cell.m_NameLabel->Text(), "힘의 룬 I");
    cell.SetDataSpecialWeapon(*Tables().m_SWT[0]);
    EXPECT_EQ(cell.m_NameLabel->Text(), "강철 세이버");
    cell.SetDataRelic(*Tables().m_RLT[0]);
    EXPECT_EQ(cell.m_NameLabel->Text(), "상인의 저울");
}

TEST(Summons, TheViewOfRareFindsSaysWhyItIsEmpty)
{
    TestGame game = TestGame::InLobby();
    GotchaResultWindow& window = *Main::m_GotchaResultWindow;
    // Neither the jewel marker nor runes 0 and 5 are rare. In the second list, rune 0 is again
    // left out and 25 is the one shown.
    const std::vector<int> plainRunes{kJewelResult, 0, 5};
    window.OpenWindow1000(SummonType::Rune, 3, plainRunes);
    game.Settle();
    EXPECT_EQ(ShownCells(window), 0);
    EXPECT_TRUE(window.m_EmptyHint->IsActiveInHierarchy());
    game.ExpectLabelsFit();

    const std::vector<int> oneRareRune{0, 25};
    window.OpenWindow1000(SummonType::Rune, 2, oneRareRune);
    game.Settle();
    EXPECT_EQ(ShownCells(window), 1);
    EXPECT_FALSE(window.m_EmptyHint->IsActiveInHierarchy());
}

TEST(GiftBoxes, OpenAgainOpensTheSameItemAlthoughTheCellsWereRebuilt)
{
    TestGame game = TestGame::InLobby();
    Tables().m_ITM[0]->m_CurCnt = 12;
    Tables().m_ITM[1]->m_CurCnt = 40;
    Main::m_ItemInvenWindow->OpenWindow();
    game.Settle();
    game.Tap("ItemListSlot.ClickBtn");
    game.Tap("ItemInfoWindow.ClickGiftBoxOpenBtn");
    game.Settle();
    // All 12 boxes are opened at once, so the first item's stock is used up.
    EXPECT_EQ(ShownCells(*Main::m_GiftBoxResultWindow), 12);
    game.ExpectLabelsFit();

    // The first cell may now belong to the other item. Opening again must keep to the item that
    // was opened before, so the other stock stays at 40.
    game.Tap("GiftBoxResultWindow.ClickGotcha");
    EXPECT_EQ(Tables().m_ITM[0]->m_CurCnt, 0);
    EXPECT_EQ(Tables().m_ITM[1]->m_CurCnt, 40);
}

TEST(GiftBoxes, ABoxWithoutAnAddonPaysTheJewelsOfItsGrade)
{
    TestGame game = TestGame::InLobby();
    Main::m_GiftBoxGotchaManager->InitGotcha();
    // Grades 4 and 9 have no amount of their own and pay the same 10 as grade 1.
    for (const auto& [grade, jewels] : {std::pair{1, 10}, {2, 50}, {3, 300}, {4, 10}, {9, 10}})
    {
        User().m_Jewel->SetValue(0);
        for (AddonTable& addon : Tables().m_ADO)
            addon.m_HaveCnt = 0;
        Main::m_GiftBoxGotchaManager->SummonAddon(grade, 30);

        int addons = 0;
        for (const AddonTable& addon : Tables().m_ADO)
            addons += addon.m_HaveCnt;
        // Each of the 30 boxes gives either an addon or jewels. With 4 addons at grade 2, the
        // balance must be 26 * 50 = 1300.
        EXPECT_EQ(game.Jewels(), (30 - addons) * jewels) << grade;
    }
}
} // namespace cobalt
