/*
 * Operates the battle screen's buttons, switches, bars and reward panel as a player would and
 * checks what they do to game time, the user's data and the texts shown. Each test builds its own
 * game, in the lobby where nothing should interfere or in battle where the fight has to run. It
 * then sets a value on the user, the tables or the base, taps a control by name, and reads the
 * outcome from Time, the jewels or the visible labels. Windows need to settle after a tap before
 * it can be checked whether a control is covered or a message is shown.
 */
#include "battle/hud/StageWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/UIJoystick.h"
#include "battle/stage/StageManager.h"
#include "core/Msg.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Storefront.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "game/TestGame.h"

namespace cobalt
{
namespace
{
// The maximum is set first, since the current HP is computed from it. It is so large that blows
// landing in a running battle hardly change the share.
void SetHPShare(double share)
{
    MyStat& stat = *Main::m_MyCharManager->m_Stat;
    stat.m_MaxHP = 1e9;
    stat.m_CurHP = share * stat.m_MaxHP;
}
} // namespace

// The pause stops the clock and covers the other controls, while its own button stays within
// reach: the second tap on it is what ends the pause.
TEST(Hud, APauseCoversEveryOtherControlUntilItEnds)
{
    TestGame game = TestGame::InBattle();
    game.Tap("StageWindow.ClickPauseBtn");
    game.Settle();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanTap("MainMenuWindow.ClickSubMenuBtn"));
    game.Tap("StageWindow.ClickPauseBtn");
    EXPECT_EQ(Time::Scale(), 1);

    // A retry during the boss fight, too, lets time run, and starts from the waves.
    Main::m_StageWindow->ClickBossSpawnBtn();
    game.Tap("StageWindow.ClickPauseBtn");
    game.Tap("StageWindow.ClickRetry");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Main::m_StageManager->m_StageType, StageType::Normal);
}

// The faster speed is open to a player with advertisement time left or with the purchase. Without
// either, a tap asks the question and leaves the scale at 1.
TEST(Hud, DoubleSpeedNeedsAdvertisementTimeOrAPurchase)
{
    TestGame game = TestGame::InBattle();
    // A new player's first tap asks for the advertisement, whose hour of speed the next tap then uses.
    game.Tap("StageWindow.Click3SpeedBtn");
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::SpeedAdQuestion));
    EXPECT_EQ(Time::Scale(), 1);
    game.Tap("MessageBoxManager.ClickYes");
    // The advertisement has to be seen opening before its end is awaited, otherwise the second
    // wait would succeed before it had even begun.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("TestAdvertising"); }, 2));
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsOpen("TestAdvertising"); }, 10));
    game.Wait(1.1f);
    game.Tap("StageWindow.Click3SpeedBtn");
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 2);
    game.Tap("StageWindow.Click3SpeedBtn");
    EXPECT_EQ(Time::Scale(), 1);

    // A value below zero means that no time is left, so the question comes back.
    User().m_fSppedAdsTime = -1;
    game.Tap("StageWindow.Click3SpeedBtn");
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::SpeedAdQuestion));
    EXPECT_EQ(Time::Scale(), 1);
    game.Tap("MessageBoxManager.ClickNo");

    User().m_fSppedAdsTime = 3599.5f;
    game.Wait(1.1f);
    EXPECT_TRUE(game.Shows("59:59"));

    User().m_fSppedAdsTime = -1;
    Tables().Find_SHT_Table(2)->m_BuyCnt = 1;
    // The purchase is written straight into the table, so the buttons have to be told. The
    // advertisement time is still used up here, which leaves the purchase as the only reason for
    // the speed.
    Main::m_StageWindow->UpdateSpeedBtnShow();
    game.Tap("StageWindow.Click3SpeedBtnPay");
    game.Settle();
    EXPECT_EQ(Time::Scale(), 2);
}

