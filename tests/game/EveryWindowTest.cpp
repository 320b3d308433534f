#include "game/TestGame.h"

#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "core/LobbyManager.h"
#include "core/tables/Card.h"
#include "modes/ModeTaps.h"

#include <deque>
#include <map>
#include <optional>
#include <set>

namespace cobalt
{
namespace
{
constexpr std::array kPanels{"MainMenuWindow.ClickSubBattleBtn", "MainMenuWindow.ClickSubMenuBtn"};
constexpr const char* kYes = "MessageBoxManager.ClickYes";
/// The menu button, a tab, a control behind the tab, and Yes to the box that it raises.
constexpr size_t kLongestRoute = 4;
/// So that every price can be paid and every summon drawn, with numbers that the bar of currencies still shows.
constexpr double kJewels = 1e7;
constexpr double kGold = 1e12;
constexpr double kSilver = 1e5;
/// Of each ticket and material.
constexpr int kStock = 100;

bool IsBoxButton(const std::string& control)
{
    return control.starts_with("MessageBoxManager.");
}

bool BoxIsUp()
{
    return std::ranges::any_of(ScreenReader::Controls(), IsBoxButton);
}

/// Whether a tap on it only closes what it sits in.
bool Closes(const std::string& control)
{
    return control.ends_with(".CloseWindow") || control.ends_with(".ClickClose") || control.ends_with(".ClickCancel") ||
           control == "MessageBoxManager.ClickNo";
}

/// The menus up over a battle that stands still, as TestGame::InLobby leaves them.
bool InTheLobby(const TestGame& game)
{
    return !game.HasEnded() && Main::m_LobbyManager->GetState() == GAMEROOMSTATE::STAGE &&
           Main::m_StageManager->m_StageState == STAGESTATE::NONE;
}

/// Closes what is open above that many windows: a box with No where it has one, a window with its close or cancel
/// button where it has one, else with the back key.
void CloseDownTo(TestGame& game, size_t windows)
{
    for (int tries = 0; tries < 8 && InTheLobby(game); ++tries)
    {
        const std::vector<std::string> controls = ScreenReader::Controls();
        const bool boxIsUp = std::ranges::any_of(controls, IsBoxButton);
        if (!boxIsUp && ScreenReader::Windows().size() <= windows)
            return;
        auto close = std::ranges::find_if(
            controls, [&](const std::string& control) { return Closes(control) && IsBoxButton(control) == boxIsUp; });
        if (close == controls.end() && boxIsUp)
            close = std::ranges::find_if(controls, IsBoxButton);
        if (close != controls.end())
            game.Tap(*close);
        else
            game.Back();
        game.Settle();
    }
}

struct Tap
{
    std::string control;
    int index = 0;
};

/// A way from the lobby into a window: a button of the main menu, raised through its panel if it has one, then the taps
/// inside what that opens.
struct Route
{
    std::string panel;
    std::vector<Tap> taps;
};

std::string Describe(const Route& route)
{
    std::string text = route.panel;
    for (const auto& [control, index] : route.taps)
        text += (text.empty() ? "" : " > ") + control + (index ? " " + std::to_string(index) : "");
    return text;
}

/// Walks every window that the menus open, and one level into each: every control of such a window, with what opens
/// behind its tabs and what a box's Yes leads to. Each route starts from the lobby, so that nothing that one leaves
/// behind changes the next. A route that leaves the lobby, as one that starts a fight does, ends that game.
class WindowWalk
{
public:
    bool IsDone() const { return m_Started && m_Routes.empty(); }

    /// Takes the routes that are left until one leaves the lobby, or leaves open what does not close. Returns how
    /// many it took.
    int Continue(TestGame& game)
    {
        Provide();
        m_LobbyWindows = ScreenReader::Windows();
        m_OpenMenu.clear();
        if (!std::exchange(m_Started, true))
            FindMenuButtons(game);
        int taken = 0;
        while (!m_Routes.empty())
        {
            const Route route = m_Routes.front();
            const std::optional<size_t> done = Resume(game, route);
            if (!done)
                break;
            m_Routes.pop_front();
            ++taken;
            if (!Take(game, route, *done))
                break;
        }
        return taken;
    }

