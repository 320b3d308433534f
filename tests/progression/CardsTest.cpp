/*
 * Tests the upgrade cards: which are offered, what a pick gives, and how the card window shares
 * the screen with the battle and other windows. Most tests narrow the deck with Offer, open the
 * window by a purchase or by beating a boss, and tap a CardSlot. While a choice is open the time
 * scale is 0, and it returns to the earlier speed afterwards. A floor's pick leads on to the
 * RewardWindow, so those two have to come in that order.
 */
#include "battle/Tower.h"
#include "core/ErrorList.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "progression/cards/CardSlot.h"
#include "progression/cards/CardWindow.h"
#include "ui/chat/NormalChatting_Window.h"
#include "ui/framework/WindowCloser.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt
{
namespace
{

class Cards : public Tower
{
protected:
    /// Leaves only those rows in use, and lets them pass every grade roll.
    void Offer(std::vector<int> rows)
    {
        // The flag is written for the whole table, so a second call replaces the first and an
        // empty list takes all cards out of use.
        for (CardTable& card : Tables().m_CAD)
            card.m_isUse = int(std::ranges::count(rows, card.m_Index));
        window.DropPercent = {};
    }

    // The Tower base is built before this member, so the game and its card window already exist.
    CardWindow& window = *Main::m_CardWindow;
};

} // namespace

TEST_F(Cards, AStatCardThatIsAheadOfTheFloorIsRareAndThenNotOffered)
{
    Offer({Card::BaseAttack});
    struct Case
    {
        // The slack is about three standard deviations of 10000 draws: at one in ten, sqrt(10000 *
        // 0.1 * 0.9) is 30, hence 100. Where the outcome is certain it is 0.
        int lead, mostLead, inTenThousand, slack;
    };
    const Case cases[] = {{0, 3, 10000, 0},   {3, 3, 1000, 100},  {4, 3, 0, 0},       {12, 256, 1000, 100},
                          {13, 256, 200, 45}, {65, 256, 100, 30}, {129, 256, 50, 22}, {257, 256, 0, 0}};
    for (const auto& [lead, mostLead, inTenThousand, slack] : cases)
    {
        // The draw is made for floor 10, so the card's level is ahead by exactly lead. One card is
        // in use, so a draw adds 0 or 1.
        Level(Card::BaseAttack) = 10 + lead;
        size_t offers = 0;
        for (int draw = 0; draw < 10000; ++draw)
            offers += DrawUpgradeCards({}, 10, mostLead).size();
        EXPECT_NEAR(offers, inTenThousand, slack) << lead;
    }
}

TEST_F(Cards, TheHighestGradesAreOfferedAndAJewelCardPaysAtOnce)
{
    // A lower number is a higher grade: 13, 38 and 15 come in the order 0, 3, 9. Cards 92 and 91
    // go ahead of them in spite of their 5. Card 9 is out because it is at its highest level, and
    // 37 does not make the five places.
    const std::pair<int, int> grades[] = {{15, 9}, {13, 0}, {38, 3}, {91, 5}, {92, 5}, {9, 10}, {37, 10}};
    Offer({15, 13, 38, 91, 92, 9, 37});
    for (const auto& [row, grade] : grades)
        Tables().m_CAD[row]->m_iGrade = grade;
    Level(9) = Tables().m_CAD[9]->m_iMaxLevel;
    Tables().m_CAD[92]->m_iGetDiaCnt = 300;

    window.OpenWindow(CardWindowOpenType::PriceNormal);
    std::vector<int> order;
    for (const CardListMix& card : window.m_CardList)
        order.push_back(card.pCAD->m_Index);
    EXPECT_THAT(order, testing::ElementsAre(92, 91, 13, 38, 15));

    game.Tap("CardSlot.ClickCard");
    EXPECT_EQ(game.Jewels(), 300);
}

TEST_F(Cards, ThePickShowsTheGainAndTheListTheTotal)
{
    Offer({65});
    Level(65) = 1;
    // The card gives half of the table's value: 50 at level 1 and 80 at level 2. The pick
    // therefore offers the difference, +30, and the list afterwards shows the total, +80.
    Tables().Find_LVT_Table(1)->m_ATK = 100;
    Tables().Find_LVT_Table(2)->m_ATK = 160;
    window.OpenWindow(CardWindowOpenType::PriceNormal);
    EXPECT_TRUE(game.Shows("Attack +30"));
    game.Tap("CardSlot.ClickCard");

    // These four cards share one line in the list, which adds up their levels: 4 * 11 = 44.
    Level(10) = Level(101) = Level(107) = Level(108) = 11;
    Main::m_CardListWindow->OpenWindow();
    std::map<int, CardSlot*> lines;
    for (CardSlot* slot : Main::m_CardListWindow->m_SlotList)
        lines[slot->m_FixCADIndex] = slot;
    EXPECT_THAT(lines.at(65)->m_TextLabel->Text(), testing::StartsWith("Attack +80"));
    EXPECT_EQ(lines.at(10)->m_LvLabel->Text(), "Lv.44");
}

TEST_F(Cards, ASkillDrawIsOneSkillAndNineCardsOverABattleThatStandsStill)
{
    User().m_isPayOnce = true;
    GameSpeed::Set(2);
    Offer({38});
    User().m_Jewel->SetValue(10000);
    Main::m_MainMenuWindow->ClickRewardBtnx10();
    // Taken before the first tap, as the list changes with each pick while the skill's table row
    // stays.
    const SkillTable& skill = *window.m_CardList.at(1).pSKT;
    for (int left = 10; left >= 1; --left)
    {
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(window.m_LeftCntLabel->Text(), "Cards left: " + std::to_string(left));
        // The skill is second in the first list and is taken at once. The other nine picks can
        // only be card 38, the one card in use.
        game.Tap("CardSlot.ClickCard", left == 10 ? 1 : 0);
    }
    EXPECT_EQ(skill.m_CurSpawnLevel, 1);
    EXPECT_EQ(Level(38), 9);
    EXPECT_FALSE(window.m_isVisible);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Cards, TheAutoSwitchesBuyAndPickWhileJewelsLastAndSaveEverySixty)
{
    Offer({38});
    User().m_Jewel->SetValue(75000);
    const int saves = game.Requests("saveuserdata");
    game.Tap("MainMenuWindow.ClickRewardBtnETC");
    game.Tap("MessageBoxManager.ClickYes");
    game.Tap("CardWindow.m_Auto10Enchant");
    game.Tap("CardWindow.m_AutoPassTogglex10");
    ASSERT_TRUE(game.WaitUntil([&] { return !window.m_isVisible; }, 40));
    // Seven purchases of ten cards at 10000 leave 5000, too little for an eighth. Seventy picks
    // pass sixty once, hence a single save.
    EXPECT_EQ(Level(38), 70);
    EXPECT_EQ(game.Jewels(), 5000);
    EXPECT_EQ(game.Requests("saveuserdata"), saves + 1);
}

TEST_F(Cards, WithNothingToOfferTheGameGoesOn)
{
    Offer({});
    // Nine cards still to come would keep a purchase waiting for picks that cannot be made, so the
    // count has to drop to 0 along with the window.
    User().m_Left10CardBuyCnt = 9;
    window.OpenWindow(CardWindowOpenType::PriceNormal);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(User().m_Left10CardBuyCnt, 0);

    BeatBoss();
    EXPECT_TRUE(Opens("RewardWindow"));
}

TEST_F(Cards, APurchaseOverAFloorsPickOnlyPutsItOff)
{
    BeatBoss();
    ASSERT_TRUE(Opens("CardWindow"));
    window.OpenWindow(CardWindowOpenType::PriceSkill);
    game.Wait(2);
    // The first tap takes the card that was bought and the second the floor's pick that was put
    // off; the reward comes after both.
    game.Tap("CardSlot.ClickCard");
    game.Tap("CardSlot.ClickCard");
    EXPECT_TRUE(Opens("RewardWindow"));
}

/// A tap at the middle of the control, whatever lies over it: where a player's finger was already on its way.
void TapBlindlyAt(TestGame& game, const std::string& control)
{
    const std::vector<ControlInSight> controls = Input::ControlsInSight();
    const auto sighted =
        std::ranges::find_if(controls, [&](const ControlInSight& each) { return each.control->Name() == control; });
    // Ends this helper before the missing control is read, though the calling test goes on.
    ASSERT_NE(sighted, controls.end());
    const Vec2 point = sighted->seen.Centre();
    // Raw pointer events go to the point itself, with no check that the control can take them,
    // which is what a tap during the guard needs.
    Input::Current().Push({InputEvent::Kind::PointerDown, point});
    Input::Current().Push({InputEvent::Kind::PointerUp, point});
    game.Frames(1);
}

TEST_F(Cards, AFloorsPickAndItsResultTakeNoTapForAMomentAfterTheyComeUp)
{
    BeatBoss();
    ASSERT_TRUE(Opens("CardWindow"));
    TapBlindlyAt(game, "CardSlot.ClickCard");
    EXPECT_TRUE(window.m_isVisible);
    game.Wait(TapGuard::kSeconds);
    game.Tap("CardSlot.ClickCard");
    EXPECT_FALSE(window.m_isVisible);

    ASSERT_TRUE(Opens("RewardWindow"));
    // Read before the early tap, to show that it paid nothing, and compared again once the guard
    // has run out.
    const double jewels = game.Jewels();
    TapBlindlyAt(game, "RewardWindow.ClickGetRuby");
    EXPECT_TRUE(Main::m_RewardWindow->m_isVisible);
    EXPECT_EQ(game.Jewels(), jewels);
    game.Wait(TapGuard::kSeconds);
    game.Tap("RewardWindow.ClickGetRuby");
    EXPECT_GT(game.Jewels(), jewels);
}

TEST_F(Cards, AFloorsPickAndItsResultWaitForTheWindowThatIsOpenAndTheTextBeingTyped)
{
    BeatBoss();
    game.Tap("MainMenuWindow.ClickChatBtn");
    game.Tap("NormalChatting_Window.m_ChatInput");
    game.Type("the boss ");
    // The wait must run out in full: the pick is due but may not open over the chat. The second
    // half of the sentence then shows that typing was not cut off.
    EXPECT_FALSE(game.WaitUntil([&] { return window.m_isVisible; }, 6));
    game.Type("is down");
    EXPECT_EQ(Main::m_NormalChatting_Window->m_ChatInput->Text(), "the boss is down");
    game.Tap("NormalChatting_Window.CloseWindow");
    ASSERT_TRUE(Opens("CardWindow"));

    game.Wait(TapGuard::kSeconds);
    game.Tap("CardSlot.ClickCard");
    // The card list is opened straight after the pick, before the reward comes up, so the reward
    // has to wait in its turn.
    game.Tap("MainMenuWindow.ClickCardListBtn");
    EXPECT_FALSE(game.WaitUntil([] { return Main::m_RewardWindow->m_isVisible; }, 3));
    game.Tap("CardListWindow.CloseWindow");
    EXPECT_TRUE(Opens("RewardWindow"));
}

TEST_F(Cards, EveryCardFitsItsFrameInEveryLanguage)
{
    for (int language = 0; language < Language::Count; ++language)
    {
        User().m_SelectedLanguageIndex = language;
        // The texts are filled in again for the new language before a window opens and reads them.
        ErrorList::InitVoidDefaultText();
        window.OpenWindow(CardWindowOpenType::PriceNormal);
        std::vector<CardListMix> cards = DrawSkillDropCards();
        // The whole table is added, cards out of use included, and shown one after another in the
        // first slot.
        for (CardTable& card : Tables().m_CAD)
            cards.push_back({.pCAD = &card});
        for (const CardListMix& card : cards)
        {
            window.m_CardSlot[0]->SetType(card, false);
            game.ExpectLabelsFit();
        }
        window.CloseWindow();

        Main::m_CardListWindow->OpenWindow();
        for (CardSlot* line : Main::m_CardListWindow->m_SlotList)
        {
            // Brought into view before the check, so that it covers this line and not just the
            // part of the list shown at first.
            line->GetNode().GetInParents<ScrollView>()->Reveal(line->GetNode());
            game.ExpectLabelsFit();
        }
        Main::m_CardListWindow->CloseWindow();
    }
}

} // namespace cobalt
