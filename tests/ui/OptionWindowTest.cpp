/*
 * Checks the option window: its switches and the file that keeps them, the wait between
 * advertisements, and the change of language. Restarting the game on the same data folder shows
 * what was really saved.
 */
#include "ui/options/OptionWindow.h"

#include "core/Msg.h"
#include "core/SFXManager.h"
#include "engine/audio/AudioSource.h"
#include "game/TestGame.h"

namespace cobalt
{
TEST(Options, ASwitchSilencesTheMusicAndIsRemembered)
{
    TestGame game = TestGame::InLobby();
    Main::m_OptionWindow->OpenWindow();
    game.Tap("OptionWindow.ClickBgm");
    EXPECT_FALSE(Main::m_SFXManager->m_BGMAudioAource->IsPlaying());
    // The music switch is written first, so turning it off alone gives 0,1.
    EXPECT_EQ(Files::Read(game.DataFolder() / "OptionState"), "0,1\n");

    game.Restart();
    EXPECT_FALSE(Main::m_SFXManager->m_BGMAudioAource->IsPlaying());
}

TEST(Options, ADamagedFileKeepsTheDefaults)
{
    TestGame game;
    // One unreadable value throws the whole file away: in "0,x" the good 0 is dropped too. A
    // surplus value, as in "1,0,7", is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1,1"}, {"0,x", "1,1"}, {"\xFF", "1,1"}, {"1,0,7", "1,0"}};
    for (const auto& [content, switches] : cases)
    {
        Files::WriteAtomically(game.DataFolder() / "OptionState", content);
        game.Restart();
        EXPECT_EQ(Main::m_OptionWindow->GetOptionStateString(), switches) << content;
    }
}

TEST(Options, TheTicketAdvertisementWaitsAMinute)
{
    TestGame game = TestGame::InLobby();
    // With 29.5 seconds gone and 1.1 more waited, about 29.4 of the sixty remain, shown as 29.
    User().m_LastGetAdsTime = Main::m_ServerTime - 29.5;
    Main::m_OptionWindow->OpenWindow();
    game.Wait(1.1f);
    EXPECT_TRUE(game.Shows("0:0:29"));

    game.Tap("OptionWindow.ClickAdsBtn");
    game.Settle();
    EXPECT_TRUE(game.ShowsMessage(Msg::AdCoolingDown));
}

TEST(Options, EachLanguageRelabelsTheWindowAndFitsIt)
{
    TestGame game = TestGame::InLobby();
    Main::m_OptionWindow->OpenWindow();
    game.Tap("OptionWindow.ClickSelectLanguageBtn");
    // The words stand in the order of the language indices.
    const char* music[] = {"음악", "Music", "音楽", "音乐", "音樂", "Música"};
    for (int language = 0; language < Language::Count; ++language)
    {
        game.Tap("LanguageSelectWindow.Click" + std::to_string(language));
        EXPECT_TRUE(game.Shows(music[language]));
        game.ExpectLabelsFit();
    }
}
} // namespace cobalt
