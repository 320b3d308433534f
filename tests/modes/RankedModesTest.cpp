#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/EnemyStat.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/stage/StageManager.h"
#include "economy/mail/MailBoxWindow.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "modes/dungeons/DefenceTowerTurret.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/pvp/PvPDummyChar.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "modes/rankings/StageRankingWindow.h"

namespace cobalt
{
namespace
{
void OpenFromBattlePanel(TestGame& game, const std::string& button)
{
    game.Tap("MainMenuWindow.ClickSubBattleBtn");
    game.Settle();
    game.Tap("MainMenuWindow." + button);
    game.Settle();
}

/// By the menu's tower button, to a floor under way.
bool GoesBackToTheTower(TestGame& game)
{
    OpenFromBattlePanel(game, "ClickNormalDungeonBtn");
    const StageManager& stage = *Main::m_StageManager;
    return game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 10);
}

/// One strong character, or none, in the deck and in the roster.
void FieldOwnSide(bool isStrong)
{
    constexpr int kCharacter = 6;
    User().m_CharDeckList.fill(-1);
    User().m_CharDeckList.at(User().m_SelectedCharDeckIndex * 10) = isStrong ? kCharacter : -1;
    for (CHTTable& character : Tables().m_CHT)
        character.m_CurLevel = 0;
    Tables().Find_CHT_Table(kCharacter)->m_CurLevel = isStrong ? 300 : 0;
}

struct MatchMode
{
    std::string button, lobby, start, endCommand;
    int ticket;
    std::string won, lost;
    Label& (*result)();
    /// The start button of the hardest level, the start command and the HUD's switch of repeats.
    std::string hardestStart, startCommand, autoToggle;
};

const MatchMode kMatchModes[] = {
    {"ClickPvPBtn", "PvPRankingWindow", "PvPRankingWindow.ClickStartPvP0", "endpvp", Ticket::PvP, "PvP Win", "PvP Lose",
     [] -> Label& { return *Main::m_PvPRankingWindow->m_PvPResultLabel; }, "PvPRankingWindow.ClickStartPvP3",
     "startpvp", "StageWindow.m_PvPAutoToggle"},
    {"ClickTotalPvPBtn", "TotalPvPRankingWindow", "TotalPvPRankingWindow.ClickStartTotalPvP0", "endtotalpvp",
     Ticket::TotalPvP, "TotalPvP Win", "TotalPvP Lose",
     [] -> Label& { return *Main::m_TotalPvPRankingWindow->m_TotalPvPResultLabel; },
     "TotalPvPRankingWindow.ClickStartTotalPvP3", "starttotalpvp", "StageWindow.m_TotalPvPAutoToggle"},
};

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
        TestGame game = TestGame::InLobby({.language = SystemLanguage::Spanish});
        OpenFromBattlePanel(game, button);
        EXPECT_TRUE(game.IsOpen(window));
        game.ExpectLabelsFit();
    }
}

/// The rank, name, score and reward shown in a row.
std::vector<std::string> Shown(const RankingSlot& row)
{
    return {row.m_RankingLabel->Text(), row.m_UserNameLabel->Text(), row.m_ScoreLabel->Text(),
            row.m_RewardCntLabel->Text()};
}