    /// The windows that the menus open.
    size_t MenuWindows() const { return m_MenuWindows.size(); }

    /// Those that open only from inside them.
    size_t InnerWindows() const
    {
        return size_t(std::ranges::count_if(
            m_InnerWindows, [&](const std::string& window) { return !m_MenuWindows.contains(window); }));
    }
    int Boxes() const { return m_Boxes; }

private:
    static void Provide()
    {
        UserData& user = User();
        user.m_Gold->SetValue(kGold);
        for (const Ref<ValueController>& currency : {user.m_Stone, user.m_Silver, user.m_Ticket})
            currency->SetValue(kSilver);
        user.m_SummonTicket.fill(kStock);
        user.m_DungeonTicket.fill(kStock);
        for (MITTable& material : Tables().m_MIT)
            material.m_HaveCnt = kStock;
    }

    void FindMenuButtons(TestGame& game)
    {
        std::set<std::string> seen(kPanels.begin(), kPanels.end());
        for (const char* panel : {"", kPanels[0], kPanels[1]})
        {
            if (*panel)
                game.Tap(panel);
            game.Settle();
            for (const std::string& control : ScreenReader::Controls())
            {
                m_LobbyControls.insert(control);
                if (control.starts_with("MainMenuWindow.") && seen.insert(control).second)
                    m_Routes.push_back({panel, {{control}}});
            }
            CloseDownTo(game, m_LobbyWindows.size());
        }
    }

    /// Closes what the last route opened: down to the menu window that this one begins with, if that is still open
    /// and the route's next tap is there, else down to the lobby. Returns how many of the route's taps are behind
    /// the game then, or nothing when what is open does not close.
    std::optional<size_t> Resume(TestGame& game, const Route& route)
    {
        const std::string& menuButton = route.taps[0].control;
        if (m_OpenMenu == menuButton && route.taps.size() > 1)
        {
            const std::vector<std::string>& windows = m_WindowsOf[menuButton];
            CloseDownTo(game, windows.size());
            const auto& [control, index] = route.taps[1];
            if (InTheLobby(game) && !BoxIsUp() && ScreenReader::Windows() == windows &&
                std::ranges::count(ScreenReader::Controls(), control) > index)
                return 1;
        }
        m_OpenMenu.clear();
        CloseDownTo(game, m_LobbyWindows.size());
        if (!InTheLobby(game) || BoxIsUp() || ScreenReader::Windows() != m_LobbyWindows)
            return std::nullopt;
        return 0;
    }

    /// Takes the rest of the route. Returns whether the game is still in the lobby.
    bool Take(TestGame& game, const Route& route, size_t done)
    {
        SCOPED_TRACE(Describe(route));
        if (done == 0 && !route.panel.empty() && !game.CanTap(route.taps[0].control))
        {
            game.Tap(route.panel);
            game.Settle();
        }
        for (size_t i = done; i < route.taps.size(); ++i)
        {
            const auto& [control, index] = route.taps[i];
            // What an earlier route bought may have changed the window since.
            if (std::ranges::count(ScreenReader::Controls(), control) <= index)
                return true;
            game.Tap(control, index);
            game.Settle();
            if (!InTheLobby(game))
                return false;
        }
        game.ExpectLabelsFit();
        game.ExpectLabelsInTheLanguage();
        std::vector<std::string> opened = ScreenReader::Windows();
        std::erase_if(opened,
                      [&](const std::string& window) { return std::ranges::count(m_LobbyWindows, window) > 0; });
        game.ExpectToastClearOf(opened);
        Extend(route);
        m_OpenMenu = route.taps[0].control;
        return true;
    }

