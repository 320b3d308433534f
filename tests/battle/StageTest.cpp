/*
 * Plays the tower and the other battle modes from wave to wave and checks how the stage moves
 * between its states, what it keeps and what it pays. A test brings the stage into a mode, ends a
 * wave or the base with KillAll, BeatBoss or Lose, and then waits with Reaches for the next state.
 * The stage, the user's progress and the tables are shared through Main, User and Tables, so
 * values are written there before the stage is entered or the figures are recalculated. Several
 * tests wait for an intermediate state first, since PLAYING may still be left from the wave
 * before.
 */
#include "battle/Tower.h"
#include "battle/field/SkillChest.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyStat.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/monsters/MonsterHPBar.h"
#include "battle/stage/BattleMapManager.h"
#include "battle/stage/StageEndWindows.h"
#include "core/GameSpeed.h"
#include "core/Msg.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "progression/AddonSettingWindow.h"

namespace cobalt
{

using enum STAGESTATE;
using testing::ElementsAre;

namespace
{

/// Cards that carry a new player over the first floors with no help.
void GiveHeadStart()
{
    Tables().m_CAD[Card::BaseAttack]->m_CurLevel = Tables().m_CAD[Card::BaseHP]->m_CurLevel = 30;
    // The stage is loaded after the levels are set, so that the fight begins with the stronger
    // base.
    Main::m_StageManager->Load(StageType::Normal);
}

} // namespace

// Each cleared floor asks for a card and then a reward, and the next floor starts only once both
// are answered. After three clears the player stands on floor 4, and the restart must bring back
// that floor and the same card levels from what was saved.
TEST_F(Tower, IsClimbedFloorAfterFloorByTapsAndARestartKeepsFloorAndCards)
{
    GiveHeadStart();
    const std::string cardsAtFirst = User().CreateCardLevelState();
    for (int floor = 1; floor <= 3; ++floor)
    {
        ASSERT_EQ(User().m_CurStageIndex, floor);
        ASSERT_TRUE(Opens("CardWindow", 120));
        game.Tap("CardSlot.ClickCard");
        game.Tap("RewardWindow.ClickGetRuby");
        ASSERT_TRUE(Reaches(PLAYING));
    }
    EXPECT_GE(game.Jewels(), 1500);
    const std::string cards = User().CreateCardLevelState();
    EXPECT_NE(cards, cardsAtFirst);

    game.Restart();
    game.LogIn();
    EXPECT_EQ(User().m_CurStageIndex, 4);
    EXPECT_EQ(User().m_MaxClearStageIndex, 4);
    EXPECT_EQ(User().CreateCardLevelState(), cards);
}

// Both switches sit inside windows that appear only after a clear, so the first floor has to be
// won before they can be tapped. Once the card switch is on, the reward window opens without a
// card being tapped.
TEST_F(Tower, IsClimbedUnattendedOnceTheAutoSwitchesAreOn)
{
    GiveHeadStart();
    ASSERT_TRUE(Opens("CardWindow", 120));
    game.Tap("CardWindow.m_AutoPassToggle");
    ASSERT_TRUE(Opens("RewardWindow"));
    game.Tap("RewardWindow.m_AutoPassToggle");

    game.Wait(300);
    EXPECT_GE(User().m_CurStageIndex, 6);
}

// With the automatic boss switched off, a cleared wave is followed by another wave of the same
// floor.
TEST_F(Tower, RepeatsWavesUntilTheBossIsCalledAndNoWaveBreaksIntoThatFight)
{
    game.Tap("StageWindow.m_BossAutoToggleBtn");
    KillAll();
    ASSERT_TRUE(Reaches(PLAYING));
    EXPECT_EQ(Stage().m_StageType, StageType::Normal);
    EXPECT_GT(Main::m_EnemyManager->m_CurMonCnt, 1);

    KillAll();
    // The boss is called right after a clear, while the next wave is still due. Three seconds
    // later that wave must not have replaced the boss fight.
    game.Tap("StageWindow.ClickBossSpawnBtn");
    game.Wait(3);
    EXPECT_EQ(Stage().m_StageType, StageType::Normal_Boss);
    EXPECT_NE(Main::m_EnemyManager->SearchBossTarget(), nullptr);
}

// Kills go on adding up over repeated waves and pass the 3 that a wave holds, but the progress
// stays at 1.
TEST_F(Tower, WithTheBossLeftWaitingTheProgressStopsFullAndSaysTheBossIsReady)
{
    Stage().m_pSST->m_iMaxMonsterSpawnCnt = 3;
    game.Tap("StageWindow.m_BossAutoToggleBtn");
    for (int wave = 0; wave < 4; ++wave)
    {
        KillAll();
        // The cleared state is awaited first; otherwise PLAYING would be met at once by the wave
        // that has just been killed.
        ASSERT_TRUE(Reaches(KillAllMonster));
        ASSERT_TRUE(Reaches(PLAYING));
    }
    game.Wait(1);
    EXPECT_GT(User().m_CurMonsterKillCnt, 3);
    EXPECT_EQ(Main::m_StageWindow->m_StageBar->m_fValue, 1);
    EXPECT_LE(Main::m_StageWindow->m_StageBar->m_ProgressBar->Value(), 1);
    EXPECT_TRUE(game.ShowsMessage(Msg::BossReady));
    game.ExpectLabelsFit();

    game.Tap("StageWindow.ClickBossSpawnBtn");
    ASSERT_TRUE(Reaches(PLAYING));
    EXPECT_FALSE(game.ShowsMessage(Msg::BossReady));
}

// Sub-bosses count as much as plain monsters: of 4 + 1 monsters one kill makes 20 percent and
// three make 60, while two of 8 make 25.
TEST_F(Tower, TheProgressIsTheShareOfTheWaveThatHasFallenAndMovesWithEachKill)
{
    const struct
    {
        int monsters, subBosses, kills;
        const char* shown;
    } cases[] = {
        {4, 1, 0, "Progress 0%"},
        {4, 1, 1, "Progress 20%"},
        {4, 1, 3, "Progress 60%"},
        {8, 0, 2, "Progress 25%"},
    };
    const StageBar& bar = *Main::m_StageWindow->m_StageBar;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.shown);
        // The sizes must be in the table before the stage is entered, because the wave is spawned
        // from them.
        Stage().m_pSST->m_iMaxMonsterSpawnCnt = each.monsters;
        Stage().m_pSST->m_iMaxSubBossSpawnCnt = each.subBosses;
        Enter(StageType::Normal);
        // The living are collected first, so that no monster dies while ForEachLiving is still
        // going through them.
        std::vector<MonsterCharManager*> living;
        Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });
        ASSERT_EQ(User().m_CurMonsterKillCnt, 0);
        ASSERT_EQ(living.size(), size_t(each.monsters + each.subBosses));
        for (int kill = 0; kill < each.kills; ++kill)
            living[kill]->AddDamage(living[kill]->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);

        EXPECT_EQ(bar.m_ProgressLabel->Text(), each.shown);
        // The text changes with the kill itself, the bar only over the next frames.
        game.Frames(10);
        EXPECT_EQ(bar.m_ProgressBar->Value() > 0, each.kills > 0);
    }

    // The boss comes alone, and nothing of it has fallen yet.
    MeetBoss();
    EXPECT_EQ(bar.m_ProgressLabel->Text(), "Progress 0%");
}

