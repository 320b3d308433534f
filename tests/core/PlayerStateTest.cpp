/*
 * Covers state that outlives a single screen: the title and its intro, the text forms of saved
 * progress, rune totals, game speed, sound and the server clock. Tests set fields or call loaders
 * directly, then read the result through the matching writer or the engine's own state.
 */
#include "core/GameSpeed.h"
#include "core/LobbyManager.h"
#include "core/SFXManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "ui/title/IntroWindow.h"

namespace cobalt
{
TEST(StartUp, ReachesTheTitleWithItsMusicInEachLanguage)
{
    // The order must be that of kAllLanguages, which indexes this list.
    const char* titles[] = {"코발트 요새", "Cobalt Fortress", "コバルト要塞",
                            "钴蓝要塞",    "鈷藍要塞",        "Fortaleza Cobalto"};
    for (size_t language = 0; language < kAllLanguages.size(); ++language)
    {
        TestGame game({.language = kAllLanguages[language]});
        game.Settle();
        EXPECT_EQ(Main::m_LobbyManager->GetState(), GAMEROOMSTATE::TITLE);
        EXPECT_EQ(Main::m_SFXManager->m_LastPlayBGMFileName, "Freedom");
        EXPECT_TRUE(game.Shows(titles[language]));
        game.ExpectLabelsFit();

        ASSERT_TRUE(Main::m_IntroWindow->OpenFirst());
        for (int page = 0; page < 4; ++page)
        {
            game.ExpectLabelsFit();
            game.Tap("IntroWindow.ClickBtn");
        }
        game.Restart();
        // The intro has been seen, and that is remembered across the restart.
        EXPECT_FALSE(Main::m_IntroWindow->OpenFirst());
    }
}

TEST(StateStrings, AreReadLenientlyWithDefaultsForZero)
{
    const TestGame game;
    Tables().m_SKT[2]->m_CurLevel = 4;
    // The zero becomes level 1, the 3 is taken as it is, and skill 2, beyond the end of the list,
    // keeps its 4.
    User().LoadSkillCurLevelState("0,3");
    EXPECT_THAT(User().CreateSkillCurLevelState(), testing::StartsWith("1,3,4,"));

    Tables().m_CAD[0]->m_iDefaultLevel = 7;
    User().LoadCardLevelState("0,2");
    // An empty text changes nothing, so the 7 and 2 stay.
    User().LoadCardLevelState("");
    EXPECT_THAT(User().CreateCardLevelState(), testing::StartsWith("7,2,"));

    User().LoadVizAddLvState("1,2,3,4,5,6,7,8");
    // Six values are kept and the last two of the eight are ignored.
    EXPECT_EQ(User().CreateVizAddLvState(), "1,2,3,4,5,6");
    EXPECT_THROW(User().LoadVizAddLvState("9,,9"), std::invalid_argument);

    // The empty first part leaves that character's five slots at -1.
    User().LoadSpecialWeaponDeckState("|3,4");
    EXPECT_THAT(User().CreateSpecialWeaponDeckState(), testing::StartsWith("-1,-1,-1,-1,-1|3,4,-1,-1,-1|"));
    User().LoadWeaponInvenState("1,2,30000000000,4|");
    EXPECT_EQ(User().CreateWeaponInvenState(), "1,2,30000000000,4");
}

TEST(RollUps, CopyOneModesRunesIntoAnOwnedCharacter)
{
    const TestGame game;
    CHTTable& character = *Tables().m_CHT[6];
    character.m_CurLevel = 1;
    character.m_RuneATKLv = 9;
    Tables().m_RNT[5]->m_Type = 3;
    Tables().m_RNT[5]->m_AddLv = 11;
    character.m_RuneList[11] = character.m_RuneList[14] = character.m_RuneList[15] = 5;
    User().UpdateMyCharRuneStat(RuneDeckType::PvP);
    // Two of the three slots count for this mode: 2 * 11 = 22. The old 9 is cleared, not added to.
    EXPECT_EQ(character.m_RuneAtkRangeLv, 22);
    EXPECT_EQ(character.m_RuneATKLv, 0);
}

TEST(Speed, FallsBackWhenItsTimeRunsOutUnlessSomethingWasBought)
{
    TestGame game;
    for (const bool hasPaid : {false, true})
    {
        User().m_isPayOnce = hasPaid;
        User().m_fSppedAdsTime = 1;
        GameSpeed::Set(2);
        // The bought second is still running at 0.9 and over at 1.1.
        game.Wait(0.9f);
        EXPECT_EQ(Time::Scale(), 2);
        game.Wait(0.2f);
        EXPECT_EQ(Time::Scale(), hasPaid ? 2 : 1);
    }
}

TEST(Speed, ComesBackWhicheverWindowClosesLast)
{
    const TestGame game;
    TimeHold slow, stop;
    GameSpeed::Set(2);
    slow.Hold(0.1f);
    stop.Hold();
    slow.Release();
    // Releasing the slower hold must not lift the full stop that is still held.
    EXPECT_EQ(Time::Scale(), 0);
    stop.Release();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST(Sounds, FadeWithDistanceAndATuneIsNotRestarted)
{
    const TestGame game;
    std::vector<float> volumes;
    Audio::Observe([&](const Playback& playback) { volumes.push_back(playback.volume); });
    Main::m_SFXManager->PlayBGMSound("Freedom");
    Main::m_SFXManager->Play3DSound({1400, 0}, "ui_click");
    Main::m_SFXManager->Play3DSound({9000, 0}, "ui_click");
    // Three sounds are asked for but two are heard: the tune was already playing. The far one
    // stays faintly audible at 0.033.
    EXPECT_THAT(volumes, testing::ElementsAre(testing::FloatNear(0.333f, 0.01f), 0.033f));
}

TEST(ServerClock, FollowsTheWallClockWhileTheGameIsPaused)
{
    TestGame game = TestGame::InLobby();
    TimeHold pause;
    pause.Hold();
    const double before = Main::m_ServerTime;
    game.SkipWallClock(3600);
    game.Wait(1);
    // 3600 skipped seconds and one waited make 3601, despite the pause.
    EXPECT_NEAR(Main::m_ServerTime - before, 3601, 0.01);
}
} // namespace cobalt
