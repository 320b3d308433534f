/*
 * Plays matches through logged-in players and checks which opponent is handed out, which results
 * count and what the day's ranking pays. Play starts a match and sends its result with the
 * opponent's id from that start, while tests of refusals send the end command themselves. A deck
 * sent with a result is what other players meet later, so the order of plays matters.
 */
#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
using Matches = ServerFixture;
using testing::ElementsAre;

// Positions in the record that a start command answers with; position 0 holds the asking player's
// own id.
constexpr size_t kEnemyId = 1;
constexpr size_t kEnemyName = 2;
constexpr size_t kEnemyLevels = 4;

/// A won match with a deck of one fighter, with some keys replaced.
Keys Result(int level, Keys replaced = {})
{
    // insert skips keys that are already there, so the caller's replacements win over these
    // defaults.
    replaced.insert({{"CharIndex", "7,-1,-1,-1,-1,-1,-1,-1,-1,-1"},
                     {"CharLevel", std::to_string(level) + ",0,0,0,0,0,0,0,0,0"},
                     {"RuneAddLv", "1,2,3,4,5,6|||||||||"},
                     {"StatAddLv", "6,5,4,3,2,1|||||||||"},
                     {"SpecialWeaponAddLv", "2,-1,-1,-1,-1,-1,-1,-1,-1,-1"},
                     {"RelicATKBuff", "8"},
                     {"isWin", "1"}});
    return replaced;
}

Record Start(const Player& player, int level = 1, const std::string& mode = "pvp")
{
    return player.Send("start" + mode, {{"Level", std::to_string(level)}}).records.at(0);
}

Answer Play(const Player& player, Keys result, const std::string& mode = "pvp")
{
    // A result counts only for a match handed out before, so every play starts one; an EnemyID
    // from the caller is overwritten.
    result["EnemyID"] = Start(player, 1, mode).at(kEnemyId);
    return player.Send("end" + mode, std::move(result));
}

TEST_F(Matches, ALonePlayerMeetsAPracticeDeckThatIsItselfASoundSnapshot)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    EXPECT_THAT(Start(ann), ElementsAre(ann.userId, "practice", "[Practice deck]", "6,7,8,-1,-1,-1,-1,-1,-1,-1",
                                        "3,3,3,0,0,0,0,0,0,0", "0", testing::_, testing::_, testing::_, "0", "0", "1"));

    for (const std::string mode : {"pvp", "totalpvp"})
    {
        const Record deck = Start(ann, 3, mode);
        // Ann sends the practice deck back as her own; Bob then meeting its levels shows that the
        // server kept it.
        Play(ann,
             Result(0, {{"CharIndex", deck[3]},
                        {"CharLevel", deck[4]},
                        {"RuneAddLv", deck[6]},
                        {"StatAddLv", deck[7]},
                        {"SpecialWeaponAddLv", deck[8]}}),
             mode);
        EXPECT_EQ(Start(ann, 1, mode).at(kEnemyId), "practice") << "never oneself";
        EXPECT_EQ(Start(bob, 1, mode).at(kEnemyLevels), deck[4]);
    }
}

TEST_F(Matches, PlayersMeetEachOthersDecksAndAreRankedByTheDaysWinRate)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    Play(ann, Result(5));
    Play(ann, Result(5));
    // Two wins in three matches: 2 / 3 gives 66.7 percent.
    EXPECT_THAT(Play(ann, Result(5, {{"isWin", "0"}})).records, ElementsAre(Record{ann.userId, "1", "66.7", "0"}));
    EXPECT_THAT(Start(bob), ElementsAre(bob.userId, ann.userId, "Ann", "7,-1,-1,-1,-1,-1,-1,-1,-1,-1",
                                        "5,0,0,0,0,0,0,0,0,0", "2", "1,2,3,4,5,6|||||||||", "6,5,4,3,2,1|||||||||",
                                        "2,-1,-1,-1,-1,-1,-1,-1,-1,-1", "8", "66.7", "1"));
    Play(bob, Result(5));
    Play(bob, Result(5), "totalpvp");

    // Bob's single win makes 100 percent and ranks before Ann's 66.7; alone in totalpvp, he leads
    // that board too.
    m_Now += kDay;
    EXPECT_THAT(ann.Send("pvpranking_yesterday").records,
                ElementsAre(Record{"66.7", "2"}, Record{bob.userId, "Bob", "100"}, Record{ann.userId, "Ann", "66.7"}));
    EXPECT_THAT(bob.Mailbox(), ElementsAre("TotalPvP 1 20000", "PvP 1 20000"));
    EXPECT_EQ(Play(ann, Result(5)).records.at(0).at(2), "100") << "each day starts afresh";
}