    /// Queues the taps that lead on from where the route ends. Each control is tried once for each menu window, and
    /// the cells of a list at their first and last.
    void Extend(const Route& route)
    {
        const std::vector<std::string> windows = ScreenReader::Windows();
        const std::string& menuButton = route.taps[0].control;
        std::vector<Route> next;
        const auto lead = [&](const std::string& control, int index) {
            next.push_back(route);
            next.back().taps.push_back({control, index});
        };
        if (BoxIsUp())
        {
            ++m_Boxes;
            if (route.taps.back().control != kYes)
                lead(kYes, 0);
        }
        else if (route.taps.size() == 1)
        {
            if (windows.size() <= m_LobbyWindows.size())
                return;
            for (const std::string& window : windows)
            {
                if (!std::ranges::count(m_LobbyWindows, window))
                    m_MenuWindows.insert(window);
            }
            m_WindowsOf[menuButton] = windows;
        }
        else if (windows != m_WindowsOf[menuButton])
        {
            // Another window: what it holds is one level further than this walk goes.
            for (const std::string& window : windows)
            {
                if (!std::ranges::count(m_WindowsOf[menuButton], window))
                    m_InnerWindows.insert(window);
            }
            return;
        }
        if (route.taps.size() < kLongestRoute && next.empty())
        {
            const std::vector<std::string> controls = ScreenReader::Controls();
            for (const std::string& control : controls)
            {
                if (Closes(control) || IsBoxButton(control) || m_LobbyControls.contains(control) ||
                    !m_Tried[menuButton].insert(control).second)
                    continue;
                lead(control, 0);
                if (const int count = int(std::ranges::count(controls, control)); count > 1)
                    lead(control, count - 1);
            }
        }
        m_Routes.insert(m_Routes.begin(), next.begin(), next.end());
    }

    bool m_Started = false;
    std::vector<std::string> m_LobbyWindows;
    /// The menu button whose window the last route went through, if it is still open.
    std::string m_OpenMenu;
    std::deque<Route> m_Routes;
    /// What can be tapped in the lobby, also with a panel up.
    std::set<std::string> m_LobbyControls;
    /// By menu button.
    std::map<std::string, std::set<std::string>> m_Tried;
    std::map<std::string, std::vector<std::string>> m_WindowsOf;
    std::set<std::string> m_MenuWindows;
    std::set<std::string> m_InnerWindows;
    int m_Boxes = 0;
};

/// Fails on what is shown, in every language: a text that does not fit, or that is not in the player's language.
void ExpectShownWell(const TestGame& game, const std::string& where)
{
    SCOPED_TRACE(where);
    game.ExpectLabelsFit();
    game.ExpectLabelsInTheLanguage();
}

void KillTheLiving()
{
    // Not those of a wave that the last kill spawns.
    std::vector<MonsterCharManager*> living;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });
    for (MonsterCharManager* monster : living)
        monster->AddDamage(monster->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);
}

bool Reaches(TestGame& game, STAGESTATE state)
{
    return game.WaitUntil([state] { return Main::m_StageManager->m_StageState == state; }, 10);
}

/// A mode that the battle panel starts: its button, the taps that start it, and when it has ended.
struct Mode
{
    std::string button;
    std::vector<std::string> taps;
    std::function<bool(const TestGame&)> ended;
};

/// A match needs a fighter in the deck.
void FieldAFighter()
{
    constexpr int kFighter = 6;
    User().m_CharDeckList.at(User().m_SelectedCharDeckIndex * 10) = kFighter;
    Tables().Find_CHT_Table(kFighter)->m_CurLevel = 1;
}

/// Every mode's end is told by its result.
bool ResultIsShown(const TestGame&)
{
    return Main::m_StageManager->m_ModeResultWindow->m_isVisible;
}

