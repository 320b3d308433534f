/*
 * Tests the matches of the two PvP modes, from the battle panel to the paid result, along with
 * repeats, the uploaded deck, the rankings and the next day's rewards. Tests that hold for both
 * modes loop over kMatchModes and start a new game for each. They set the deck and the tickets
 * after the login and before the start button, since the start reads both. Where an opponent has
 * to be made to measure, OfferOf builds a reply that is handed straight to PvPManager, past the
 * lobby and the server.
 */
#include "core/ErrorList.h"
#include "core/Msg.h"
#include "core/tables/GameTableManager.h"
#include "economy/mail/MailBoxWindow.h"
#include "engine/widgets/Label.h"
#include "modes/ModeTaps.h"
#include "modes/pvp/PvPDummyChar.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "progression/characters/MyCharWindow.h"

namespace cobalt
{
namespace
{
// Holds what differs between the two modes, so that one test body can serve both.
struct MatchMode
{
    // The button lacks its window's name, which OpenFromBattlePanel adds, while start is a full
    // name for Tap.
    std::string button, lobby, start, endCommand;
    // The mode's slot in m_DungeonTicket.
    int ticket;
    int won, lost;
    // A function rather than a reference, because the table is built before any game runs; the
    // window is looked up through Main when the label is needed.
    Label& (*result)();
    /// The start button of the hardest level, the start command and the HUD's switch of repeats.
    std::string hardestStart, startCommand, autoToggle;
};

const MatchMode kMatchModes[] = {
    {"ClickPvPBtn", "PvPRankingWindow", "PvPRankingWindow.ClickStartPvP0", "endpvp", Ticket::PvP, Msg::PvPWon,
     Msg::PvPLost, []() -> Label& { return *Main::m_PvPRankingWindow->m_PvPResultLabel; },
     "PvPRankingWindow.ClickStartPvP3", "startpvp", "StageWindow.m_PvPAutoToggle"},
    {"ClickTotalPvPBtn", "TotalPvPRankingWindow", "TotalPvPRankingWindow.ClickStartTotalPvP0", "endtotalpvp",
     Ticket::TotalPvP, Msg::TeamPvPWon, Msg::TeamPvPLost,
     []() -> Label& { return *Main::m_TotalPvPRankingWindow->m_TotalPvPResultLabel; },
     "TotalPvPRankingWindow.ClickStartTotalPvP3", "starttotalpvp", "StageWindow.m_TotalPvPAutoToggle"},
};

TEST(PvPMatches, AMatchIsFoughtByTapsToItsEndIsPaidOnceAndTheTowerIsATapAway)
{
    for (const MatchMode& mode : kMatchModes)
    {
        for (const bool isStrong : {true, false})
        {
            // The trace names the mode by its end command, as both modes go through the same
            // lines.
            SCOPED_TRACE(mode.endCommand + (isStrong ? " won" : " lost"));
            TestGame game =
                TestGame::InBattle({.language = isStrong ? SystemLanguage::Korean : SystemLanguage::Spanish});
            FieldOwnSide(isStrong ? kStrong : kWeak);
            // Exactly one ticket, so that the check for 0 below shows that a match costs one.
            User().m_DungeonTicket.at(mode.ticket) = 1;
            OpenFromBattlePanel(game, mode.button);
            // A weak side is sure to lose only against the hardest opponent.
            game.Tap(isStrong ? mode.start : mode.hardestStart);
            // No wait is asked for between the tap and this check: the ticket has to be gone at
            // the start of the match, not at its end.
            EXPECT_EQ(User().m_DungeonTicket.at(mode.ticket), 0);
            // Read before the match ends, so that the differences below are its pay alone: 300 for
            // a win and 100 for a defeat. The mine is at rest and adds nothing.
            const double jewels = game.Jewels();

            ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.endCommand) > 0; }, 120));
            game.Settle();
            EXPECT_EQ(game.LastSent(mode.endCommand, "isWin"), isStrong ? "1" : "0");
            EXPECT_EQ(mode.result().Text(), ErrorList::GetErrorText(isStrong ? mode.won : mode.lost));
            EXPECT_EQ(game.Jewels() - jewels, isStrong ? 300 : 100);
            EXPECT_TRUE(game.IsOpen(mode.lobby));
            EXPECT_TRUE(game.IsOpen("ModeResultWindow"));
            game.ExpectLabelsFit();

