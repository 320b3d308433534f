/*
 * Plays story scripts through the talk window and scrolls the story list. A helper taps a script
 * to its end and notes who spoke on which side, so the tests compare whole conversations; it also
 * checks at each step that the labels fit.
 */
#include "engine/widgets/ScrollView.h"
#include "game/TestGame.h"
#include "ui/story/StoryListWindow.h"
#include "ui/story/TalkWindowManager.h"

namespace cobalt
{
namespace
{
/// Plays a script by taps, and returns "side:speech" for each step; "-" where nobody is shown.
std::vector<std::string> Play(TestGame& game, const std::vector<std::string>& script)
{
    TalkWindowManager& talk = *Main::m_TalkWindowManager;
    std::vector<std::string> steps;
    // The bound on the steps ends a script that would not close by itself; the surplus step then
    // makes the comparison fail.
    for (talk.OpenWindow(script, 0); talk.m_isVisible && steps.size() <= script.size();
         game.Tap("TalkWindowManager.ClickBtn"))
    {
        const TalkWindowState& step = talk.m_TalkWindowState;
        const bool isShown = talk.m_TalkWindowRightFace[step.m_CharSide]->isShow();
        steps.push_back(isShown ? std::to_string(step.m_CharSide) + ":" + step.m_Speech : "-");
        game.ExpectLabelsFit();
    }
    return steps;
}
} // namespace

TEST(Story, EachNewSpeakerTakesTheOtherSideAndBadLinesAreHarmless)
{
    using Lines = std::vector<std::string>;
    // Speaker 3 starts on side 1, 5 takes side 0 and keeps it while speaking on. An empty speech
    // shows nobody, a stray "speech=" inside a line is cut out, and unusable values change
    // nothing.
    const std::pair<Lines, Lines> cases[] = {
        {{}, {}},
        {{"charindex=3", "speech=A", "charindex=5", "speech=B", "charindex=5", "speech=C"}, {"1:A", "0:B", "0:C"}},
        {{"charside=0", "charindex=3", "speech=A", "charindex=4", "charside=0", "speech=B"}, {"0:A", "1:B"}},
        {{"speech=A", "bg=1", "charstate=2"}, {"1:A", "1:A"}},
        {{"speech=", "speech=Aspeech=B"}, {"-", "1:AB"}},
        {{"bg=x", "bg=9999", "charside=7", "charindex=99", "loadanifile=none", "speech=my bg charside"},
         {"1:my bg charside"}}};
    TestGame game = TestGame::InLobby();
    for (const auto& [script, steps] : cases)
        EXPECT_EQ(Play(game, script), steps);
}

TEST(Story, EveryShippedSpeechFitsItsBox)
{
    TestGame game = TestGame::InLobby();
    for (int language = 0; language < Language::Count; ++language)
    {
        User().m_SelectedLanguageIndex = language;
        // Play checks the fit itself; here it only remains to see that no step lacks a speaker.
        for (const StoryTable& story : Tables().m_STT)
            EXPECT_THAT(Play(game, story.Talk.Current()), testing::Not(testing::Contains("-")));
    }
}

TEST(Story, TheListRunsFromTheFirstFloorToTheLastOnAFewCells)
{
    TestGame game = TestGame::InLobby();
    Tables().Find_SST_Table(1)->m_Name[Language::English] = "The Gate";
    Main::m_StoryListWindow->OpenWindow();
    game.Settle();
    EXPECT_TRUE(game.Shows("1. The Gate"));

    Main::m_StoryListWindow->m_UIScrollView->ScrollToEnd();
    game.Frames(1);
    EXPECT_TRUE(game.Shows("26300. "));
    // Thousands of floors share fewer than thirty cells, so cells must be reused while scrolling.
    EXPECT_LT(Main::m_StoryListWindow->m_SlotList.size(), 30u);
}
} // namespace cobalt