// The offer appears at 45 percent HP and stops the clock while its question is open. Declining
// uses it up for the floor: rising to 55 percent and falling to 45 again does not bring it back.
TEST(Hud, TheRecoveryOfferComesOnceAFloorAndHoldsTheBattleWhileItAsks)
{
    TestGame game = TestGame::InBattle();
    // An advertisement is loaded beforehand, as the offer depends on having one to show.
    Application::Current().platform.advertising->Load(Advertising::Kind::Rewarded, "unit", {});
    const auto isOfferedAt = [&game](double share) {
        SetHPShare(share);
        game.Settle();
        return game.CanTap("StageWindow.ClickAdsHPRecvBtn");
    };
    ASSERT_TRUE(isOfferedAt(0.45));
    game.Tap("StageWindow.ClickAdsHPRecvBtn");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("MessageBoxManager.ClickNo");
    EXPECT_EQ(Time::Scale(), 1);

    EXPECT_FALSE(isOfferedAt(0.55));
    EXPECT_FALSE(isOfferedAt(0.45));
}

constexpr const char* kHint = "Tap a unit to send it into battle. Switch on Auto and it goes by itself.";

// Either first step, sending a unit or turning on the automatic switch, makes the hint go away for
// good. Each pass builds a new game and with it a new player, because a player who has taken the
// step no longer sees the hint.
TEST(Hud, ANewPlayerIsShownTheUnitButtonsAndTheirSwitchesBeforeTheFirstLoss)
{
    for (const char* firstStep : {"SkillSlot.ClickBtn", "StageWindow.m_AutoSpwanUnit"})
    {
        SCOPED_TRACE(firstStep);
        TestGame game = TestGame::InBattle();
        const std::string hint = kHint;
        EXPECT_TRUE(game.Shows(hint));
        game.ExpectLabelsFit();
        // The unit costs MP, so the base is given plenty before the tap.
        Main::m_MyCharManager->m_Stat->m_CurMP = 100;
        game.Tap(firstStep);
        EXPECT_TRUE(game.WaitUntil([&] { return !game.Shows(hint); }, 3));
        // In the second pass this tap switches Auto off again, and even then the hint must not
        // return.
        game.Tap("StageWindow.m_AutoSpwanUnit");
        game.Wait(5);
        EXPECT_FALSE(game.Shows(hint));
    }

    // One who does nothing is shown it through the boss's fight, up to the fall of the base.
    TestGame game = TestGame::InBattle();
    const StageManager& stage = *Main::m_StageManager;
    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_StageType == StageType::Normal_Boss && stage.IsPlaying(); }, 60));
    bool shownThroughTheFight = true;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // The result is gathered while waiting: one frame of the fight without the hint turns
            // it false for good. Moments in which the stage is not playing are left out, so the
            // fall of the base itself does not count.
            shownThroughTheFight = shownThroughTheFight && (!stage.IsPlaying() || game.Shows(kHint));
            return stage.m_StageState == STAGESTATE::GAMEOVER;
        },
        300));
    EXPECT_TRUE(shownThroughTheFight);
}

// There are four sizes, and the fifth tap returns to the first value in the list, which shows that
// the round is closed.
TEST(Hud, TheZoomGoesRound)
{
    TestGame game = TestGame::InLobby();
    for (const float size : {2.f, 1.5f, 4.f, 3.f, 2.f})
    {
        game.Tap("StageWindow.ClickZoomBtn");
        EXPECT_EQ(Main::m_StageManager->m_BattleCamera->Size(), size);
    }
}

// A saved text is applied on top of the present switches. Entries that are absent, empty or not a
// number leave their switch alone, other numbers than 0 turn it on, and entries after the sixth
// are ignored. So from 1,0,1,1,0,0 the text "x,7,,0" keeps the first, turns on the second, keeps
// the third and turns off the fourth.
TEST(Hud, TheAutoSwitchesAreSavedAndReadLeniently)
{
    TestGame game = TestGame::InLobby();
    const std::pair<const char*, const char*> cases[] = {
        {"", "1,0,1,1,0,0"}, {"0,1", "0,1,1,1,0,0"}, {"x,7,,0", "1,1,1,0,0,0"}, {"0,0,0,0,0,1,1", "0,0,0,0,0,1"}};
    for (const auto& [text, state] : cases)
    {
        // Each case needs the same starting state, because the text only changes part of it.
        Main::m_StageWindow->LoadUnitMakeAutoToggleState("1,0,1,1,0,0");
        Main::m_StageWindow->LoadUnitMakeAutoToggleState(text);
        EXPECT_EQ(Main::m_StageWindow->CreateUnitMakeAutoToggleState(), state) << text;
    }

    // The last case left 0,0,0,0,0,1. This turns on the second switch, and after saving and
    // restarting both must be on.
    game.Tap("StageWindow.m_AutoSpwanUnit", 1);
    User().SaveUserData();
    game.Settle();
    game.Restart();
    game.LogIn();
    EXPECT_EQ(Main::m_StageWindow->CreateUnitMakeAutoToggleState(), "0,1,0,0,0,1");
}