// The boss's bar is checked before leaving, so that its absence in the lobby means it was taken
// away.
TEST_F(Tower, TheLobbyFromThePauseLeavesNothingOfTheFightOnScreen)
{
    MeetBoss();
    ASSERT_TRUE(Main::m_MonsterHPBar->IsActiveInHierarchy());
    game.Tap("StageWindow.ClickPauseBtn");
    game.Tap("StageWindow.ClickLobbyBtn");
    ASSERT_TRUE(Reaches(NONE, 3));
    game.Settle();
    int living = 0;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager&) { ++living; });
    EXPECT_EQ(living, 0);
    EXPECT_FALSE(Main::m_MonsterHPBar->IsActiveInHierarchy());
}

// A lost fight and a retry take the same way back: the ordinary waves of floor 1, with the base at
// full HP again.
TEST_F(Tower, ALostOrRetriedBossFightStartsTheSameFloorAgain)
{
    const std::function<void()> endings[] = {Lose, [] { Main::m_StageWindow->ClickRetry(); }};
    for (const auto& end : endings)
    {
        MeetBoss();
        end();
        // Waiting for the spawn state shows that the floor really started anew.
        ASSERT_TRUE(Reaches(SPAWN_SUB1_NMONSTER));
        ASSERT_TRUE(Reaches(PLAYING));
        EXPECT_EQ(Stage().m_StageType, StageType::Normal);
        EXPECT_EQ(User().m_CurStageIndex, 1);
        EXPECT_EQ(Main::m_MyCharManager->m_Stat->m_CurHP, Main::m_MyCharManager->m_Stat->m_MaxHP);
    }
}

