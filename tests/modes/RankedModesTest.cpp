/*
 * Plays the ranked modes from the outside: a test starts its own TestGame in the lobby or in a
 * battle, sets tickets, levels or scores, enters a mode, and then reads labels, request counts and
 * stage state. Input arrives in three ways: as taps on named controls, as server replies handed
 * straight to a window's RES_ method, or as values written into the shared objects behind Main::
 * and User(). Those objects belong to the running game, so they are written after the TestGame is
 * made and before the step that reads them.
 */
#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/EnemyStat.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/stage/StageManager.h"
#include "core/Msg.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Label.h"
#include "modes/ModeTaps.h"
#include "modes/dungeons/DefenceTowerTurret.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/rankings/StageRankingWindow.h"

namespace cobalt
{
namespace
{
TEST(RankedModes, EachLobbyOpensFromTheMenuAndItsLabelsFit)
{
    const std::pair<std::string, std::string> lobbies[] = {
        {"ClickPvPBtn", "PvPRankingWindow"},
        {"ClickTotalPvPBtn", "TotalPvPRankingWindow"},
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow"},
        {"ClickDefenceTowerBtn", "DefenceTowerRankingWindow"},
        {"ClickDPSDungeonBtn", "DPSDungeonRankingWindow"},
        {"ClickStageRankingBtn", "StageRankingWindow"},
        {"ClickSpecialBossDungeonBtn", "SpecialBossStageListWindow"},
    };
    for (const auto& [button, window] : lobbies)
    {
        SCOPED_TRACE(window);
        // A new game for each pair, so a window left open by one round can neither cover the
        // battle panel nor pass for the result of the next.
        TestGame game = TestGame::InLobby({.language = SystemLanguage::Spanish});
        OpenFromBattlePanel(game, button);
        EXPECT_TRUE(game.IsOpen(window));
        game.ExpectLabelsFit();
    }
}

/// The rank, name, score and reward shown in a row.
std::vector<std::string> Shown(const RankingSlot& row)
{
    return {row.m_RankingLabel->Text(), row.m_UserNameLabel->Text(), row.m_ClearLevelLabel->Text(),
            row.m_RewardCntLabel->Text()};
}

// One reply goes to three boards that show it differently. A score of 1234 reads "1234", "1,234"
// or "Floor 1234", and the 0 in the last row stays "0" on the tower board but is blank on the
// other two. No rank is sent for the listed rows, so the rank shown comes from a row's place in
// the reply. The stage board's own row takes its 42 from m_MaxClearStageIndex and not the 1234
// that the reply gives the player.
TEST(RankedModes, ABoardShowsTheRowsAsSentWithTheRewardOfEachRank)
{
    TestGame game = TestGame::InLobby();
    User().m_NickName = "Me";
    User().m_MaxClearStageIndex = 42;
    // The player is not ranked; the others are sent best first, with one row of no score at the end.
    std::string reply = "1234`0&";
    // A row is id, name and score, split by backquotes and ended by an ampersand.
    for (int rank = 1; rank <= 12; ++rank)
        reply += "id" + std::to_string(rank) + "`P" + std::to_string(rank) + "`" + (rank == 12 ? "0" : "1234") + "&";

    // The receive lambdas hold reply by reference and run later, in the loop, so the string must
    // be complete by then and outlive the array. The vectors follow the order of Shown: rank,
    // name, score, reward.
    const struct
    {
        RankingBoard& board;
        std::function<void()> receive;
        std::vector<std::string> own, first, tenth, eleventh, last;
    } boards[] = {
        {Main::m_DefenceTowerRankingWindow->m_Board,
         [&] { Main::m_DefenceTowerRankingWindow->RES_defencetowerranking("1", reply); },
         {"", "Me", "1234", ""},
         {"1", "P1", "1234", "20000"},
         {"10", "P10", "1234", "2500"},
         {"11", "P11", "1234", "1000"},
         {"12", "P12", "0", "1000"}},
        {Main::m_InfinityDungeon2RankingWindow->m_Board,
         [&] { Main::m_InfinityDungeon2RankingWindow->RES_infinitydungeon2ranking("1", reply); },
         {"", "Me", "1,234", ""},
         {"1", "P1", "1,234", "170"},
         {"10", "P10", "1,234", "10"},
         {"11", "P11", "1,234", "10"},
         {"12", "P12", "", "10"}},
        {Main::m_StageRankingWindow->m_Board,
         [&] { Main::m_StageRankingWindow->RES_stageranking("1", reply); },
         {"", "Me", "Floor 42", ""},
         {"1", "P1", "Floor 1234", "5000"},
         {"10", "P10", "Floor 1234", "1000"},
         {"11", "P11", "Floor 1234", "1000"},
         {"12", "P12", "", "1000"}},
    };
    for (const auto& each : boards)
    {
        // The reward of rank 1 differs from board to board (20000, 170, 5000), so it tells which
        // one failed.
        SCOPED_TRACE(each.first[3]);
        each.receive();
        const auto rows = each.board.m_SlotList.InUse();
        // Asserted, not merely expected, because the checks below index the rows up to 11.
        ASSERT_EQ(each.board.m_SlotList.Count(), 12u);
        EXPECT_EQ(Shown(*each.board.m_MyRankingSlot), each.own);
        EXPECT_EQ(Shown(*rows[0]), each.first);
        EXPECT_EQ(Shown(*rows[9]), each.tenth);
        EXPECT_EQ(Shown(*rows[10]), each.eleventh);
        EXPECT_EQ(Shown(*rows[11]), each.last);
    }

    // A refusal leaves the list as it was.
    Main::m_DefenceTowerRankingWindow->RES_defencetowerranking("0", "");
    EXPECT_EQ(Main::m_DefenceTowerRankingWindow->m_Board.m_SlotList.Count(), 12u);
}

TEST(RankedModes, APlayerWhoIsNotOnTheBoardIsShownNoRankAndNoReward)
{
    TestGame game = TestGame::InLobby();
    OpenFromBattlePanel(game, "ClickDefenceTowerBtn");
    game.Settle();
    const DefenceTowerRankingSlot& own = *Main::m_DefenceTowerRankingWindow->m_Board.m_MyRankingSlot;
    EXPECT_EQ(own.m_RankingLabel->Text(), "");
    EXPECT_EQ(own.m_RewardCntLabel->Text(), "");
    // 20000 is what rank 1 earns on this board in the test above. An unranked player must not be
    // priced as if first, so the number may not turn up anywhere on the screen.
    EXPECT_FALSE(game.Shows("20000"));
}

// Counts requests to see which tab was asked for. The reopened window asks for yesterday's list
// again (1 to 2) while today's count stays at 1, which shows that the tab outlived the closing.
TEST(RankedModes, ABoardKeepsItsTabWhileClosedAndRefreshesAtMostOnceInTwoSeconds)
{
    TestGame game = TestGame::InLobby();
    game.Wait(3);
    OpenFromBattlePanel(game, "ClickDefenceTowerBtn");
    EXPECT_EQ(game.Requests("defencetowerranking"), 1);
    game.Tap("DefenceTowerRankingWindow.ClickYesterdayRanking");
    game.Settle();
    EXPECT_EQ(game.Requests("defencetowerranking_yesterday"), 1);

    game.Tap("DefenceTowerRankingWindow.CloseWindow");
    game.Settle();
    OpenFromBattlePanel(game, "ClickDefenceTowerBtn");
    EXPECT_EQ(game.Requests("defencetowerranking_yesterday"), 2);
    EXPECT_EQ(game.Requests("defencetowerranking"), 1);

    // Two taps in quick succession add one request, 2 to 3, because the second falls inside the
    // two seconds. After a further wait of 2 the same tap goes through and makes it 4.
    game.Tap("DefenceTowerRankingWindow.ClickListReflash");
    game.Settle();
    game.Tap("DefenceTowerRankingWindow.ClickListReflash");
    game.Settle();
    EXPECT_EQ(game.Requests("defencetowerranking_yesterday"), 3);
    game.Wait(2);
    game.Tap("DefenceTowerRankingWindow.ClickListReflash");
    game.Settle();
    EXPECT_EQ(game.Requests("defencetowerranking_yesterday"), 4);
}

// The number in a button's name is not the level it starts at. The expected level is the best
// score less that number less one, and not below zero: 30 with Lv5 gives 24, 30 with Lv20 gives 9,
// and 30 with Lv40 would give -11 and so becomes 0.
TEST(RankedModes, TheFreeStartsBeginBelowTheBestLevelAndTheFirstLevelTakesATicket)
{
    const struct
    {
        std::string menu, window, start;
        // Functions and not references, because a new game is made in each round: Main:: has to be
        // read at the time of the call to reach the objects of the game now running.
        int& (*level)();
        RankingBoard& (*board)();
    } dungeons[] = {
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow", "ClickStartInfinityDungeon",
         []() -> int& { return Main::m_StageManager->m_InfinityDungeonCurLevel; },
         []() -> RankingBoard& { return Main::m_InfinityDungeonRankingWindow->m_Board; }},
        {"ClickDefenceTowerBtn", "DefenceTowerRankingWindow", "ClickStartDefenceTower",
         []() -> int& { return Main::m_StageManager->m_DefenceTowerCurLevel; },
         []() -> RankingBoard& { return Main::m_DefenceTowerRankingWindow->m_Board; }},
    };
    const struct
    {
        double best;
        std::string button;
        int start;
    } starts[] = {{30, "Lv5", 24}, {30, "Lv20", 9}, {30, "Lv40", 0}, {0, "Lv5", 0}};
    for (const auto& dungeon : dungeons)
    {
        for (const auto& start : starts)
        {
            SCOPED_TRACE(dungeon.start + start.button);
            TestGame game = TestGame::InLobby();
            // With no tickets at all, a run that still starts must have been free.
            User().m_DungeonTicket.fill(0);
            OpenFromBattlePanel(game, dungeon.menu);
            dungeon.board().m_MyScore = start.best;
            // No case expects -1, so a level of 0 afterwards was written by the tap and is not
            // left over from before.
            dungeon.level() = -1;
            game.Tap(dungeon.window + "." + dungeon.start + start.button);
            EXPECT_EQ(dungeon.level(), start.start);
            EXPECT_FALSE(game.IsOpen(dungeon.window));
        }

        // The same empty purse stops the Lv1 start: the message appears, the window stays open and
        // the stage type stays Normal, so the refusal has to come before anything is changed.
        SCOPED_TRACE(dungeon.start + "Lv1");
        TestGame game = TestGame::InLobby();
        User().m_DungeonTicket.fill(0);
        OpenFromBattlePanel(game, dungeon.menu);
        game.Tap(dungeon.window + "." + dungeon.start + "Lv1");
        game.Frames(1);
        EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughEntryTickets));
        EXPECT_TRUE(game.IsOpen(dungeon.window));
        EXPECT_EQ(Main::m_StageManager->m_StageType, StageType::Normal);
    }
}