// Higher floors choose among more maps: one at floor 19, three at 55, eight at 400. A hundred
// draws make it very unlikely that a map of the eight is missed.
TEST(Hud, AFloorDrawsItsMapFromThoseItHasUnlocked)
{
    TestGame game = TestGame::InLobby();
    const auto& maps = Main::m_StageManager->m_MapObjList;
    for (const auto& [floor, unlocked] : {std::pair{19, 1u}, {55, 3u}, {400, 8u}})
    {
        User().m_CurStageIndex = floor;
        std::set<ptrdiff_t> seen;
        for (int i = 0; i < 100; ++i)
        {
            Main::m_StageWindow->ChangeStageBG();
            seen.insert(std::ranges::find_if(maps, [](Node* map) { return map->IsActive(); }) - maps.begin());
        }
        EXPECT_EQ(seen.size(), unlocked);
        // The number of different maps and the highest index together prove that exactly the first
        // ones in the list are used, with no gap.
        EXPECT_EQ(*seen.rbegin() + 1, unlocked);
    }
}

TEST(Hud, TheNewestThreeChatLinesAreShown)
{
    TestGame game = TestGame::InLobby();
    for (const char* line : {"first line", "second line", "third line", "fourth line"})
        Main::m_StageWindow->AddNormalChat({.m_Message = line});
    EXPECT_FALSE(game.Shows("first line"));
    EXPECT_TRUE(game.Shows("second line") && game.Shows("fourth line"));
}

// The front bar jumps to 0.5 at once. One frame later the bar behind has covered a tenth of the
// gap: 1 - 0.5 / 10 = 0.95. The floating label shows the lost half of 1e9 in the game's short
// notation.
TEST(Hud, ALossOfHPFloatsUpAndDrainsBehindTheBar)
{
    TestGame game = TestGame::InBattle();
    MyHPBar& bars = *Main::m_MyHPBar;
    SetHPShare(1);
    // The bars are set to the full value first, so that the loss is measured from 1 and not from
    // an earlier state.
    bars.Reset();
    game.Wait(0.1f);
    SetHPShare(0.5);
    bars.UpdateHPBar();
    game.Wait(1 / 30.f);
    EXPECT_NEAR(bars.m_HPBar->Value(), 0.5, 0.001);
    EXPECT_NEAR(bars.m_HPBarLerp->Value(), 0.95, 0.001);
    EXPECT_TRUE(bars.m_MinHPLabel->Text().starts_with("-5B"));
}

// The stick's centre moves to where the finger goes down, so a press by itself gives no direction.
// From (-100, 0) to (100, 200) the finger moves (200, 200); cut to length 1 that is 0.707 on both
// axes. Lifting the finger returns the stick to zero.
TEST(Hud, TheJoystickFloatsToTheFingerAndKeepsToItsRing)
{
    TestGame game = TestGame::InLobby();
    const UIJoystick& joystick = *Main::m_StageWindow->m_Joystick;
    const auto after = [&](InputEvent::Kind kind, Vec2 point) {
        Input::Current().Push({kind, point});
        game.Wait(0.1f);
        return joystick.position;
    };
    EXPECT_EQ(after(InputEvent::Kind::PointerDown, {-100, 0}), Vec2(0));
    EXPECT_LT(Distance(after(InputEvent::Kind::PointerMove, {100, 200}), Vec2(0.707f)), 0.001f);
    EXPECT_EQ(after(InputEvent::Kind::PointerUp, {100, 200}), Vec2(0));
}

// A highest floor of 5 means that four floors are cleared. Four of the five taps pay 1000 each,
// 4000 in all, and the fifth is refused because floor 5 is still to be won.
TEST(HudRewards, EachClearedFloorPaysOnce)
{
    TestGame game = TestGame::InLobby({.language = SystemLanguage::Korean});
    const double before = game.Jewels();
    User().m_MaxClearStageIndex = 5;
    game.Tap("StageWindow.m_RewardsToggle");
    for (int i = 0; i < 5; ++i)
        game.Tap("StageWindow.ClickGetStageReward");
    EXPECT_EQ(game.Jewels() - before, 4000);
    EXPECT_TRUE(game.Shows("5층 클리어 보상 받기"));
    EXPECT_TRUE(game.Shows("클리어 하셔야 합니다."));
}