// The call comes after the base has fallen but before the stage has reloaded. It must not cancel
// that reload.
TEST_F(Tower, CallingTheBossOverARuinStillReloadsTheFloor)
{
    Lose();
    game.Wait(1);
    Main::m_StageWindow->ClickBossSpawnBtn();
    EXPECT_TRUE(Reaches(LOADING));
}

// With the switch on, a loss spends the one ticket and leads back to floor 1, while the highest
// floor reached stays at 700. The second loss finds no ticket, so the stage shows the message and
// remains in GAMEOVER.
TEST_F(Tower, RebirthTakesATicketAndWithoutOneTheStageWaits)
{
    User().m_CurStageIndex = User().m_MaxClearStageIndex = 700;
    User().m_DungeonTicket[Ticket::Revival] = 1;
    game.Tap("StageWindow.m_NormalRevivialAutoToggle");
    Lose();
    ASSERT_TRUE(Reaches(PLAYING));
    EXPECT_EQ(User().m_CurStageIndex, 1);
    EXPECT_EQ(User().m_MaxClearStageIndex, 700);
    EXPECT_EQ(User().m_RevivalCnt, 1);

    Lose();
    game.Wait(2.5f);
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughRebirthTickets));
    EXPECT_EQ(Stage().m_StageState, GAMEOVER);
}

// The follow-up to a cleared wave runs on the game's time. During the hold five seconds pass
// without it, yet it is not lost: after the release the boss is spawned.
TEST_F(Tower, AWaveClearedWhileTimeStandsStillIsFollowedUpLater)
{
    TimeHold hold;
    hold.Hold();
    game.Frames(1);
    KillAll();
    game.Wait(5);
    EXPECT_EQ(Stage().m_StageState, KillAllMonster);

    hold.Release();
    EXPECT_TRUE(Reaches(SPAWN_NBOSS));
}

// Clearing a wave, losing, beating the boss and choosing a card each leave a later step pending.
// Entering a mode two frames afterwards must drop that step, or the floor would reload or a window
// would open in the middle of the mode.
TEST_F(Tower, WhatAFloorHadPutOffDoesNotBreakIntoAMode)
{
    const std::function<void()> pending[] = {KillAll, Lose, [this] { BeatBoss(); },
                                             [this] {
                                                 BeatBoss();
                                                 game.Tap("CardSlot.ClickCard");
                                             }};
    for (const auto& putOff : pending)
    {
        Enter(StageType::Normal);
        putOff();
        game.Frames(2);
        Enter(StageType::DPSDungeon);
        game.Wait(3);
        EXPECT_EQ(Stage().m_StageType, StageType::DPSDungeon);
        EXPECT_FALSE(game.IsOpen("CardWindow") || game.IsOpen("RewardWindow"));
    }
}

// The floor index stops at the last floor: from 26299 the first clear leads to 26300 and the
// second stays there.
TEST_F(Tower, EndsAtItsLastFloor)
{
    User().m_CurStageIndex = 26299;
    for (int clear = 0; clear < 2; ++clear)
    {
        Stage().m_StageClear = true;
        Enter(StageType::Normal);
        EXPECT_EQ(User().m_CurStageIndex, 26300);
    }

    Table<StageTable> shortTower("a short tower", 40000);
    shortTower.Fill(499);
    // The limit comes from the table, not from a constant: with one filled up to 499, a clear on
    // floor 499 changes nothing. The tables are swapped back before the checks, so a failed check
    // cannot leave the short one in place.
    std::swap(Tables().m_SST, shortTower);
    User().m_CurStageIndex = User().m_MaxClearStageIndex = 499;
    Stage().AddIndexNormalBoss();
    std::swap(Tables().m_SST, shortTower);
    EXPECT_EQ(User().m_CurStageIndex, 499);
    EXPECT_EQ(User().m_MaxClearStageIndex, 499);
}