TEST_F(Matches, AResultCountsOnceAndOnlyForTheMatchHandedOut)
{
    const Player ann = LoggedIn("Ann");
    const Keys result = Result(5, {{"EnemyID", "practice"}});
    EXPECT_EQ(ann.Send("endpvp", result).head, "endpvp?0");
    EXPECT_EQ(ann.Send("startpvp", {{"Level", "4"}}).head, "startpvp?0");

    Start(ann);
    // The wrong mode and the wrong opponent are refused without using up the match, so the right
    // result still counts, but only once.
    EXPECT_EQ(ann.Send("endtotalpvp", result).head, "endtotalpvp?0");
    EXPECT_EQ(ann.Send("endpvp", Result(5, {{"EnemyID", "other"}})).head, "endpvp?0");
    EXPECT_EQ(ann.Send("endpvp", result).head, "endpvp?1");
    EXPECT_EQ(ann.Send("endpvp", result).head, "endpvp?0");
}

TEST_F(Matches, TheLevelChoosesHowStrongTheOpponentIs)
{
    // Nicknames equal the deck levels, so the name of the opponent tells its strength.
    for (const int strength : {50, 100, 104, 150, 250})
        Play(LoggedIn(std::to_string(strength)), Result(strength));
    const Player ann = LoggedIn("Ann");
    Play(ann, Result(100));

    EXPECT_EQ(Start(ann, 0).at(kEnemyName), "50");
    EXPECT_EQ(Start(ann, 2).at(kEnemyName), "150");
    EXPECT_EQ(Start(ann, 3).at(kEnemyName), "250");
    EXPECT_EQ(Start(ann, 1).at(kEnemyName), "104");
    Play(ann, Result(100));
    EXPECT_EQ(Start(ann, 1).at(kEnemyName), "100") << "near equals take turns";
}

TEST_F(Matches, AMalformedSnapshotLeavesTheLastSoundOne)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    Play(ann, Result(5));

    // Among these are a deck with too few slots, one with no fighter, an index below -1, a group
    // of three numbers instead of six, and an ampersand, which would split the reply's records.
    const std::pair<std::string, std::string> cases[] = {
        {"CharIndex", "7"},
        {"CharIndex", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"},
        {"CharIndex", "-2,-1,-1,-1,-1,-1,-1,-1,-1,-1"},
        {"CharLevel", "9,0"},
        {"RuneAddLv", "1,2,3|||||||||"},
        {"RuneAddLv", "1,2,3,4,5,6"},
        {"StatAddLv", "1,2,3,4,5,6|&||||||||"},
        {"SpecialWeaponAddLv", "x"},
        {"RelicATKBuff", "1.5"},
    };
    for (const auto& [key, value] : cases)
    {
        // The match itself still counts; only the deck is dropped. Bob would meet level 9 if it
        // had been taken.
        EXPECT_EQ(Play(ann, Result(9, {{key, value}})).head, "endpvp?1");
        EXPECT_EQ(Start(bob).at(kEnemyLevels), "5,0,0,0,0,0,0,0,0,0") << key << '=' << value;
    }
}
} // namespace
} // namespace cobalt::backend
