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
} // namespace
} // namespace cobalt