TEST(RankedModes, ABoardShowsTheRowsAsSentWithTheRewardOfEachRank)
{
    TestGame game = TestGame::InLobby();
    User().m_NickName = "Me";
    User().m_MaxClearStageIndex = 42;
    // The player is not ranked; the others are sent best first, with one row of no score at the end.
    std::string reply = "1234`0&";
    for (int rank = 1; rank <= 12; ++rank)
        reply += "id" + std::to_string(rank) + "`P" + std::to_string(rank) + "`" + (rank == 12 ? "0" : "1234") + "&";

    const struct
    {
        RankingBoard& board;
        std::function<void()> receive;
        std::vector<std::string> own, first, tenth, eleventh, last;
    } boards[] = {
        {Main::m_DefenceTowerRankingWindow->m_Board,
         [&] { Main::m_DefenceTowerRankingWindow->RES_defencetowerranking("1", reply); },
         {"", "Me", "1234", "20000"},
         {"1", "P1", "1234", "20000"},
         {"10", "P10", "1234", "2500"},
         {"11", "P11", "1234", "1000"},
         {"12", "P12", "0", "1000"}},
        {Main::m_InfinityDungeon2RankingWindow->m_Board,
         [&] { Main::m_InfinityDungeon2RankingWindow->RES_infinitydungeon2ranking("1", reply); },
         {"", "Me", "1,234", "200"},
         {"1", "P1", "1,234", "170"},
         {"10", "P10", "1,234", "10"},
         {"11", "P11", "1,234", "10"},
         {"12", "P12", "", "10"}},
        {Main::m_StageRankingWindow->m_Board,
         [&] { Main::m_StageRankingWindow->RES_stageranking("1", reply); },
         {"", "Me", "Floor 42", "5000"},
         {"1", "P1", "Floor 1234", "5000"},
         {"10", "P10", "Floor 1234", "1000"},
         {"11", "P11", "Floor 1234", "1000"},
         {"12", "P12", "", "1000"}},
    };
    for (const auto& each : boards)
    {
        SCOPED_TRACE(each.own[3]);
        each.receive();
        const auto rows = each.board.m_SlotList.InUse();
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

TEST(RankedModes, TheFreeStartsBeginBelowTheBestLevelAndTheFirstLevelTakesATicket)
{
    const struct
    {
        std::string menu, window, start;
        int& (*level)();
        RankingBoard& (*board)();
    } dungeons[] = {
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow", "ClickStartInfinityDungeon",
         [] -> int& { return Main::m_StageManager->m_InfinityDungeonCurLevel; },
         [] -> RankingBoard& { return Main::m_InfinityDungeonRankingWindow->m_Board; }},
        {"ClickDefenceTowerBtn", "DefenceTowerRankingWindow", "ClickStartDefenceTower",
         [] -> int& { return Main::m_StageManager->m_DefenceTowerCurLevel; },
         [] -> RankingBoard& { return Main::m_DefenceTowerRankingWindow->m_Board; }},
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
            User().m_DungeonTicket.fill(0);
            OpenFromBattlePanel(game, dungeon.menu);
            dungeon.board().m_MyScore = start.best;
            dungeon.level() = -1;
            game.Tap(dungeon.window + "." + dungeon.start + start.button);
            EXPECT_EQ(dungeon.level(), start.start);
            EXPECT_FALSE(game.IsOpen(dungeon.window));
        }

        SCOPED_TRACE(dungeon.start + "Lv1");
        TestGame game = TestGame::InLobby();
        User().m_DungeonTicket.fill(0);
        OpenFromBattlePanel(game, dungeon.menu);
        game.Tap(dungeon.window + "." + dungeon.start + "Lv1");
        game.Frames(1);
        EXPECT_TRUE(game.Shows("입장권이 부족합니다."));
        EXPECT_TRUE(game.IsOpen(dungeon.window));
        EXPECT_EQ(Main::m_StageManager->m_StageType, StageType::Normal);
    }
}

TEST(RankedModes, ADungeonStartedByTapsReportsItsResultOnceAndTheTowerIsATapAway)
{
    const struct
    {
        std::string button;
        std::vector<std::string> taps;
        std::string command, lobby;
    } dungeons[] = {
        {"ClickInfinityDungeonBtn",
         {"InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv1"},
         "endinfinitydungeon",
         "InfinityDungeonRankingWindow"},
        {"ClickDefenceTowerBtn",
         {"DefenceTowerRankingWindow.ClickStartDefenceTowerLv1"},
         "enddefencetower",
         "DefenceTowerRankingWindow"},
        {"ClickDPSDungeonBtn",
         {"DPSDungeonRankingWindow.ClickStartDPSDungeon"},
         "enddpsdungeon",
         "DPSDungeonRankingWindow"},
        {"ClickSpecialBossDungeonBtn",
         {"SpecialBossStageListSlot.ClickBtn", "SpecialBossRankingWindow.ClickStartSpecialBoss"},
         "endspecialboss",
         "SpecialBossRankingWindow"},
    };
    for (const auto& dungeon : dungeons)
    {
        SCOPED_TRACE(dungeon.command);
        TestGame game = TestGame::InBattle();
        OpenFromBattlePanel(game, dungeon.button);
        for (const std::string& tap : dungeon.taps)
            game.Tap(tap);
        EXPECT_TRUE(game.WaitUntil([&] { return game.Requests(dungeon.command) > 0; }, 600));
        game.Wait(10);
        EXPECT_EQ(game.Requests(dungeon.command), 1);
        EXPECT_TRUE(game.IsOpen(dungeon.lobby));

        game.Tap(dungeon.lobby + ".CloseWindow");
        EXPECT_TRUE(GoesBackToTheTower(game));
    }
}