            // Time for a second report or a second payment to show up, if the end were handled
            // twice.
            game.Wait(10);
            EXPECT_EQ(game.Requests(mode.endCommand), 1);
            EXPECT_EQ(game.Jewels() - jewels, isStrong ? 300 : 100);
            EXPECT_TRUE(game.IsOpen("ModeResultWindow"));
        }
    }
}

TEST(PvPMatches, AMatchWithNoFighterDoesNotStartButLeadsToTheDeckOrToTheSummons)
{
    for (const MatchMode& mode : kMatchModes)
    {
        SCOPED_TRACE(mode.startCommand);
        TestGame game = TestGame::InBattle();
        // Level 0 empties the deck and leaves every character at level 0, so there is nobody to
        // put into it and the way leads to the summons.
        FieldOwnSide(0);
        User().m_DungeonTicket.at(mode.ticket) = 1;
        OpenFromBattlePanel(game, mode.button);
        game.Tap(mode.start);
        game.Settle();
        // The refusal has to come before anything is spent or sent: the ticket is still there and
        // the server has heard of no start.
        EXPECT_EQ(User().m_DungeonTicket.at(mode.ticket), 1);
        EXPECT_EQ(game.Requests(mode.startCommand), 0);
        // The text is in English because InBattle without a setup takes that language. If no box
        // were up, the nullopt would fail this check too.
        EXPECT_EQ(game.MessageBox(), "You own no character yet. Summon one with a summon ticket, then put it in your "
                                     "deck. Open Summon?");
        game.ExpectLabelsFit();

        game.Tap("MessageBoxManager.ClickYes");
        game.Settle();
        EXPECT_TRUE(game.IsOpen("GotchaWindow"));
        EXPECT_EQ(Main::m_StageManager->m_StageType, StageType::Normal);
    }

    // An owned character that is in no deck goes into one with a single tap.
    TestGame game = TestGame::InBattle();
    FieldOwnSide(5);
    // Must follow FieldOwnSide, which also puts the character into the deck. Now it is owned, at
    // level 5, but fielded nowhere.
    User().m_CharDeckList.fill(-1);
    User().m_DungeonTicket.at(Ticket::PvP) = 1;
    OpenFromBattlePanel(game, "ClickPvPBtn");
    game.Tap("PvPRankingWindow.ClickStartPvP0");
    game.Settle();
    EXPECT_EQ(game.MessageBox(), "Your deck has no fighter. Open Characters to fill it?");
    game.Tap("MessageBoxManager.ClickYes");
    game.Settle();
    ASSERT_TRUE(game.IsOpen("MyCharWindow"));
    game.Tap("CharDeckSlot.ClickCharSetting");
    // A deck takes ten slots of the list, so the selected deck begins at ten times its index: deck
    // 2 at slot 20. The 6 is the character that FieldOwnSide gives.
    EXPECT_EQ(User().m_CharDeckList.at(User().m_SelectedCharDeckIndex * 10), 6);
    EXPECT_TRUE(PvPManager::CanStart());
}

/// A "startpvp" reply that offers the opponent of that snapshot.
std::string OfferOf(const std::string& indices, const std::string& levels, const std::string& runes,
                    const std::string& stats, const std::string& weapons)
{
    // Backquotes part the fields. Within a field, commas part the slots of indices, levels and
    // weapons; in runes and stats a bar parts the slots and commas the numbers of one slot. The
    // fields between and after the arguments are the same for every offer.
    return "0`rival`Rival`" + indices + "`" + levels + "`0`" + runes + "`" + stats + "`" + weapons + "`-5`0.5`7`&";
}

// One flag for each enemy slot, in slot order, so that the result can be compared with an expected
// list as a whole.
std::vector<bool> EnemiesInPlay()
{
    std::vector<bool> enabled;
    for (const PvPDummyChar* fighter : Main::m_PvPManager->m_Match.m_PvPCharList[PvPMatch::kEnemySide])
        enabled.push_back(fighter->m_Enable);
    return enabled;
}