const std::vector<Mode>& Modes()
{
    static const std::vector<Mode> modes{
        {"ClickRubyDungeonBtn", {}, ResultIsShown},
        {"ClickChestDungeonBtn", {}, ResultIsShown},
        {"ClickInfinityDungeonBtn", {"InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv1"}, ResultIsShown},
        {"ClickDefenceTowerBtn", {"DefenceTowerRankingWindow.ClickStartDefenceTowerLv1"}, ResultIsShown},
        {"ClickDPSDungeonBtn", {"DPSDungeonRankingWindow.ClickStartDPSDungeon"}, ResultIsShown},
        {"ClickSpecialBossDungeonBtn",
         {"SpecialBossStageListSlot.ClickBtn", "SpecialBossRankingWindow.ClickStartSpecialBoss"},
         ResultIsShown},
        {"ClickPvPBtn", {"PvPRankingWindow.ClickStartPvP0"}, ResultIsShown},
        {"ClickTotalPvPBtn", {"TotalPvPRankingWindow.ClickStartTotalPvP0"}, ResultIsShown},
    };
    return modes;
}
} // namespace

TEST(EveryWindow, TheBattleScreenItsDrawersPanelsToastsAndCardPickAreInThePlayersLanguage)
{
    for (SystemLanguage language : kAllLanguages)
    {
        TestGame game = TestGame::InBattle({.language = language});
        ExpectShownWell(game, "the battle");
        game.Tap("StageWindow.m_RewardsToggle");
        game.Settle();
        ExpectShownWell(game, "the rewards drawer");
        // Each refuses, with a toast, as nothing has been earned yet.
        for (const char* claim : {"StageWindow.ClickGetStageReward", "StageWindow.ClickGetDealReward",
                                  "StageWindow.ClickGetKillReward", "StageWindow.ClickGetMissionReward"})
        {
            game.Tap(claim);
            game.Wait(0.3f);
            ExpectShownWell(game, claim);
        }
        game.Tap("StageWindow.m_RewardsToggle");
        for (const char* panel : {"StageWindow.ClickCharDPSUI", "StageWindow.ClickPauseBtn"})
        {
            game.Tap(panel);
            game.Settle();
            ExpectShownWell(game, panel);
            game.Tap(panel);
            game.Settle();
        }

        KillTheLiving();
        ASSERT_TRUE(Reaches(game, STAGESTATE::SPAWN_NBOSS));
        ASSERT_TRUE(Reaches(game, STAGESTATE::PLAYING));
        ExpectShownWell(game, "the boss");
        KillTheLiving();
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("CardWindow"); }, 10));
        game.Settle();
        ExpectShownWell(game, "the card pick");
        game.Tap("CardSlot.ClickCard");
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen("RewardWindow"); }, 10));
        ExpectShownWell(game, "the floor's result");
    }
}

TEST(EveryWindow, AnotherLanguageInTheOptionsRelabelsAllThatIsShownAtOnceAlsoWhatCodePutTogether)
{
    TestGame game = TestGame::InBattle({.language = SystemLanguage::Korean});
    // Over the battle with its rewards drawer, its army panel, a monster's name and the floor's line.
    game.Tap("StageWindow.m_RewardsToggle");
    game.Tap("StageWindow.ClickCharDPSUI");
    game.Tap("MainMenuWindow.ClickOptionBtn");
    game.Tap("OptionWindow.ClickSelectLanguageBtn");
    game.Settle();
    for (const char* choice : {"LanguageSelectWindow.Click2", "LanguageSelectWindow.Click5",
                               "LanguageSelectWindow.Click4", "LanguageSelectWindow.Click0"})
    {
        SCOPED_TRACE(choice);
        game.Tap(choice);
        game.ExpectLabelsInTheLanguage();
    }
    // And back in Korean, the floor's line is again as the game first wrote it.
    EXPECT_TRUE(game.Shows("1층 (1위)"));
}

