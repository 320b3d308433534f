/*
 * Plays through the reward, welcome-back and point windows by tapping their buttons, and checks
 * the jewels, gold, tickets and boosts that result. A watched advertisement pays about a second
 * after it closes, so the tests call WatchAd and then wait 1.1 seconds before looking at the
 * balance. Some of them tap or start something else within that gap, to check that a late reward
 * neither pays twice nor changes its kind.
 */
#include "battle/Tower.h"
#include "core/ErrorList.h"
#include "economy/ads/AdmobRewardAds.h"
#include "economy/rewards/ReInWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{

class Rewards : public Tower
{
protected:
    // The base class is constructed first, so the enemy manager can already be used here.
    Rewards() { Main::m_EnemyManager->RemoveInstant(); }

    /// Watches the advertisement that is coming up to its end. Its reward is then still a second away.
    void WatchAd()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Opens("TestAdvertising", 1));
        ASSERT_TRUE(game.WaitUntil([&] { return !game.IsOpen("TestAdvertising"); }, 10));
    }

    RewardWindow& result = *Main::m_RewardWindow;
};

} // namespace

// On floor 99 only 2 and 5 occur, at even odds. From floor 100 the expected shares are 0.2 percent
// for 100, 0.8 for 10 and 19 for 5. The tolerances allow for chance: 200 is four standard
// deviations of the even toss, and the others are a little over three.
TEST_F(Rewards, TheMultipleIsATossOnLowFloorsAndRarelyHighAbove)
{
    const auto roll = [&](int floor) {
        User().m_CurStageIndex = floor;
        std::map<int, int> counts;
        for (int i = 0; i < 10000; ++i)
        {
            result.OpenWindow();
            ++counts[result.m_AdsMultiple];
        }
        return counts;
    };
    std::map<int, int> counts = roll(99);
    EXPECT_NEAR(counts[5], 5000, 200);
    EXPECT_EQ(counts[2] + counts[5], 10000);

    counts = roll(100);
    EXPECT_NEAR(counts[100], 20, 14);
    EXPECT_NEAR(counts[10], 80, 30);
    EXPECT_NEAR(counts[5], 1900, 130);

    // The floor is still 100 from the last roll, where a 10 turns up about once in 125 openings.
    // On floor 99 this loop would never end.
    while (result.m_AdsMultiple != 10)
        result.OpenWindow();
    EXPECT_EQ(result.m_MulLabel->Text(), "×2, ×5, [FFFF00]×10[-], ×100");
}

TEST_F(Rewards, AWatchedAdPaysTheMultipleInAllEvenIfThePlainJewelsAreTakenFirst)
{
    for (const bool impatient : {false, true})
    {
        User().m_Jewel->SetValue(0);
        result.OpenWindow();
        // Replaces the drawn multiple with a fixed one: 10 times the plain 500 is 5000. If the 500
        // are taken first, the advertisement adds only the remaining 4500.
        result.m_AdsMultiple = 10;
        game.Tap("RewardWindow.ClickGetRuby_Ads");
        WatchAd();
        if (impatient)
            game.Tap("RewardWindow.ClickGetRuby");
        game.Wait(1.1f);
        EXPECT_EQ(game.Jewels(), 5000);
        EXPECT_FALSE(result.m_isVisible);
    }
}

TEST_F(Rewards, AnAdThatIsMissingOrClosedEarlyPaysNothingAndStopsTheCountdown)
{
    result.OpenWindow();
    game.Tap("RewardWindow.m_AutoPassToggle");
    Application::Current().platform.advertising->Discard(Advertising::Kind::Rewarded);
    game.Tap("RewardWindow.ClickGetRuby_Ads");
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::AdNotReady));
    game.Tap("MessageBoxManager.ClickYes");

    game.Tap("RewardWindow.ClickGetRuby_Ads");
    game.Tap("TestAdvertising.ClickClose");
    // A balance still at 0 after this wait shows that neither the closed advertisement nor the
    // countdown has paid. The plain 500 can still be taken afterwards.
    game.Wait(12);
    EXPECT_EQ(game.Jewels(), 0);
    game.Tap("RewardWindow.ClickGetRuby");
    EXPECT_EQ(game.Jewels(), 500);
}

TEST_F(Rewards, EachAdPaysTheKindThatWasWatched)
{
    const int tickets = User().m_DungeonTicket[Ticket::ChestDungeon];
    Main::m_AdmobRewardAds->ShowRewardAds(AdsType::Ticket);
    WatchAd();
    game.Wait(0.5f);
    // The first reward is still pending when the second advertisement starts, so the kind has to
    // be remembered per advertisement. A single shared kind would pay the wrong reward for the
    // first.
    Main::m_AdmobRewardAds->ShowRewardAds(AdsType::Speed);
    WatchAd();
    game.Wait(1.1f);
    EXPECT_EQ(User().m_DungeonTicket[Ticket::ChestDungeon], tickets + 1);
    EXPECT_EQ(User().m_UseSpeedAdsCnt, 1);
    // The hour of speed is already running down when it is read, hence the tolerance of one
    // second.
    EXPECT_NEAR(User().m_fSppedAdsTime, 3600, 1);
}