// Up to floor 29 each step sends a request. After that the gap is six floors: 29, 35, 41.
TEST_F(Tower, AsksForTheRankOnEveryLowFloorAndThenOnEverySixth)
{
    // With the stage stopped, only the direct calls below raise the floor.
    Stage().SetState(NONE);
    User().m_CurStageIndex = 27;
    std::vector<int> floors;
    while (User().m_CurStageIndex < 42)
    {
        const int before = game.Requests("getstagerank");
        Stage().AddIndexNormalBoss();
        // The request needs time to go out before it can be counted.
        game.Settle();
        if (game.Requests("getstagerank") > before)
            floors.push_back(User().m_CurStageIndex);
    }
    EXPECT_THAT(floors, ElementsAre(28, 29, 35, 41));
}

// The stage passes its spawn state but waits there for as long as the talk lasts. Afterwards it
// goes on almost at once, so the wait is not started over.
TEST_F(Tower, ADialogueHoldsTheFirstWave)
{
    Stage().Load(StageType::Normal);
    ASSERT_TRUE(Reaches(SPAWN_SUB1_NMONSTER));
    Stage().m_isTalking = true;
    EXPECT_FALSE(Reaches(PLAYING, 5));
    Stage().m_isTalking = false;
    EXPECT_TRUE(Reaches(PLAYING, 0.1f));
}

// Of 3000 loads a fifth, 600, should have weather, which is 100 for each of the six types. The
// tolerance of 35 is about three and a half standard deviations, wide enough for chance and narrow
// enough to notice a type that is missing or doubled.
TEST_F(Tower, OneFloorInFiveHasWeatherAndNoModeHasAny)
{
    BattleMapManager& maps = *Main::m_BattleMapManager;
    const auto countWeathers = [&] {
        std::array<int, 7> counts{};
        for (int load = 0; load < 3000; ++load)
        {
            maps.CreateDayWeather();
            // A type outside 0 to 6 makes at() throw instead of writing past the array.
            ++counts.at(maps.m_StageWeatherType);
        }
        return counts;
    };
    const std::array<int, 7> counts = countWeathers();
    for (int type = 1; type <= 6; ++type)
        EXPECT_NEAR(counts[type], 100, 35) << type;

    Stage().m_StageType = StageType::PvP;
    EXPECT_EQ(countWeathers()[0], 3000);
}

// With no cards at all one unit of the first kind is still allowed and the others are at 0, so a
// unit of kind 1 cannot be spawned.
TEST_F(Tower, UnitCapsAddUpCardsPurchasesAndRewards)
{
    for (CardTable& card : Tables().m_CAD)
        card.m_CurLevel = 0;
    Stage().UpdateUnitMaxSpawnCnt();
    EXPECT_THAT(Stage().m_UnitMaxSpawnCnt, ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Stage().isUnitSpawnAble(1));

    Level(10) = Level(101) = Level(107) = Level(108) = Level(64) = Level(104) = 1;
    Tables().m_SHT[11]->m_BuyCnt = 2;
    Tables().m_SHT[6]->m_BuyCnt = 7;
    Tables().m_DAY[11]->m_CurGetCnt = 3;
    Tables().m_FLR[33]->m_isClear = 1;
    Main::m_AddonSettingWindow->m_AddMaxUnitCnt[4] = 2;
    // The caps are stored, not worked out on demand, so they have to be updated after the cards,
    // purchases, rewards and addons change.
    Stage().UpdateUnitMaxSpawnCnt();
    EXPECT_THAT(Stage().m_iHeroUnitCnt, ElementsAre(3, 5, 1, 0, 0, 1));
    // Compared with the hero counts above, the caps are higher by 5, 0, 0, 2, 2 and 0; the 2 at
    // index 4 equals the addon's value.
    EXPECT_THAT(Stage().m_UnitMaxSpawnCnt, ElementsAre(8, 5, 1, 2, 2, 1));
}