TEST(RankedModes, TheChestVaultOpensEachChestOnceAndThenTheFloorComesBack)
{
    TestGame game = TestGame::InBattle();
    StageManager& stage = *Main::m_StageManager;
    User().m_DungeonTicket[Ticket::ChestDungeon] = 1;
    const int floor = User().m_CurStageIndex;
    OpenFromBattlePanel(game, "ClickChestDungeonBtn");
    EXPECT_EQ(User().m_DungeonTicket[Ticket::ChestDungeon], 0);
    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_StageState == STAGESTATE::SPAWN_CHESTDUNGEON; }, 5));
    ASSERT_TRUE(game.WaitUntil([&] { return stage.IsPlaying(); }, 5));
    EXPECT_EQ(stage.m_StageType, StageType::ChestDungeon);

    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 120));
    EXPECT_EQ(std::ranges::count(game.Sounds(), "openbox"), std::ssize(stage.m_SkillChest));
    EXPECT_EQ(User().m_CurStageIndex, floor);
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
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { wave.push_back(&monster); });
    for (MonsterCharManager* monster : wave)
        monster->AddDamage(monster->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);
    EXPECT_EQ(stage.m_RubyDungeonCurLevel, 10);
    EXPECT_TRUE(stage.IsPlaying());

    Main::m_MyCharManager->AddDamage(Main::m_MyCharManager->m_Stat->m_MaxHP * 100, false, nullptr);
    EXPECT_TRUE(game.WaitUntil([&] { return stage.m_StageState == STAGESTATE::RubyDungeonEnd; }, 5));
    game.Wait(5);
    EXPECT_EQ(stage.m_StageState, STAGESTATE::RubyDungeonEnd);

    EXPECT_TRUE(GoesBackToTheTower(game));
}

TEST(RankedModes, AMatchIsFoughtByTapsToItsEndIsPaidOnceAndTheTowerIsATapAway)
{
    for (const MatchMode& mode : kMatchModes)
    {
        for (const bool isStrong : {true, false})
        {
            SCOPED_TRACE(mode.endCommand + (isStrong ? " won" : " lost"));
            TestGame game =
                TestGame::InBattle({.language = isStrong ? SystemLanguage::Korean : SystemLanguage::Spanish});
            FieldOwnSide(isStrong);
            User().m_DungeonTicket.at(mode.ticket) = 1;
            OpenFromBattlePanel(game, mode.button);
            game.Tap(mode.start);
            EXPECT_EQ(User().m_DungeonTicket.at(mode.ticket), 0);
            const double jewels = game.Jewels();

            ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.endCommand) > 0; }, 120));
            game.Settle();
            EXPECT_EQ(game.LastSent(mode.endCommand, "isWin"), isStrong ? "1" : "0");
            EXPECT_EQ(mode.result().Text(), isStrong ? mode.won : mode.lost);
            EXPECT_EQ(game.Jewels() - jewels, isStrong ? 300 : 100);
            EXPECT_TRUE(game.IsOpen(mode.lobby));
            game.ExpectLabelsFit();

            game.Wait(10);
            EXPECT_EQ(game.Requests(mode.endCommand), 1);
            EXPECT_EQ(game.Jewels() - jewels, isStrong ? 300 : 100);

            game.Tap(mode.lobby + ".CloseWindow");
            EXPECT_TRUE(GoesBackToTheTower(game));
        }
    }
}

/// A "startpvp" reply that offers the opponent of that snapshot.
std::string OfferOf(const std::string& indices, const std::string& levels, const std::string& runes,
                    const std::string& stats, const std::string& weapons)
{
    return "0`rival`Rival`" + indices + "`" + levels + "`0`" + runes + "`" + stats + "`" + weapons + "`-5`0.5`7`&";
}

std::vector<bool> EnemiesInPlay()
{
    std::vector<bool> enabled;
    for (const PvPDummyChar* fighter : Main::m_PvPManager->m_Match.m_PvPCharList[PvPMatch::kEnemySide])
        enabled.push_back(fighter->m_Enable);
    return enabled;
}

