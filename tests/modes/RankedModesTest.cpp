#include "battle/stage/StageManager.h"
#include "game/TestGame.h"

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

TEST(RankedModes, ADungeonStartedByTapsReportsItsResultOnce)
{
    const struct
    {
        std::string button, start, command;
    } dungeons[] = {
        {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv1", "endinfinitydungeon"},
        {"ClickDefenceTowerBtn", "DefenceTowerRankingWindow.ClickStartDefenceTowerLv1", "enddefencetower"},
        {"ClickDPSDungeonBtn", "DPSDungeonRankingWindow.ClickStartDPSDungeon", "enddpsdungeon"},
    };
    for (const auto& dungeon : dungeons)
    {
        SCOPED_TRACE(dungeon.command);
        TestGame game = TestGame::InBattle();
        OpenFromBattlePanel(game, dungeon.button);
        game.Tap(dungeon.start);
        EXPECT_TRUE(game.WaitUntil([&] { return game.Requests(dungeon.command) > 0; }, 600));
        game.Wait(10);
        EXPECT_EQ(game.Requests(dungeon.command), 1);
    }
}

TEST(RankedModes, ABossRunThatIsLostShowsItsGameOverAndOnlyTheWeeklyBossUploadsItsPoints)
{
    const std::pair<StageType, int> kinds[] = {
        {StageType::SpecialBoss, 0}, {StageType::RankingBoss, 0}, {StageType::RankingBoss2, 1}};
    for (const auto& [kind, uploads] : kinds)
    {
        SCOPED_TRACE(int(kind));
        TestGame game = TestGame::InBattle();
        StageManager& stage = *Main::m_StageManager;
        stage.m_StageType = kind;
        stage.m_TotalAttackPoint = 123456789012;
        stage.SetState(STAGESTATE::GAMEOVER);
        game.Wait(1.5f);
        EXPECT_FALSE(game.IsOpen("SpecialBossGameOverWindow"));

        game.Wait(1);
        EXPECT_TRUE(game.IsOpen("SpecialBossGameOverWindow"));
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