TEST_F(Rewards, TheRecoveryAdHealsTheBaseAndTheBattleGoesOn)
{
    MyCharManager& base = *Main::m_MyCharManager;
    // Nine tenths of the health are taken so that the healing is visible. The time scale of 1 at
    // the end shows that the battle has not been left paused.
    base.AddDamage(base.m_Stat->m_MaxHP * 0.9, false, nullptr);
    game.Tap("StageWindow.ClickAdsHPRecvBtn");
    game.Tap("MessageBoxManager.ClickYes");
    WatchAd();
    game.Wait(1.1f);
    EXPECT_EQ(base.m_Stat->m_CurHP, base.m_Stat->m_MaxHP);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Rewards, TimeAwayPaysUpToTheFloorsLimitAndNeverTakes)
{
    struct Case
    {
        int floor;
        double away;
        double jewels;
    };
    for (const auto& [floor, away, jewels] : {Case{500, 10800, 510}, {500, 90, 18}, {1, 90, 11}, {500, -3600, 0}})
    {
        User().m_Jewel->SetValue(0);
        User().m_CurStageIndex = floor;
        // Opened with 0, the window measures the absence from this stamp. The case of -3600 puts
        // the last save an hour in the future, which must pay 0 and not a negative amount.
        User().m_LastSaveTime = Main::m_ServerTime - away;
        Main::m_ReInWindow->OpenWindow(0);
        game.Tap("ReInWindow.ClickNormalRewardBtn");
        EXPECT_EQ(game.Jewels(), jewels) << away;
    }

    // The last case left floor 500 and an empty balance, so the 1020 at the end come from this
    // absence alone: 510 for 180 minutes, doubled by the advertisement.
    game.Minimise(10800);
    EXPECT_TRUE(game.Shows("180 min"));
    game.Tap("ReInWindow.ClickAdsBtn");
    game.Tap("MessageBoxManager.ClickYes");
    WatchAd();
    game.Wait(1.1f);
    EXPECT_EQ(game.Jewels(), 1020);
}

TEST_F(Rewards, TheWelcomeBackJewelsOutlastANoAndAMissingAd)
{
    User().m_Jewel->SetValue(0);
    User().m_CurStageIndex = 500;
    // The time away is passed in directly here, in seconds; 10800 on floor 500 is worth 510
    // jewels.
    Main::m_ReInWindow->OpenWindow(10800);
    game.Tap("ReInWindow.ClickAdsBtn");
    game.Tap("MessageBoxManager.ClickNo");
    game.Settle();
    EXPECT_TRUE(Main::m_ReInWindow->m_isVisible);

    Application::Current().platform.advertising->Discard(Advertising::Kind::Rewarded);
    game.Tap("ReInWindow.ClickAdsBtn");
    game.Tap("MessageBoxManager.ClickYes");
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::AdNotReady));
    game.Tap("MessageBoxManager.ClickYes");
    game.Tap("ReInWindow.ClickNormalRewardBtn");
    EXPECT_EQ(game.Jewels(), 510);

    // An advertisement watched after the plain jewels were taken pays only the rest of the double.
    Main::m_ReInWindow->OpenWindow(10800);
    game.Tap("ReInWindow.ClickAdsBtn");
    game.Tap("MessageBoxManager.ClickYes");
    WatchAd();
    game.Tap("ReInWindow.ClickNormalRewardBtn");
    game.Wait(1.1f);
    // The first opening paid 510. The second paid 510 at the tap and another 510 from the
    // advertisement, 1530 in all.
    EXPECT_EQ(game.Jewels(), 510 + 1020);
    EXPECT_FALSE(Main::m_ReInWindow->m_isVisible);
}

TEST_F(Rewards, PointsAndPendingGoldArePaidOnce)
{
    User().m_Gold->SetValue(0);
    User().m_GetPauseTimeRewardPoint = 70;
    User().m_Reward_KillGetGold = 5;
    // The second round finds no points left; if it paid again, the gold would come to 145 instead
    // of 70 + 5.
    for (int i = 0; i < 2; ++i)
    {
        Main::m_RewardPointWindow->OpenWindow();
        game.Tap("RewardPointWindow.ClickGetPoint");
    }
    result.OpenWindow();
    game.Tap("RewardWindow.ClickGetGold");
    EXPECT_EQ(User().m_Gold->m_Value, 75);
    EXPECT_FALSE(game.CanTap("RewardWindow.ClickGetGold"));
}

TEST_F(Rewards, TheWindowsFitInEveryLanguage)
{
    for (int language = 0; language < Language::Count; ++language)
    {
        User().m_SelectedLanguageIndex = language;
        // The default texts are set again after the language changes and before the windows open,
        // so that the labels measured are in the new language.
        ErrorList::InitVoidDefaultText();
        result.OpenWindow();
        Main::m_ReInWindow->OpenWindow(1e6);
        Main::m_RewardPointWindow->OpenWindow();
        game.ExpectLabelsFit();
    }
}

} // namespace cobalt