// The level fought first is five above the stored start level of the test above. A best of 30 with
// Lv5 stores 24 and fights 29, hence "Best -1"; with Lv20 it stores 9 and fights 14, hence "Best
// -16". A best of 50 with Lv40 stores 9 and fights 14, hence "Best -36". Caption and title must
// agree on that sum.
TEST(RankedModes, EachRunButtonSaysWhichLevelItsRunFightsFirst)
{
    const struct
    {
        std::string menu, button;
        double best;
        std::string caption, title;
    } runs[] = {
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv1", 0, "From the start",
         "Endless dungeon, floor 5"},
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv5", 30, "Best -1",
         "Endless dungeon, floor 29"},
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv20", 30, "Best -16",
         "Endless dungeon, floor 14"},
        {"ClickDefenceTowerBtn", "DefenceTowerRankingWindow.ClickStartDefenceTowerLv40", 50, "Best -36",
         "Tower defence Lv.14"},
    };
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.button);
        TestGame game = TestGame::InLobby();
        User().m_DungeonTicket.fill(1);
        OpenFromBattlePanel(game, run.menu);
        // Both boards get the best score so that a case need not say which one it uses; the run
        // reads the board of the window it opened.
        Main::m_InfinityDungeonRankingWindow->m_Board.m_MyScore = run.best;
        Main::m_DefenceTowerRankingWindow->m_Board.m_MyScore = run.best;
        EXPECT_TRUE(game.Shows(run.caption));
        game.Tap(run.button);
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 10));
        EXPECT_EQ(Main::m_StageWindow->m_StageNameLabel->Text(), run.title);
    }
}