TEST(RankedModes, RepeatedMatchesStartAtTheEvenLevelUntilTheTicketsRunOut)
{
    for (const MatchMode& mode : kMatchModes)
    {
        SCOPED_TRACE(mode.startCommand);
        TestGame game = TestGame::InBattle();
        FieldOwnSide(false);
        User().m_DungeonTicket.at(mode.ticket) = 2;
        OpenFromBattlePanel(game, mode.button);
        game.Tap(mode.hardestStart);
        EXPECT_EQ(game.LastSent(mode.startCommand, "Level"), "3");
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::PLAYING; }, 10));
        game.Tap(mode.autoToggle);

        ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.startCommand) == 2; }, 60));
        EXPECT_EQ(game.LastSent(mode.startCommand, "Level"), "1");
        EXPECT_EQ(User().m_DungeonTicket.at(mode.ticket), 0);
        EXPECT_FALSE(game.IsOpen(mode.lobby));

        ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.endCommand) == 2; }, 60));
        game.Settle();
        EXPECT_TRUE(game.Shows("입장권이 부족합니다."));
        game.Wait(10);
        EXPECT_EQ(game.Requests(mode.startCommand), 2);
        EXPECT_FALSE(game.IsOpen(mode.lobby));
    }
}

TEST(RankedModes, AMatchUploadsThePlayersDeckAsItsSnapshot)
{
    const std::string empties = "|||||||||";
    for (const MatchMode& mode : kMatchModes)
    {
        SCOPED_TRACE(mode.endCommand);
        TestGame game = TestGame::InBattle();
        FieldOwnSide(true);
        CHTTable& character = *Tables().Find_CHT_Table(6);
        for (int stat = 0; stat < 6; ++stat)
        {
            character.m_ORiStatAddLv.at(2 * 6 + stat) = stat + 1;
            character.m_ORiStatAddLv.at(5 * 6 + stat) = 6 - stat;
        }
        character.m_SpecialWeaponList = {2, 3, -1, -1, -1};
        Tables().Find_RLT_Table(5)->m_HaveCnt = 8;
        User().m_DungeonTicket.at(mode.ticket) = 1;
        OpenFromBattlePanel(game, mode.button);
        game.Tap(mode.start);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.endCommand) > 0; }, 120));

        const auto sent = [&](const std::string& key) { return game.LastSent(mode.endCommand, key); };
        EXPECT_EQ(sent("EnemyID"), "practice");
        EXPECT_EQ(sent("RelicATKBuff"), "8");
        if (mode.endCommand == "endpvp")
        {
            EXPECT_EQ(sent("CharIndex"), "6,-1,-1,-1,-1,-1,-1,-1,-1,-1");
            EXPECT_EQ(sent("CharLevel"), "300,0,0,0,0,0,0,0,0,0");
            EXPECT_EQ(sent("StatAddLv"), "1,2,3,4,5,6" + empties);
            EXPECT_EQ(sent("SpecialWeaponAddLv"), "2,-1,-1,-1,-1,-1,-1,-1,-1,-1");
            EXPECT_EQ(sent("RuneAddLv").substr(sent("RuneAddLv").size() - empties.size()), empties);
            continue;
        }
        // The roster: every character in use, in table order, owned or not.
        std::vector<std::string> indices, levels, stats, weapons;
        for (const CHTTable& row : Tables().m_CHT)
        {
            if (row.m_Use == 0)
                continue;
            indices.push_back(std::to_string(row.m_Index));
            levels.push_back(row.m_Index == 6 ? "300" : "0");
            stats.push_back(row.m_Index == 6 ? "6,5,4,3,2,1" : "0,0,0,0,0,0");
            weapons.push_back(row.m_Index == 6 ? "2" : "-1");
        }
        const auto joined = [](const std::vector<std::string>& parts, const char* separator) {
            std::string text;
            for (const std::string& part : parts)
                text += (text.empty() ? "" : separator) + part;
            return text;
        };
        EXPECT_EQ(sent("CharIndex"), joined(indices, ","));
        EXPECT_EQ(sent("CharLevel"), joined(levels, ","));
        EXPECT_EQ(sent("StatAddLv"), joined(stats, "|"));
        EXPECT_EQ(sent("SpecialWeaponAddLv"), joined(weapons, ","));
    }
}