// The percentages are added before they are applied: attack is 200 * (1 + 0.10 + 0.05) = 230,
// where multiplying them in turn would give 231, and HP is 1000 * (1 + 0.20 + 0.30) = 1500. Index
// 6 of the addon arrays belongs to the base. Unit 4 starts from half the curve and takes only its
// own addon: 100 * 1.5 = 150 and 500 * 1.1 = 550, without the turret.
TEST_F(Tower, AttackAndHPComeFromCardsAddonsAndTheTurret)
{
    LevelTable& curves = *Tables().Find_LVT_Table(7);
    curves.m_ATK = 200;
    curves.m_HP = 1000;
    Level(0) = Level(1) = Level(65) = Level(67) = 7;
    Tables().m_TUR[User().m_TurretLevel]->m_AddATKPer = 10;
    Tables().m_TUR[User().m_TurretLevel]->m_AddHPPer = 20;
    Main::m_AddonSettingWindow->m_ATKBufPercent = {0, 0, 0, 0, 50, 0, 5};
    Main::m_AddonSettingWindow->m_HPBuffPercent = {0, 0, 0, 0, 10, 0, 30};

    EXPECT_DOUBLE_EQ(Stage().GetBaseATK(), 230);
    EXPECT_DOUBLE_EQ(Stage().GetBaseHP(), 1500);
    EXPECT_DOUBLE_EQ(Stage().GetUnitATK(4), 150);
    EXPECT_DOUBLE_EQ(Stage().GetUnitHP(4), 550);
}

// The best second is 70, the 30 and 40 alone, so neither of the two hits of 1000 enters the meter.
// The total deal does include them: 1000 + 1000 + 30 + 40 = 2070.
TEST_F(Tower, TheDamageMeterStartsAtTheSecondHitAndKeepsItsBestSecond)
{
    // Without enemies no other hits can mix into the numbers.
    Main::m_EnemyManager->RemoveInstant();
    Stage().ResetDPSInfo();
    User().m_AddDeal = 0;
    for (const double damage : {1000, 1000, 30, 40})
        Stage().AddDPS(damage, -1);
    game.Wait(1.1f);

    Stage().m_StageType = StageType::DPSDungeon;
    // In this mode the 5 counts for the current second but is not added to the total, and being
    // lower it leaves the best second at 70.
    Stage().AddDPS(5, -1);
    game.Wait(1);
    EXPECT_EQ(Stage().m_CurDPS, 5);
    EXPECT_EQ(Stage().m_CurMaxDPS, 70);
    EXPECT_EQ(User().m_AddDeal, 2070);
}

using Modes = Tower;

// Entering and each cleared wave raise the level by 5: 24, 29, 34. Near the end the step is cut
// short, so 2628 becomes 2630 and not 2633. The level is held by reference, so writing it changes
// the stage manager's own field.
TEST_F(Modes, ADungeonRisesWaveByWaveToTheTablesEndAndEndsWithTheBase)
{
    struct Dungeon
    {
        StageType kind;
        int& level;
        STAGESTATE end;
    };
    const Dungeon dungeons[] = {{StageType::RubyDungeon, Stage().m_RubyDungeonCurLevel, RubyDungeonEnd},
                                {StageType::InfinityDungeon, Stage().m_InfinityDungeonCurLevel, InfinityDungeonEnd},
                                {StageType::DefenceTower, Stage().m_DefenceTowerCurLevel, DefenceTowerEnd}};
    for (const auto& [kind, level, end] : dungeons)
    {
        SCOPED_TRACE(NameOf(kind));
        level = 24;
        Enter(kind);
        EXPECT_EQ(level, 29);
        KillAll();
        EXPECT_EQ(level, 34);

        level = 2628;
        KillAll();
        EXPECT_EQ(level, 2630);
        Lose();
        EXPECT_EQ(Stage().m_StageState, end);
    }
}