TEST(RankedModes, TheJewelCaveRisesByFiveALevelUntilTheBaseFallsAndTheTowerIsATapAway)
{
    TestGame game = TestGame::InBattle();
    StageManager& stage = *Main::m_StageManager;
    User().m_DungeonTicket[Ticket::RubyDungeon] = 1;
    OpenFromBattlePanel(game, "ClickRubyDungeonBtn");
    ASSERT_TRUE(game.WaitUntil([&] { return stage.IsPlaying(); }, 10));
    EXPECT_EQ(stage.m_RubyDungeonCurLevel, 5);
    std::vector<MonsterCharManager*> wave;
    // The monsters are gathered before any is hurt, so that kills do not change the set while
    // ForEachLiving is walking it. The size of the wave is needed again for the reward below.
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { wave.push_back(&monster); });
    for (MonsterCharManager* monster : wave)
        monster->AddDamage(monster->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);
    // The level moves from 5 to 10 once the whole wave is dead, and the run carries on without a
    // new entry.
    EXPECT_EQ(stage.m_RubyDungeonCurLevel, 10);
    EXPECT_TRUE(stage.IsPlaying());

    // Hurt, the base is offered its repair; fallen, it is past repair, and the run says how it went.
    Application::Current().platform.advertising->Load(Advertising::Kind::Rewarded, "unit", {});
    // The rewarded advert was loaded before the base is hurt, so that one is ready when the repair
    // button is waited for.
    MyStat& base = *Main::m_MyCharManager->m_Stat;
    base.m_CurHP = base.m_MaxHP * 0.4;
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("StageWindow.ClickAdsHPRecvBtn"); }, 2));
    Main::m_MyCharManager->AddDamage(base.m_MaxHP * 100, false, nullptr);
    EXPECT_TRUE(game.WaitUntil([&] { return stage.m_StageState == STAGESTATE::RubyDungeonEnd; }, 5));
    // The end state has to hold until the player leaves; this wait would catch a run that moves on
    // by itself.
    game.Wait(5);
    EXPECT_EQ(stage.m_StageState, STAGESTATE::RubyDungeonEnd);
    EXPECT_TRUE(game.IsOpen("ModeResultWindow"));
    EXPECT_TRUE(game.Shows("Level reached: Lv.10"));
    // Two for each monster of the one wave that was cleared. The label must equal the number
    // exactly, so a wave of 6 would need the text "12".
    EXPECT_THAT(ScreenReader::VisibleLabels().texts, testing::Contains(std::to_string(2 * wave.size())));
    EXPECT_FALSE(Main::m_StageWindow->m_HPRecvBtnObj->IsActiveInHierarchy());
    game.ExpectLabelsFit();

    game.Tap("ModeResultWindow.ClickEnd");
    EXPECT_TRUE(game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 10));
    EXPECT_FALSE(game.IsOpen("ModeResultWindow"));
}

