/*
 * Plays eight battle modes to each end that they can have, won, lost or given up, and checks what
 * the player sees and what the server is told. A table of ModeEnd rows says how to enter a mode
 * and how to bring its ends about. The one test walks that table against the three outcomes, with
 * a fresh game for each run. Each run goes from the battle panel through the fight to the result
 * window, and from its button back to the floor that was left.
 */
#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/EnemyStat.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/stage/StageEndWindows.h"
#include "core/Msg.h"

#include "modes/ModeTaps.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/pvp/PvPRankingWindows.h"
#include <map>
#include <set>

namespace cobalt
{
namespace
{
// The message that a match's result must show after giving up, and must not show after a match
// played to its end.
constexpr int kNothingEarned = 22521;

// Deals a hundred times the full health in one hit, so the base falls through the game's own
// damage path rather than by a state set from outside.
void FellTheBase()
{
    const MyStat& base = *Main::m_MyCharManager->m_Stat;
    Main::m_MyCharManager->AddDamage(base.m_MaxHP * 100, false, nullptr);
}

void KillEveryMonster()
{
    // The living are gathered first and hit afterwards, so that no monster dies while
    // ForEachLiving is still walking over them.
    std::vector<MonsterCharManager*> living;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });
    for (MonsterCharManager* monster : living)
        monster->AddDamage(monster->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);
}

// One row of the table: how a mode is entered, how its run is won or lost, and which message each
// end must show.
struct ModeEnd
{
    // More than a label: reports and givenUpOnItsPanel are looked up by it, and a name that ends
    // in "PvP" is treated as a match. Renaming a mode here alone changes what is checked.
    std::string mode;
    /// Taps from the menu's battle panel to the run under way, after what the run needs has been set.
    std::function<void()> setUp;
    // The first is a button of the menu without its window, as OpenFromBattlePanel puts
    // "MainMenuWindow." before it; the later ones are full names.
    std::vector<std::string> taps;
    /// How the run is brought to that end, once it is fought; none where the mode cannot end so.
    std::function<void()> win, lose;
    // Message numbers. A 0 stands where win or lose is empty, and is then never compared.
    int won, lost;
};