// A kill raises the clear level from 10 to 11 and a new boss stands there within three frames, so
// the mode has no end by victory. Only the fall of the base ends it, and the waiting state follows
// about two seconds later.
TEST_F(Modes, TheSpecialBossReturnsOneLevelHigherAndTheRunEndsInItsWait)
{
    Stage().m_CurSBT = Tables().m_SBT[0];
    Stage().m_CurSBT->m_CurClearLevel = 10;
    Enter(StageType::SpecialBoss);
    KillAll();
    game.Frames(3);
    EXPECT_EQ(Stage().m_CurSBT->m_CurClearLevel, 11);
    EXPECT_FALSE(Main::m_EnemyManager->isAllDie());

    Lose();
    EXPECT_FALSE(Reaches(SpecialBossEndWait, 1.9f));
    EXPECT_TRUE(Reaches(SpecialBossEndWait, 0.3f));
}

// The single ticket suffices for one repeat after the loss and is gone afterwards. The time bar is
// then set to one second, so that the second run ends by the clock and not by the base.
TEST_F(Modes, TheDiamondDungeonRepeatsWhileTicketsLastAndCanRunOutOfTime)
{
    User().m_DungeonTicket[Ticket::RubyDungeon] = 1;
    Enter(StageType::RubyDungeon);
    game.Tap("StageWindow.m_RubyDungeonRepeatToggle");
    Lose();
    ASSERT_TRUE(Reaches(PLAYING));
    EXPECT_EQ(User().m_DungeonTicket[Ticket::RubyDungeon], 0);

    Main::m_StageWindow->ShowLeftTimeBar(true, 1);
    ASSERT_TRUE(Reaches(RubyDungeonTimeOver, 2));
    // The HUD's time-over button lies beneath the result, whose button leads to the floor the same way.
    ASSERT_TRUE(game.WaitUntil([] { return Stage().m_ModeResultWindow->m_isVisible; }, 1));
    EXPECT_TRUE(Main::m_StageWindow->m_LeftTimeObjRoot->IsActive());
    game.Tap("ModeResultWindow.ClickEnd");
    EXPECT_TRUE(Reaches(SPAWN_SUB1_NMONSTER));
}

// The stage counts as done when no chest is enabled any more. Six boxes must have been added by
// then, even though the player tries to leave before the result is shown.
TEST_F(Modes, TheChestDungeonDropsAGiftBoxForEachChestAndReturnsToTheFloor)
{
    Main::m_EnemyManager->RemoveInstant();
    const int boxes = Tables().m_ITM[0]->m_CurCnt;
    Enter(StageType::ChestDungeon);
    const auto allOpen = [] {
        return std::ranges::none_of(Stage().m_SkillChest, [](const SkillChest* chest) { return chest->m_Enable; });
    };
    ASSERT_TRUE(game.WaitUntil(allOpen, 15));
    // The vault is won with its last chest: the tower button, pressed before the result comes, does not give it up.
    game.Tap("MainMenuWindow.ClickSubBattleBtn");
    game.Settle();
    game.Tap("MainMenuWindow.ClickNormalDungeonBtn");
    ASSERT_TRUE(game.WaitUntil([] { return Stage().m_ModeResultWindow->m_isVisible; }, 5));
    EXPECT_TRUE(game.ShowsMessage(Msg::VaultEmptied));
    EXPECT_EQ(Tables().m_ITM[0]->m_CurCnt, boxes + 6);
    game.Tap("ModeResultWindow.ClickEnd");
    ASSERT_TRUE(Reaches(LOADING));
    EXPECT_EQ(Stage().m_StageType, StageType::Normal);
}

// The background depends on the week and on the mode: week 9 gives bg9 for the first boss, week 14
// gives bg7 for the second. The second boss's monster index does not run on past 48 but comes
// round to 31, with its level at 10.
TEST_F(Modes, TheRankingBossesLoadAndTheSecondGoesRoundItsMonsters)
{
    User().m_iWeek = 9;
    Enter(StageType::RankingBoss);
    EXPECT_FALSE(Main::m_EnemyManager->isAllDie());
    EXPECT_EQ(Main::m_StageWindow->m_BackGroundSprite->SpriteName(), "bg9");

    User().m_SpawnRankingBoss2Index = 48;
    User().m_iWeek = 14;
    Enter(StageType::RankingBoss2);
    EXPECT_EQ(Main::m_StageWindow->m_BackGroundSprite->SpriteName(), "bg7");
    EXPECT_EQ(User().m_SpawnRankingBoss2Index, 31);
    EXPECT_EQ(User().m_SpawnRankingBoss2Level, 10);
}

} // namespace cobalt