TEST(RankedModes, ASpecialBossHasABestLevelOnlyOnceARunHasClearedALevelBeyondTheFirst)
{
    TestGame game = TestGame::InBattle();
    User().m_DungeonTicket.fill(1);
    OpenFromBattlePanel(game, "ClickSpecialBossDungeonBtn");
    // Before any run, each row of the boss table has one line with the starting level, and no line
    // claims a best.
    EXPECT_EQ(std::ranges::count(ScreenReader::VisibleLabels().texts, "Starts at Lv.10"), std::ssize(Tables().m_SBT));
    EXPECT_FALSE(game.Shows("Best Lv.10"));

    // Two bosses beaten, the first at the level where runs begin and the second beyond it.
    game.Tap("SpecialBossStageListSlot.ClickBtn");
    game.Tap("SpecialBossRankingWindow.ClickStartSpecialBoss");
    StageManager& stage = *Main::m_StageManager;
    // m_CurClearLevel holds the level being fought. Beating 10 and 11 takes it to 12, where the
    // base falls, so the best is 11, the last level beaten, and not 12, the one lost.
    for (int level : {10, 11})
    {
        std::vector<MonsterCharManager*> living;
        ASSERT_TRUE(game.WaitUntil(
            [&] {
                // The condition is tried many times, so the list is emptied at each try; otherwise
                // monsters from earlier tries would pile up in it.
                living.clear();
                Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });
                // The level alone is not enough: with no monster alive yet, the loop below would
                // hurt nothing and the next level would never come.
                return stage.IsPlaying() && stage.m_CurSBT->m_CurClearLevel == level && !living.empty();
            },
            10));
        // Nor does the battle's title give a best before there is one.
        EXPECT_TRUE(game.Shows(level == 10 ? "Special boss Lv.10" : "Special boss Lv.11"));
        for (MonsterCharManager* monster : living)
            monster->AddDamage(monster->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_CurSBT->m_CurClearLevel == 12; }, 5));
    const MyStat& base = *Main::m_MyCharManager->m_Stat;
    Main::m_MyCharManager->AddDamage(base.m_MaxHP * 100, false, nullptr);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("ModeResultWindow"); }, 10));
    EXPECT_TRUE(game.Shows("Best Lv.11"));
    game.Tap("ModeResultWindow.ClickEnd");
    game.Settle();

    OpenFromBattlePanel(game, "ClickSpecialBossDungeonBtn");
    EXPECT_TRUE(game.Shows("Best Lv.11"));
}