namespace
{
/// Where the options are opened: over the battle with its rewards drawer and army panel, or over a PvP match.
enum class Underneath
{
    Tower,
    PvP,
};

/// What is shown there, with the options and their list of languages over it, once the game that began in one language
/// has been switched to another. Sorted, as a list of texts.
std::vector<std::string> ShownOnceSwitched(Underneath scene, SystemLanguage begun, SystemLanguage chosen)
{
    TestGame game = TestGame::InBattle({.language = begun});
    if (scene == Underneath::PvP)
    {
        FieldAFighter();
        OpenFromBattlePanel(game, "ClickPvPBtn");
        game.Tap("PvPRankingWindow.ClickStartPvP0");
        EXPECT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 10));
        game.Wait(3);
    }
    else
    {
        game.Tap("StageWindow.m_RewardsToggle");
        game.Tap("StageWindow.ClickCharDPSUI");
    }
    game.Tap("MainMenuWindow.ClickOptionBtn");
    game.Tap("OptionWindow.ClickSelectLanguageBtn");
    game.Settle();
    game.Tap("LanguageSelectWindow.Click" + std::to_string(int(chosen)));
    std::vector<std::string> texts = ScreenReader::VisibleLabels().texts;
    // The account's id and transfer code are drawn anew for each game.
    for (std::string& text : texts)
    {
        for (const int number : {User().m_RecomCode, User().m_Code})
        {
            if (const size_t at = text.find(std::to_string(number)); at != text.npos)
                text.replace(at, std::to_string(number).size(), "#");
        }
    }
    std::ranges::sort(texts);
    return texts;
}
} // namespace

TEST(EveryWindow, AGameSwitchedToALanguageShowsTheSameTextsAsOneThatBeganInIt)
{
    // The same taps at the same moments, so that what differs is only which language the game began in.
    for (const Underneath scene : {Underneath::Tower, Underneath::PvP})
    {
        for (const auto& [begun, chosen] :
             {std::pair{SystemLanguage::Korean, SystemLanguage::Japanese},
              std::pair{SystemLanguage::Japanese, SystemLanguage::ChineseTraditional},
              std::pair{SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified},
              std::pair{SystemLanguage::English, SystemLanguage::Spanish},
              std::pair{SystemLanguage::Spanish, SystemLanguage::English},
              std::pair{SystemLanguage::ChineseSimplified, SystemLanguage::Korean}})
        {
            SCOPED_TRACE(testing::Message()
                         << "in scene " << int(scene) << ", from " << int(begun) << " to " << int(chosen));
            const std::vector<std::string> switched = ShownOnceSwitched(scene, begun, chosen);
            const std::vector<std::string> begunSo = ShownOnceSwitched(scene, chosen, chosen);
            std::vector<std::string> stale;
            std::vector<std::string> missing;
            std::ranges::set_difference(switched, begunSo, std::back_inserter(stale));
            std::ranges::set_difference(begunSo, switched, std::back_inserter(missing));
            EXPECT_THAT(stale, testing::IsEmpty());
            EXPECT_THAT(missing, testing::IsEmpty());
        }
    }
}

TEST(EveryWindow, EachModesBattleAndEndAreInThePlayersLanguage)
{
    for (SystemLanguage language : kAllLanguages)
    {
        for (const Mode& mode : Modes())
        {
            SCOPED_TRACE(mode.button);
            TestGame game = TestGame::InBattle({.language = language});
            User().m_DungeonTicket.fill(kStock);
            FieldAFighter();
            OpenFromBattlePanel(game, mode.button);
            for (const std::string& tap : mode.taps)
                game.Tap(tap);
            ASSERT_TRUE(game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 10));
            game.Settle();
            ExpectShownWell(game, "its battle");

            Main::m_MyCharManager->AddDamage(Main::m_MyCharManager->m_Stat->m_MaxHP * 100, false, nullptr);
            ASSERT_TRUE(game.WaitUntil([&] { return mode.ended(game); }, 600));
            game.Settle();
            ExpectShownWell(game, "its end");
        }
    }
}

TEST(EveryWindow, OpenedFromTheMenusOrFromInsideTheirWindowsFitsItsTextsInEveryLanguage)
{
    for (SystemLanguage language : kAllLanguages)
    {
        WindowWalk walk;
        while (!walk.IsDone())
        {
            TestGame game = TestGame::InLobby({.jewels = kJewels, .language = language});
            ASSERT_GT(walk.Continue(game), 0);
        }
        EXPECT_GE(walk.MenuWindows(), 36u);
        EXPECT_GE(walk.InnerWindows(), 16u);
        EXPECT_GE(walk.Boxes(), 3);
    }
}
} // namespace cobalt