/// Plays one match of the first level from the lobby, by taps, to its reply.
void PlayAMatch(TestGame& game)
{
    User().m_DungeonTicket.at(Ticket::PvP) = 1;
    OpenFromBattlePanel(game, "ClickPvPBtn");
    game.Tap("PvPRankingWindow.ClickStartPvP0");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Requests("endpvp") > 0; }, 120));
    game.Settle();
}

TEST(RankedModes, TwoPlayersMeetEachOthersDecksAndFindYesterdaysListAndTheirRewardsTheNextDay)
{
    TestGame game = TestGame::InBattle();
    FieldOwnSide(true);
    const std::string first = User().m_NickName;
    PlayAMatch(game);
    ASSERT_EQ(game.LastSent("endpvp", "isWin"), "1");

    game.RestartOnDevice("second");
    game.LogIn();
    FieldOwnSide(false);
    const std::string second = User().m_NickName;
    ASSERT_NE(first, second);
    PlayAMatch(game);
    const PvPMatch& match = Main::m_PvPManager->m_Match;
    EXPECT_EQ(match.m_EnemyNickName, first);
    const PvPDummyChar& rival = *match.m_PvPCharList[PvPMatch::kEnemySide][0];
    EXPECT_EQ(rival.m_pCHT->m_Index, 6);
    EXPECT_EQ(rival.m_Level, 300);
    EXPECT_EQ(game.LastSent("endpvp", "isWin"), "0");
    EXPECT_TRUE(game.Shows(first));
    EXPECT_TRUE(game.Shows(second));

    game.SkipWallClock(24 * 3600);
    game.Tap("PvPRankingWindow.ClickYesterdayRanking");
    game.Settle();
    const std::vector<RankingData>& yesterday = Main::m_PvPRankingWindow->m_Board.m_RankingList;
    ASSERT_EQ(yesterday.size(), 2u);
    EXPECT_EQ(yesterday[0].m_UserNickName, first);
    EXPECT_EQ(yesterday[1].m_UserNickName, second);
    game.Tap("PvPRankingWindow.ClickTodayRanking");
    game.Settle();
    EXPECT_TRUE(Main::m_PvPRankingWindow->m_Board.m_RankingList.empty());

    // The second place's reward, and then the first's on the first device.
    const auto rewards = [&] {
        game.Tap("MainMenuWindow.ClickMailBox");
        game.Settle();
        std::vector<int> jewels;
        for (const MailBoxData& mail : Main::m_MailBoxWindow->m_MailList)
            jewels.push_back(mail.m_Value);
        return jewels;
    };
    game.Tap("PvPRankingWindow.CloseWindow");
    EXPECT_THAT(rewards(), testing::Contains(17000).Times(1));
    game.RestartOnDevice("");
    game.LogIn();
    EXPECT_THAT(rewards(), testing::Contains(20000).Times(1));
}

TEST(RankedModes, AnOpponentsBrokenSlotsStandEmptyAndTheMatchStillEnds)
{
    const std::string zeros = "0,0,0,0,0,0";
    std::string fine;
    for (int slot = 4; slot < 10; ++slot)
        fine += "|" + zeros;
    const struct
    {
        std::string reply;
        std::vector<bool> inPlay;
    } cases[] = {
        // Slot by slot: no rune group, a level past the table, a short rune group, a negative stat, a weapon
        // that no table has, a sound fighter, an unknown character, a character that is no number, a level that is
        // no number, and no entry at all.
        {OfferOf("6,7,8,9,10,11,99999,abc,6", "5,999999,5,5,5,5,5,5,x,5",
                 "|" + zeros + "|1,2|" + zeros + "|" + zeros + "|" + zeros + "|" + zeros + "|" + zeros + "|" + zeros +
                     "|" + zeros,
                 zeros + "|" + zeros + "|" + zeros + "|-1,0,0,0,0,0" + fine, "-1,-1,-1,-1,777,-1,-1,-1,-1,-1"),
         {false, false, false, false, false, true, false, false, false, false}},
        {OfferOf("-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "0,0,0,0,0,0,0,0,0,0", "|||||||||", "|||||||||", ""),
         std::vector<bool>(10, false)},
        {OfferOf("", "", "", "", ""), std::vector<bool>(10, false)},
    };
    for (const auto& offer : cases)
    {
        SCOPED_TRACE(offer.reply);
        TestGame game = TestGame::InBattle();
        FieldOwnSide(true);
        Main::m_PvPManager->RES_StartPvP("1", offer.reply);
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 10));
        EXPECT_EQ(EnemiesInPlay(), offer.inPlay);
        EXPECT_TRUE(Main::m_PvPManager->m_Match.m_PvPCharList[PvPMatch::kOwnSide][0]->m_Enable);

        EXPECT_TRUE(game.WaitUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::WinPvP; }, 120));
    }
}