std::vector<Ref<DefenceTowerTurret>> DefenceTowers()
{
    // Searches the scene anew at each call, so the result fits the stage that is loaded at that
    // moment.
    return Main::m_StageManager->m_DummmyRoot->Parent()->GetAllInChildren<DefenceTowerTurret>();
}

TEST(RankedModes, DefenceTowersShootOnlyInTheirModeAndKeepAFarTargetAtTheirLevelsPace)
{
    constexpr int kAttackLevel = 3;
    // Over 90 frames of 1/30 s: a reload of 1 s fires thrice, one of 0.1 s on every fourth frame.
    const struct
    {
        int speedLevel;
        // Shots allowed over the 90 frames. At every fourth frame 90 / 4 gives 22 or 23, and at
        // one a second 3. The lower bounds leave room for a reload already under way when counting
        // starts.
        int leastShots, mostShots;
    } paces[] = {{0, 2, 3}, {90, 20, 23}};
    for (const auto& pace : paces)
    {
        SCOPED_TRACE(pace.speedLevel);
        TestGame game = TestGame::InBattle();
        game.Wait(10);
        ASSERT_EQ(DefenceTowers().size(), 4);
        for (const Ref<DefenceTowerTurret>& tower : DefenceTowers())
            EXPECT_EQ(tower->m_pTarget, nullptr);

        Main::m_StageManager->Load(StageType::DefenceTower);
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 10));
        // Which tower finds a target first is not fixed, so whichever has one is taken, and its
        // own levels are then set.
        DefenceTowerTurret* tower = nullptr;
        ASSERT_TRUE(game.WaitUntil(
            [&] {
                for (const Ref<DefenceTowerTurret>& each : DefenceTowers())
                    tower = each->m_pTarget ? each.Get() : tower;
                return tower != nullptr;
            },
            30));
        // The levels of all towers lie in one array, kLevelsPerTower to a tower. The attack level
        // comes first in a tower's block and the speed level second.
        const size_t levels = size_t(tower->m_ArrayIndex) * DefenceTowerTurret::kLevelsPerTower;
        User().m_TowerLevel.at(levels) = kAttackLevel;
        User().m_TowerLevel.at(levels + 1) = pace.speedLevel;
        MonsterCharManager* far = tower->m_pTarget.Get();
        // Moved far away after it was chosen, so the test sees whether a tower keeps a target it
        // already has. The huge health lets it live through all the shots.
        far->GetNode().SetPosition({0, 20000});
        far->m_Stat->m_MaxHP = far->m_Stat->m_CurHP = 1e12;

        // At attack level 3 a shot is (10 + 30) / 100, or 40 per cent, of the base's attack.
        const double shot = Main::m_MyCharManager->m_Stat->GetRealAttackStr() * (10 + 10 * kAttackLevel) / 100;
        // Out of the base's reach too, and no longer its target.
        Main::m_MyCharManager->m_CurTarget = nullptr;
        int shots = 0;
        for (int frame = 0; frame < 90; ++frame)
        {
            const double before = far->m_Stat->m_CurHP;
            game.Frames(1);
            // A frame counts as a shot when the loss of health matches one shot of this tower to
            // within a millionth. Damage of another size, from another source, is left out.
            shots += std::abs(before - far->m_Stat->m_CurHP - shot) < 1e-6 * shot;
        }
        EXPECT_GE(shots, pace.leastShots);
        EXPECT_LE(shots, pace.mostShots);
        EXPECT_EQ(tower->m_pTarget, far);
    }
}