TEST(PvPMatches, RepeatedMatchesStartAtTheEvenLevelUntilTheTicketsRunOut)
{
    for (const MatchMode& mode : kMatchModes)
    {
        SCOPED_TRACE(mode.startCommand);
        TestGame game = TestGame::InBattle();
        FieldOwnSide(kWeak);
        // One ticket for the match started by hand and one for a single repeat, so that a third
        // has to fail.
        User().m_DungeonTicket.at(mode.ticket) = 2;
        OpenFromBattlePanel(game, mode.button);
        game.Tap(mode.hardestStart);
        EXPECT_EQ(game.LastSent(mode.startCommand, "Level"), "3");
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::PLAYING; }, 10));
        // Tapped during the first match, as the switch belongs to the HUD of the fight.
        game.Tap(mode.autoToggle);

        // No button is tapped for the second match: its request can only come from the repeat.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.startCommand) == 2; }, 60));
        // The first match was sent with level 3, so this shows that the repeat does not take over
        // the level chosen by hand.
        EXPECT_EQ(game.LastSent(mode.startCommand, "Level"), "1");
        EXPECT_EQ(User().m_DungeonTicket.at(mode.ticket), 0);
        EXPECT_FALSE(game.IsOpen(mode.lobby));

        // The second match must end as well before the lack of tickets can be told.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.endCommand) == 2; }, 60));
        game.Settle();
        EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughEntryTickets));
        // Time in which a third match could start or the lobby open, if the repeats did not stop
        // here.
        game.Wait(10);
        EXPECT_EQ(game.Requests(mode.startCommand), 2);
        EXPECT_FALSE(game.IsOpen(mode.lobby));
    }
}

TEST(PvPMatches, AMatchUploadsThePlayersDeckAsItsSnapshot)
{
    // Nine bars part ten slots, so behind the entry of the first slot they stand for nine slots
    // with nothing in them.
    const std::string empties = "|||||||||";
    for (const MatchMode& mode : kMatchModes)
    {
        SCOPED_TRACE(mode.endCommand);
        TestGame game = TestGame::InBattle();
        FieldOwnSide(kStrong);
        CHTTable& character = *Tables().Find_CHT_Table(6);
        // The list is flat, six stats to a group. Group 2 gets 1 to 6 at places 12 to 17, and
        // group 5 gets 6 to 1 at places 30 to 35. The first mode must send group 2 and the team
        // mode group 5, so a mix-up of the two shows in the order of the numbers.
        for (int stat = 0; stat < 6; ++stat)
        {
            character.m_ORiStatAddLv.at(2 * 6 + stat) = stat + 1;
            character.m_ORiStatAddLv.at(5 * 6 + stat) = 6 - stat;
        }
        // Two weapons are set, yet both modes are expected to send only the first, 2.
        character.m_SpecialWeaponList = {2, 3, -1, -1, -1};
        // This count comes back below as RelicATKBuff.
        Tables().Find_RLT_Table(5)->m_HaveCnt = 8;
        User().m_DungeonTicket.at(mode.ticket) = 1;
        OpenFromBattlePanel(game, mode.button);
        game.Tap(mode.start);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Requests(mode.endCommand) > 0; }, 120));

        const auto sent = [&](const std::string& key) { return game.LastSent(mode.endCommand, key); };
        EXPECT_EQ(sent("EnemyID"), "practice");
        EXPECT_EQ(sent("RelicATKBuff"), "8");
        // This mode sends the ten slots of the deck. A slot without a fighter has index -1, level
        // 0 and no stats; the team mode sends the whole roster instead.
        if (mode.endCommand == "endpvp")
        {
            EXPECT_EQ(sent("CharIndex"), "6,-1,-1,-1,-1,-1,-1,-1,-1,-1");
            EXPECT_EQ(sent("CharLevel"), "300,0,0,0,0,0,0,0,0,0");
            EXPECT_EQ(sent("StatAddLv"), "1,2,3,4,5,6" + empties);
            EXPECT_EQ(sent("SpecialWeaponAddLv"), "2,-1,-1,-1,-1,-1,-1,-1,-1,-1");
            // Only the tail is compared: the last nine characters must be the bars of the nine
            // empty slots, whatever runes the first slot has.
            EXPECT_EQ(sent("RuneAddLv").substr(sent("RuneAddLv").size() - empties.size()), empties);
            continue;
        }
        // The roster: every character in use, in table order, owned or not.
        std::vector<std::string> indices, levels, stats, weapons;
        // Builds the expected lists from the table itself, so they stay right when characters are
        // added. Rows with m_Use 0 are left out; character 6 alone has values of its own.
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
            // An empty text marks the first part, which gets no separator. That holds as long as
            // the first part is not empty itself, as is the case for these lists.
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
    // One ticket is enough, as each call plays one match.
    User().m_DungeonTicket.at(Ticket::PvP) = 1;
    OpenFromBattlePanel(game, "ClickPvPBtn");
    game.Tap("PvPRankingWindow.ClickStartPvP0");
    // Requests counts from the last start of the game, so this wait works for the first match
    // after a start only. A second call without a restart would find the earlier report and go on
    // at once.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Requests("endpvp") > 0; }, 120));
    game.Settle();
    // The result, and from it the ranking.
    game.Tap("ModeResultWindow.ClickRanking");
    game.Settle();
}