// The limit is exact: 2999 damage pays nothing, 3000 pays the 200 on the label. The label shows
// 200 in both cases, so the reward is known before it is earned.
TEST(HudRewards, TheDamageRewardPaysWhatItShows)
{
    TestGame game = TestGame::InLobby({.language = SystemLanguage::Korean});
    const double before = game.Jewels();
    Tables().Find_LVT_Table(1)->m_BossHP = 10;
    Tables().Find_LVT_Table(2)->m_BossHP = 20;
    User().m_RewardDealLevel = 1;
    game.Tap("StageWindow.m_RewardsToggle");
    for (const auto& [damage, paid] : {std::pair{2999, 0}, {3000, 200}})
    {
        User().m_AddDeal = damage;
        // The damage is written directly into the user's data, so the panel has to be refreshed
        // before it is tapped.
        Main::m_StageWindow->UpdateDealMissionUI();
        EXPECT_EQ(Main::m_StageWindow->m_DealRewardRubyLabel->Text(), "200");
        game.Tap("StageWindow.ClickGetDealReward");
        EXPECT_EQ(game.Jewels() - before, paid);
    }
    EXPECT_TRUE(game.Shows("1단계 보상으로 200다이아를 받았습니다."));
}

// Starting from 998, two real kills in the running fight complete the thousand. The first tap
// comes too early and only brings the message; of the two taps afterwards one pays.
TEST(HudRewards, EveryThousandthKillOnTheFloorsPaysOnce)
{
    TestGame game = TestGame::InBattle();
    const double before = game.Jewels();
    User().m_MonsterKillCnt = 998;
    game.Tap("StageWindow.m_RewardsToggle");
    game.Tap("StageWindow.ClickGetKillReward");
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughKills));

    ASSERT_TRUE(game.WaitUntil([] { return User().m_CurMonsterKillCnt >= 2; }, 60));
    game.Tap("StageWindow.ClickGetKillReward");
    game.Tap("StageWindow.ClickGetKillReward");
    EXPECT_EQ(game.Jewels() - before, 1000);
    EXPECT_EQ(User().MonsterKillGetRewardCnt, 1);
}

// The sums are totals since the start, so 70 for both floor 31 and floor 32 means that the second
// tap paid nothing.
TEST(HudRewards, TheLastMissionPaysOnceAndLeavesAllDone)
{
    TestGame game = TestGame::InLobby();
    const double before = game.Jewels();
    // The last mission's index is one less than the table's size. After it is finished the index
    // must still lie within the table, or later lookups would find no mission.
    User().m_CurMissionIndex = Tables().m_MST.size() - 1;
    *Tables().Find_MST_Table(User().m_CurMissionIndex) = {.m_SuccessCnt = 30, .m_Reward = 70, .m_MissionType = 99};
    for (const auto& [floor, paid] : {std::pair{12, 0}, {31, 70}, {32, 70}})
    {
        User().m_MaxClearStageIndex = floor;
        Main::m_StageWindow->UpdateMissionPanel();
        game.Tap("StageWindow.ClickGetMissionReward");
        EXPECT_EQ(game.Jewels() - before, paid);
    }
    EXPECT_TRUE(game.ShowsMessage(Msg::AllMissionsDone));
    EXPECT_TRUE(Tables().m_MST.Contains(User().m_CurMissionIndex));
}

// A new game is started for each language, and the panels are opened one on top of another. The
// pause has to come last, because it covers the other controls and they could not be tapped after
// it.
TEST(Hud, EveryPanelFitsInEveryLanguage)
{
    for (const SystemLanguage language : kAllLanguages)
    {
        TestGame game = TestGame::InBattle({.language = language});
        for (const char* control :
             {"StageWindow.m_RewardsToggle", "StageWindow.ClickCharDPSUI", "MainMenuWindow.ClickSubBattleBtn",
              "MainMenuWindow.ClickSubMenuBtn", "StageWindow.ClickPauseBtn"})
        {
            game.Tap(control);
            game.Wait(0.2f);
            game.ExpectLabelsFit();
        }
    }
}
} // namespace cobalt