TEST(RankedModes, AHitOnAFoeThatHasFallenDoesNothing)
{
    TestGame game = TestGame::InBattle();
    FieldOwnSide(true);
    const std::string zeros = "0,0,0,0,0,0";
    Main::m_PvPManager->RES_StartPvP("1",
                                     OfferOf("6,7,-1,-1,-1,-1,-1,-1,-1,-1", "1,1,0,0,0,0,0,0,0,0",
                                             zeros + "|" + zeros + "||||||||", zeros + "|" + zeros + "||||||||", ""));
    PvPDummyChar& attacker = *Main::m_PvPManager->m_Match.m_PvPCharList[PvPMatch::kOwnSide][0];
    ASSERT_TRUE(game.WaitUntil([&] { return attacker.m_CurTarget != nullptr; }, 10));

    PvPDummyChar& target = *attacker.m_CurTarget;
    target.Die();
    const double hp = target.m_CurHP;
    attacker.AttackEvent();
    EXPECT_EQ(target.m_CurHP, hp);
    EXPECT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::PLAYING);
}

std::vector<Ref<DefenceTowerTurret>> DefenceTowers()
{
    return Main::m_StageManager->m_DummmyRoot->Parent()->GetAllInChildren<DefenceTowerTurret>();
}

TEST(RankedModes, DefenceTowersShootOnlyInTheirModeAndKeepAFarTargetAtTheirLevelsPace)
{
    constexpr int kAttackLevel = 3;
    // Over 90 frames of 1/30 s: a reload of 1 s fires thrice, one of 0.1 s on every fourth frame.
    const struct
    {
        int speedLevel;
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
        DefenceTowerTurret* tower = nullptr;
        ASSERT_TRUE(game.WaitUntil(
            [&] {
                for (const Ref<DefenceTowerTurret>& each : DefenceTowers())
                    tower = each->m_pTarget ? each.Get() : tower;
                return tower != nullptr;
            },
            30));
        const size_t levels = size_t(tower->m_ArrayIndex) * DefenceTowerTurret::kLevelsPerTower;
        User().m_TowerLevel.at(levels) = kAttackLevel;
        User().m_TowerLevel.at(levels + 1) = pace.speedLevel;
        MonsterCharManager* far = tower->m_pTarget.Get();
        far->GetNode().SetPosition({0, 20000});
        far->m_Stat->m_MaxHP = far->m_Stat->m_CurHP = 1e12;

        const double shot = Main::m_MyCharManager->m_Stat->GetRealAttackStr() * (10 + 10 * kAttackLevel) / 100;
        // Out of the base's reach too, and no longer its target.
        Main::m_MyCharManager->m_CurTarget = nullptr;
        int shots = 0;
        for (int frame = 0; frame < 90; ++frame)
        {
            const double before = far->m_Stat->m_CurHP;
            game.Frames(1);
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
        stage.m_StageType = kind;
        stage.m_TotalAttackPoint = 123456789012;
        stage.SetState(STAGESTATE::GAMEOVER);
        game.Wait(1.5f);
        EXPECT_FALSE(game.IsOpen("SpecialBossGameOverWindow"));

        game.Wait(1);
        EXPECT_TRUE(game.IsOpen("SpecialBossGameOverWindow"));
        game.ExpectLabelsFit();
        EXPECT_EQ(game.Requests("endinfinitydungeon2"), uploads);
        if (uploads > 0)
            EXPECT_EQ(game.LastSent("endinfinitydungeon2", "Point"), "123456789012");

        game.Tap("SpecialBossGameOverWindow.ClickEnd");
        game.Wait(2);
        EXPECT_FALSE(game.IsOpen("SpecialBossGameOverWindow"));
        EXPECT_TRUE(game.IsOpen("LobbyWindow"));
        EXPECT_EQ(stage.m_StageState, STAGESTATE::NONE);
        EXPECT_EQ(game.Requests("endinfinitydungeon2"), uploads);
    }
}
} // namespace
} // namespace cobalt