TEST(PvPMatches, AfterAWinTheArenaTellsTheRankAndWinRateThatItsListShows)
{
    TestGame game = TestGame::InBattle();
    FieldOwnSide(kStrong);
    PlayAMatch(game);
    // The numbers below follow only from a win, so there is no use in going on without one.
    ASSERT_EQ(game.LastSent("endpvp", "isWin"), "1");
    const PvPRankingWindow& arena = *Main::m_PvPRankingWindow;
    // One match played and won makes a rate of 100, and with no other player the rank is 1. The
    // header and the player's own row in the list have to agree on the rate.
    EXPECT_EQ(arena.m_Labels.m_AllyRankLabel->Text(), "Rank 1");
    EXPECT_EQ(arena.m_Labels.m_AllyKDLabel->Text(), "Win rate 100");
    EXPECT_EQ(arena.m_Board.m_MyRankingSlot->m_ClearLevelLabel->Text(), "100");
}

TEST(PvPMatches, TwoPlayersMeetEachOthersDecksAndFindYesterdaysListAndTheirRewardsTheNextDay)
{
    TestGame game = TestGame::InBattle();
    FieldOwnSide(kStrong);
    // A copy, as the restart below brings another user in place of this one.
    const std::string first = User().m_NickName;
    PlayAMatch(game);
    ASSERT_EQ(game.LastSent("endpvp", "isWin"), "1");

    // Another device means another account, while the first player's uploaded deck has to outlast
    // the restart for the two to meet.
    game.RestartOnDevice("second");
    game.LogIn();
    FieldOwnSide(kWeak);
    const std::string second = User().m_NickName;
    ASSERT_NE(first, second);
    PlayAMatch(game);
    const PvPMatch& match = Main::m_PvPManager->m_Match;
    // The opponent has to be the first player's snapshot: character 6 at level 300, which is
    // kStrong, as FieldOwnSide set it before that upload.
    EXPECT_EQ(match.m_EnemyNickName, first);
    const PvPDummyChar& rival = *match.m_PvPCharList[PvPMatch::kEnemySide][0];
    EXPECT_EQ(rival.m_pCHT->m_Index, 6);
    EXPECT_EQ(rival.m_Level, 300);
    // The defeat is what puts the second player behind the first in the list checked below.
    EXPECT_EQ(game.LastSent("endpvp", "isWin"), "0");
    EXPECT_TRUE(game.Shows(first));
    EXPECT_TRUE(game.Shows(second));

    // A day later, today's list has become yesterday's, with both players in it.
    game.SkipWallClock(24 * 3600);
    game.Tap("PvPRankingWindow.ClickYesterdayRanking");
    game.Settle();
    // A reference to the window's own list, so it is to be read before the tap on today's ranking
    // fills that list anew.
    const std::vector<RankingData>& yesterday = Main::m_PvPRankingWindow->m_Board.m_RankingList;
    ASSERT_EQ(yesterday.size(), 2u);
    EXPECT_EQ(yesterday[0].m_UserNickName, first);
    EXPECT_EQ(yesterday[1].m_UserNickName, second);
    game.Tap("PvPRankingWindow.ClickTodayRanking");
    game.Settle();
    // Nobody has played since the day changed.
    EXPECT_TRUE(Main::m_PvPRankingWindow->m_Board.m_RankingList.empty());

    // The second place's reward, and then the first's on the first device.
    const auto rewards = [&] {
        // Opens the mailbox of whoever is logged in and returns the value of each mail. Other
        // mails may lie there too, so the callers look for one sum that must occur exactly once.
        game.Tap("MainMenuWindow.ClickMailBox");
        game.Settle();
        std::vector<int> jewels;
        for (const MailBoxData& mail : Main::m_MailBoxWindow->m_MailList)
            jewels.push_back(mail.m_Value);
        return jewels;
    };
    // Closing the ranking comes back to the result, which leads to the tower.
    game.Tap("PvPRankingWindow.CloseWindow");
    game.Tap("ModeResultWindow.ClickEnd");
    // The second place earns 17000, and the first place, read on the other device, 20000.
    EXPECT_THAT(rewards(), testing::Contains(17000).Times(1));
    game.RestartOnDevice("");
    game.LogIn();
    EXPECT_THAT(rewards(), testing::Contains(20000).Times(1));
}