TEST(ModeEnds, EveryModeTellsHowItsRunEndedAndLeadsBackToTheFloorThatWasLeft)
{
    const auto strongDeck = [] { FieldOwnSide(kStrong); };
    const auto weakDeck = [] { FieldOwnSide(kWeak); };
    // Does nothing, yet is not the same as {}: an empty function means that the mode has no such
    // end and skips the run, while this one lets the fight take its course.
    const auto waitForIt = [] {};
    const ModeEnd modes[] = {
        {"chest vault", {}, {"ClickChestDungeonBtn"}, waitForIt, {}, Msg::VaultEmptied, 0},
        {"jewel cave",
         {},
         {"ClickRubyDungeonBtn"},
         [] { Main::m_StageWindow->ShowLeftTimeBar(true, 1); },
         FellTheBase,
         Msg::CaveHeldOut,
         Msg::BaseFell},
        {"endless dungeon",
         {},
         {"ClickInfinityDungeonBtn", "InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv1"},
         {},
         FellTheBase,
         0,
         Msg::BaseFell},
        {"tower defence",
         {},
         {"ClickDefenceTowerBtn", "DefenceTowerRankingWindow.ClickStartDefenceTowerLv1"},
         {},
         FellTheBase,
         0,
         Msg::BaseFell},
        {"DPS trial",
         {},
         {"ClickDPSDungeonBtn", "DPSDungeonRankingWindow.ClickStartDPSDungeon"},
         KillEveryMonster,
         {},
         Msg::TargetDown,
         0},
        {"special boss",
         {},
         {"ClickSpecialBossDungeonBtn", "SpecialBossStageListSlot.ClickBtn",
          "SpecialBossRankingWindow.ClickStartSpecialBoss"},
         {},
         FellTheBase,
         0,
         Msg::BaseFell},
        {"PvP",
         {},
         {"ClickPvPBtn", "PvPRankingWindow.ClickStartPvP0"},
         waitForIt,
         waitForIt,
         Msg::MatchWon,
         Msg::MatchLost},
        {"team PvP",
         {},
         {"ClickTotalPvPBtn", "TotalPvPRankingWindow.ClickStartTotalPvP0"},
         waitForIt,
         waitForIt,
         Msg::MatchWon,
         Msg::MatchLost},
    };
    const std::pair<RunOutcome, std::string> outcomes[] = {
        {RunOutcome::Won, "won"}, {RunOutcome::Lost, "lost"}, {RunOutcome::GaveUp, "given up"}};
    // What the ranked modes send at their end: once, and nothing for a run given up.
    const std::map<std::string, std::string> reports{{"endless dungeon", "endinfinitydungeon"},
                                                     {"tower defence", "enddefencetower"},
                                                     {"DPS trial", "enddpsdungeon"},
                                                     {"special boss", "endspecialboss"},
                                                     {"PvP", "endpvp"},
                                                     {"team PvP", "endtotalpvp"}};
    // These are left by the reset button of StageWindow; the other modes are left by the menu's
    // tower button.
    const std::set<std::string> givenUpOnItsPanel{"jewel cave", "endless dungeon", "DPS trial"};
    // Counts the runs and picks their language too: runs 0, 6, 12 and 18 are in Korean, the first
    // of the six.
    int played = 0;
    for (const ModeEnd& mode : modes)
    {
        for (const auto& [outcome, name] : outcomes)
        {
            // For a run given up this is the way to lose, but it is neither tested nor called
            // then.
            const std::function<void()>& bringAbout = outcome == RunOutcome::Won ? mode.win : mode.lose;
            if (outcome != RunOutcome::GaveUp && !bringAbout)
                continue;
            SCOPED_TRACE(mode.mode + " " + name);
            // Each in another language, so that every window is seen in all six.
            TestGame game = TestGame::InBattle({.language = kAllLanguages[played++ % kAllLanguages.size()]});
            StageManager& stage = *Main::m_StageManager;
            // Five in every slot, so that no mode is refused for want of a ticket.
            User().m_DungeonTicket.fill(5);
            const bool isMatch = mode.mode.ends_with("PvP");
            // The deck decides a match, so it must be set before the match starts. One that is to
            // be given up gets the strong side as well.
            if (isMatch)
                (outcome == RunOutcome::Lost ? weakDeck : strongDeck)();
            const int floor = User().m_CurStageIndex;
            OpenFromBattlePanel(game, mode.taps[0]);
            for (size_t tap = 1; tap < mode.taps.size(); ++tap)
            {
                // A weak side is sure to lose only against the hardest opponent.
                std::string button = mode.taps[tap];
                // Only the level's digit at the end changes: "ClickStartPvP0" becomes
                // "ClickStartPvP3".
                if (isMatch && outcome == RunOutcome::Lost)
                    button.back() = '3';
                game.Tap(button);
            }
            // A run is given up by the menu's tower button, or by the tower button of the run's own panel.
            const bool byMenu = !givenUpOnItsPanel.contains(mode.mode);
            if (outcome == RunOutcome::GaveUp && byMenu)
            {
                // Opens the battle panel again ahead of time, so that its tower button is at hand
                // once the run is under way.
                game.Tap("MainMenuWindow.ClickSubBattleBtn");
                game.Settle();
            }
            // Both conditions are needed: the floor that is being left also counts as playing, and
            // only the stage type tells the two apart.
            ASSERT_TRUE(
                game.WaitUntil([&] { return stage.IsPlaying() && stage.m_StageType != StageType::Normal; }, 10));

            if (outcome == RunOutcome::GaveUp)
                game.Tap(byMenu ? "MainMenuWindow.ClickNormalDungeonBtn" : "StageWindow.ClickResetBtn");
            else
                bringAbout();
            // The long limit leaves room for runs that are merely waited for, such as the matches
            // and the vault.
            ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("ModeResultWindow"); }, 300));
            game.Settle();
            // Pictures are taken only if the variable is set; it names the directory, and the file
            // name joins mode, outcome and language number.
            if (const char* shots = std::getenv("MODE_END_SHOTS"))
                game.Shot(std::string(shots) + "/" + mode.mode + " " + name + " " +
                          std::to_string(int(CurrentLanguage())) + ".png");
            EXPECT_TRUE(game.ShowsMessage(outcome == RunOutcome::Won    ? mode.won
                                          : outcome == RunOutcome::Lost ? mode.lost
                                                                        : Msg::RunGivenUp));
            // A match is paid for its end alone, so one given up earns nothing; one played to its end earns.
            if (isMatch)
            {
                // Comparing the two truths checks both directions at once: the message is there
                // after giving up and absent otherwise.
                EXPECT_EQ(game.ShowsMessage(kNothingEarned), outcome == RunOutcome::GaveUp);
            }
            game.ExpectLabelsFit();
            game.ExpectLabelsInTheLanguage();

            // Nothing else leads on: a minute later the result still waits for its button.
            game.Wait(60);
            EXPECT_TRUE(game.IsOpen("ModeResultWindow"));
            // The chest vault and the jewel cave have no entry, so nothing is checked about a
            // report of theirs.
            if (const auto report = reports.find(mode.mode); report != reports.end())
            {
                EXPECT_EQ(game.Requests(report->second), outcome == RunOutcome::GaveUp ? 0 : 1);
            }
            game.Tap("ModeResultWindow.ClickEnd");
            EXPECT_TRUE(
                game.WaitUntil([&] { return stage.m_StageType == StageType::Normal && stage.IsPlaying(); }, 10));
            EXPECT_FALSE(game.IsOpen("ModeResultWindow"));
            // Several modes were entered through one of these windows, and none may be left
            // standing over the tower.
            for (const char* ranking :
                 {"InfinityDungeonRankingWindow", "DefenceTowerRankingWindow", "DPSDungeonRankingWindow",
                  "SpecialBossRankingWindow", "PvPRankingWindow", "TotalPvPRankingWindow"})
                EXPECT_FALSE(game.IsOpen(ranking)) << ranking;
            EXPECT_EQ(User().m_CurStageIndex, floor);
        }
    }
    // Guards against runs that are skipped unnoticed: 5 modes can be won, 6 can be lost and all 8
    // can be given up, which makes 19. A new row or a new way to end changes this sum.
    EXPECT_EQ(played, 19);
}
} // namespace
} // namespace cobalt