TEST(RankedModes, ABossRunThatIsLostShowsItsGameOverAndOnlyTheWeeklyBossUploadsItsPoints)
{
    // Each in another language, to see that the popup fits.
    const struct
    {
        StageType kind;
        int uploads;
        SystemLanguage language;
    } kinds[] = {{StageType::SpecialBoss, 0, SystemLanguage::Korean},
                 {StageType::RankingBoss, 0, SystemLanguage::English},
                 {StageType::RankingBoss2, 1, SystemLanguage::Spanish}};
    for (const auto& [kind, uploads, language] : kinds)
    {
        SCOPED_TRACE(int(kind));
        TestGame game = TestGame::InBattle({.language = language});
        StageManager& stage = *Main::m_StageManager;
        // The loss is set up directly, without playing the run: type and points must be in place
        // before SetState, since the game over is handled from them.
        stage.m_StageType = kind;
        // Too large for 32 bits, so the upload below also shows that the points are sent in full
        // and as plain digits.
        stage.m_TotalAttackPoint = 123456789012;
        stage.SetState(STAGESTATE::GAMEOVER);
        // The popup is delayed: still closed after 1.5 seconds and open after 2.5.
        game.Wait(1.5f);
        EXPECT_FALSE(game.IsOpen("SpecialBossGameOverWindow"));

        game.Wait(1);
        EXPECT_TRUE(game.IsOpen("SpecialBossGameOverWindow"));
        game.ExpectLabelsFit();
        EXPECT_EQ(game.Requests("endinfinitydungeon2"), uploads);
        if (uploads > 0)
        {
            EXPECT_EQ(game.LastSent("endinfinitydungeon2", "Point"), "123456789012");
        }

        game.Tap("SpecialBossGameOverWindow.ClickEnd");
        game.Wait(2);
        EXPECT_FALSE(game.IsOpen("SpecialBossGameOverWindow"));
        EXPECT_TRUE(game.IsOpen("LobbyWindow"));
        EXPECT_EQ(stage.m_StageState, STAGESTATE::NONE);
        // Counted again after leaving, because going back to the lobby must not upload the same
        // points twice.
        EXPECT_EQ(game.Requests("endinfinitydungeon2"), uploads);
    }
}
} // namespace
} // namespace cobalt