TEST(PvPMatches, AnOpponentsBrokenSlotsStandEmptyAndTheMatchStillEnds)
{
    const std::string zeros = "0,0,0,0,0,0";
    // Sound stats for slots 4 to 9. Three sound groups and the one with the negative stat come
    // before them in the first case, which makes ten.
    std::string fine;
    for (int slot = 4; slot < 10; ++slot)
        fine += "|" + zeros;
    const struct
    {
        // The reply as PvPManager gets it, and for each of the ten enemy slots whether a fighter
        // must stand there.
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
        FieldOwnSide(kStrong);
        // Handed over as if the server had answered, so the case needs neither a ticket nor the
        // lobby.
        Main::m_PvPManager->RES_StartPvP("1", offer.reply);
        ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 10));
        EXPECT_EQ(EnemiesInPlay(), offer.inPlay);
        // A broken slot on the other side must not cost the player's own fighter its place.
        EXPECT_TRUE(Main::m_PvPManager->m_Match.m_PvPCharList[PvPMatch::kOwnSide][0]->m_Enable);

        // Even with no enemy at all the match has to come to its end, as a win, rather than wait
        // for somebody to fall.
        EXPECT_TRUE(game.WaitUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::WinPvP; }, 120));
    }
}

TEST(PvPMatches, AHitOnAFoeThatHasFallenDoesNothing)
{
    TestGame game = TestGame::InBattle();
    FieldOwnSide(kStrong);
    const std::string zeros = "0,0,0,0,0,0";
    // Two enemies, characters 6 and 7 at level 1, so that the match is not over when one of them
    // falls.
    Main::m_PvPManager->RES_StartPvP("1",
                                     OfferOf("6,7,-1,-1,-1,-1,-1,-1,-1,-1", "1,1,0,0,0,0,0,0,0,0",
                                             zeros + "|" + zeros + "||||||||", zeros + "|" + zeros + "||||||||", ""));
    PvPDummyChar& attacker = *Main::m_PvPManager->m_Match.m_PvPCharList[PvPMatch::kOwnSide][0];
    // The fighter picks its target itself once the match runs, so the test has to wait for it.
    ASSERT_TRUE(game.WaitUntil([&] { return attacker.m_CurTarget != nullptr; }, 10));

    PvPDummyChar& target = *attacker.m_CurTarget;
    // No game time is let pass between the fall and the blow, so the fighter gets no turn to look
    // for another target.
    target.Die();
    const double hp = target.m_CurHP;
    attacker.AttackEvent();
    EXPECT_EQ(target.m_CurHP, hp);
    // The second enemy still stands, so neither the fall nor the late blow may end the match.
    EXPECT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::PLAYING);
}
} // namespace
} // namespace cobalt
