// cobalt-balance: a simple scripted player who climbs the tower unattended, for tuning the tables and for the long
// soak. It plays the real game through the playtest harness, taps what a player taps to go on, takes every card and
// reward, and spends its jewels on the turret and on packs of cards (unless told to never upgrade). Every ten minutes
// of game time it prints one line: the floor, the fights lost, the jewels, and what the scene holds; each game hour,
// what it held on average over that hour, sampled each game second, which tells a leak from the ups and downs of play
// (most tweens belong to the damage numbers in flight, which follow the rate of hits).
//
//   cobalt-balance [--seed N] [--hours H] [--never-upgrades] [--draw]
//   cobalt-balance --first-levels [--seed N]
//
// With --draw it also draws a frame each game second, as a screen would, and reports the glyphs and textures that the
// drawing keeps. With --first-levels it starts each dungeon at its first level as a new player who taps nothing, and
// prints a table of how long each run lasted, the level it reached, its kills and what it paid.

#include "core/Main.h"
#include "battle/effects/DamageText.h"
#include "battle/field/Mine.h"
#include "battle/stage/StageManager.h"
#include "core/LobbyManager.h"
#include "core/UserData.h"
#include "core/ValueController.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/rewards/ReInWindow.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenReader.h"
#include "progression/learning/TowerWindows.h"
#include "scene/platform/TestAdvertising.h"
#include "ui/menu/MainMenuWindow.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>
#include <tuple>

namespace cobalt
{
namespace
{
/// What the player taps to go on, first things first. A box is answered no; the floor's jewels are taken with the
/// advertisement, which multiplies them.
constexpr std::array<std::string_view, 6> kWaysOn{"MessageBoxManager.ClickNo",
                                                  "TalkWindowManager.ClickBtn",
                                                  "CardSlot.ClickCard",
                                                  "RewardWindow.ClickGetRuby_Ads",
                                                  "NormalStageClearWindow.ClickNextStage",
                                                  "GameOverWindow.ClickEnd"};

/// The HUD's rewards, claimed now and then.
constexpr std::array<std::string_view, 2> kClaims{"StageWindow.ClickGetMissionReward",
                                                  "StageWindow.ClickGetStageReward"};

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What the game holds at one moment, or on average over an hour.
struct Holdings
{
    double objects = 0;
    double tweens = 0;
    /// The damage numbers in flight, which hold most of the tweens.
    double damageNumbers = 0;
    double glyphs = 0;
    double textureMegabytes = 0;
    double residentMegabytes = 0;

    Holdings& operator+=(const Holdings& other)
    {
        objects += other.objects;
        tweens += other.tweens;
        damageNumbers += other.damageNumbers;
        glyphs += other.glyphs;
        textureMegabytes += other.textureMegabytes;
        residentMegabytes += other.residentMegabytes;
        return *this;
    }

    Holdings operator/(double count) const
    {
        return {objects / count, tweens / count,           damageNumbers / count,
                glyphs / count,  textureMegabytes / count, residentMegabytes / count};
    }
};

struct Options
{
    uint64_t seed = 1;
    double hours = 3;
    bool upgrades = true;
    bool draws = false;
    bool firstLevels = false;
};

/// A dungeon, as a new player starts it at its first level.
struct FirstLevel
{
    std::string_view name;
    std::string_view menuButton;
    std::string_view startButton; ///< Empty where the menu's button starts the run.
    StageType kind;
    /// The states in which the run is over.
    std::array<STAGESTATE, 2> ends;
    const int StageManager::*level;
};

constexpr std::array kFirstLevels{
    FirstLevel{"endless dungeon",
               "MainMenuWindow.ClickInfinityDungeonBtn",
               "InfinityDungeonRankingWindow.ClickStartInfinityDungeonLv1",
               StageType::InfinityDungeon,
               {STAGESTATE::InfinityDungeonEnd, STAGESTATE::InfinityDungeonEndWait},
               &StageManager::m_InfinityDungeonCurLevel},
    FirstLevel{"tower defence",
               "MainMenuWindow.ClickDefenceTowerBtn",
               "DefenceTowerRankingWindow.ClickStartDefenceTowerLv1",
               StageType::DefenceTower,
               {STAGESTATE::DefenceTowerEnd, STAGESTATE::DefenceTowerEndWait},
               &StageManager::m_DefenceTowerCurLevel},
    FirstLevel{"jewel dungeon",
               "MainMenuWindow.ClickRubyDungeonBtn",
               "",
               StageType::RubyDungeon,
               {STAGESTATE::RubyDungeonEnd, STAGESTATE::RubyDungeonTimeOver},
               &StageManager::m_RubyDungeonCurLevel},
};

/// The longest run that is measured, in game seconds.
constexpr float kLongestFirstRun = 600;

/// Plays each first level in a game of its own, from a new player's login, and prints one row for each.
void ReportFirstLevels(const Options& options)
{
    fmt::print("{:<16} {:>9} {:>6} {:>6} {:>7}\n", "mode", "seconds", "level", "kills", "jewels");
    for (const FirstLevel& mode : kFirstLevels)
    {
        Playtest game({.seed = options.seed});
        game.Wait(1);
        game.Tap("LoginWindow.ClickGuestLogin");
        StageManager& stage = *Main::m_StageManager;
        if (!game.WaitUntil([] { return Main::m_LobbyManager->GetState() == GAMEROOMSTATE::STAGE; }, 5))
            throw std::runtime_error("no login");
        Main::m_ReInWindow->CloseWindow();
        Playtest::WaiveTheDayReward();
        // Only what the run pays is counted.
        for (Mine* mine : stage.m_StageMine)
            mine->m_Enable = false;
        game.Wait(2);
        // The first floor's story is read to its end.
        while (std::ranges::count(ScreenReader::Controls(), "TalkWindowManager.ClickBtn") > 0)
        {
            game.Tap("TalkWindowManager.ClickBtn");
            game.Wait(0.5f);
        }

        game.Tap("MainMenuWindow.ClickSubBattleBtn");
        game.Wait(1);
        game.Tap(std::string(mode.menuButton));
        game.Wait(1);
        if (!mode.startButton.empty())
            game.Tap(std::string(mode.startButton));
        if (!game.WaitUntil([&] { return stage.m_StageType == mode.kind && stage.IsPlaying(); }, 20))
            throw std::runtime_error(fmt::format("the {} did not start", mode.name));

        const double jewels = User().m_Jewel->m_Value;
        const int kills = User().m_CurMonsterKillCnt;
        const double start = Time::Now();
        const auto over = [&] { return std::ranges::find(mode.ends, stage.m_StageState) != mode.ends.end(); };
        game.WaitUntil(over, kLongestFirstRun);
        const double seconds = Time::Now() - start;
        const int level = stage.*mode.level;
        const int killed = User().m_CurMonsterKillCnt - kills;
        // The jewels that were dropped fly to the bag.
        game.Wait(3);
        fmt::print("{:<16} {:>8.1f}{} {:>6} {:>6} {:>7.0f}\n", mode.name, seconds, over() ? " " : "+", level, killed,
                   User().m_Jewel->m_Value - jewels);
        std::fflush(stdout);
    }
}

class ScriptedPlayer
{
public:
    explicit ScriptedPlayer(const Options& options) : m_Options(options), m_Game({.seed = options.seed})
    {
        if (options.draws)
            m_Canvas = std::make_unique<Canvas>(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
    }

    void Play()
    {
        m_Game.Wait(1);
        m_Game.Tap("LoginWindow.ClickGuestLogin");
        m_Game.Wait(2);
        TurnOnTheAutoSwitches();

        const double end = m_Options.hours * 3600;
        double nextReport = 0;
        bool wasPlaying = true;
        for (double seconds = 0; seconds < end && !m_Game.HasEnded(); seconds += 1)
        {
            if (seconds >= nextReport)
            {
                Report(seconds);
                nextReport += 600;
            }
            GoOn(static_cast<int>(seconds) % 60 == 0);
            if (m_Options.upgrades && static_cast<int>(seconds) % 20 == 0)
                Spend();
            if (static_cast<int>(seconds) % 300 == 150)
                ClaimTheRewardLists();
            m_Game.Wait(1);
            if (m_Canvas)
            {
                m_Canvas->BeginFrame(Time::UnscaledNow());
                Camera::DrawAll(*m_Canvas);
                m_Canvas->Flush();
            }
            Sample(seconds);

            for (int& milestone : m_Milestones)
            {
                if (milestone > 0 && User().m_CurStageIndex >= milestone)
                {
                    fmt::print("floor {} reached after {:.1f} min\n", milestone, seconds / 60);
                    milestone = 0;
                }
            }
            const bool lost = Main::m_StageManager->m_StageState == STAGESTATE::GAMEOVER;
            m_Losses += lost && wasPlaying;
            wasPlaying = !lost;
        }
        Report(end);
        if (m_Game.HasEnded())
            throw std::runtime_error("the game ended");
    }

private:
    void TurnOnTheAutoSwitches()
    {
        for (int kind = 0; kind < 6; ++kind)
            TryTap("StageWindow.m_AutoSpwanUnit", kind);
        TryTap("StageWindow.m_AutoUseRandomSkillToggle");
    }

    void GoOn(bool claims)
    {
        const std::vector<std::string> controls = ScreenReader::Controls();
        const auto shows = [&](std::string_view name) { return std::ranges::find(controls, name) != controls.end(); };
        if (shows("DayRewardWindow.CloseWindow"))
        {
            TryTap("DayRewardSlot.ClickBtn", Main::m_DayRewardWindow->m_CurDay);
            TryTap("DayRewardWindow.CloseWindow");
            return;
        }
        if (claims)
        {
            for (std::string_view claim : kClaims)
                TryTap(std::string(claim));
        }
        for (std::string_view way : kWaysOn)
        {
            if (std::ranges::find(controls, way) != controls.end())
            {
                TryTap(std::string(way));
                // The advertisement plays for five seconds, and its reward comes a second after.
                if (way == "RewardWindow.ClickGetRuby_Ads")
                    m_Game.Wait(TestAdvertising::kSeconds + 2);
                return;
            }
        }
    }

    /// The day's missions and the floors' rewards, each claimed from its own window.
    void ClaimTheRewardLists()
    {
        if (!Main::m_StageManager->IsPlaying())
            return;
        for (const auto& [opener, cell, closer] :
             {std::tuple{"MainMenuWindow.ClickDayMission", "DayMissionSlot.ClickBtn",
                         "DayMissionRewardWindow.CloseWindow"},
              std::tuple{"MainMenuWindow.ClickStageClearReward", "FloorRewardSlot.ClickBtn",
                         "FloorRewardWindow.CloseWindow"}})
        {
            TryTap(opener);
            const std::vector<std::string> controls = ScreenReader::Controls();
            const int cells = static_cast<int>(std::ranges::count(controls, std::string(cell)));
            for (int i = 0; i < cells; ++i)
                TryTap(cell, i);
            TryTap(closer);
        }
    }

    /// The turret while it is affordable, then a pack of cards when there are jewels for one.
    void Spend()
    {
        if (!Main::m_StageManager->IsPlaying())
            return;
        UserData& user = User();
        for (int bought = 0; bought < 5 && user.m_TurretLevel < TurretWindow::kMaxLevel; ++bought)
        {
            const double before = user.m_Jewel->m_Value;
            Main::m_TurretWindow->OpenWindow();
            Main::m_TurretWindow->ClickUpgradeBtn();
            Main::m_TurretWindow->CloseWindow();
            if (user.m_Jewel->m_Value == before)
                break;
        }
        if (user.m_Jewel->m_Value >= MainMenuWindow::kTenCardsPrice)
            Main::m_MainMenuWindow->BuyTenCards();
    }

    void TryTap(const std::string& name, int index = 0)
    {
        try
        {
            m_Game.Tap(name, index);
        }
        catch (const std::runtime_error&)
        {
        }
    }

    Holdings Now() const
    {
        const TextureUsage textures = m_Canvas ? m_Canvas->CachedTextures() : TextureUsage{};
        return {.objects = double(Scene::Current().ObjectCount()),
                .tweens = double(Scene::Current().Tweens().Count()),
                .damageNumbers = double(DamageNumbersInFlight()),
                .glyphs = double(textures.glyphs),
                .textureMegabytes = double(textures.bytes) / (1 << 20),
                .residentMegabytes = ResidentMegabytes()};
    }

    static int DamageNumbersInFlight()
    {
        int count = 0;
        Scene::Current().Root().ForEach([&count](Node& node) {
            if (const auto* text = node.Get<DamageText>())
                count += text->m_Enable;
        });
        return count;
    }

    void Report(double seconds)
    {
        const UserData& user = User();
        const Holdings now = Now();
        fmt::print(
            "{:5.0f} min  floor {:5}  best {:5}  lost {:3}  jewels {:9.0f}  turret {:3}  objects {:6.0f}  tweens "
            "{:4.0f}  glyphs {:4.0f}  textures {:3.0f} MB  resident {:4.0f} MB  errors {}\n",
            seconds / 60, user.m_CurStageIndex, user.m_MaxClearStageIndex, m_Losses, user.m_Jewel->m_Value,
            user.m_TurretLevel, now.objects, now.tweens, now.glyphs, now.textureMegabytes, now.residentMegabytes,
            Log::ErrorCount());
        std::fflush(stdout);
    }

    /// Adds this second to the hour's mean, and tells the mean when the hour is over.
    void Sample(double seconds)
    {
        m_HourTotal += Now();
        if (++m_HourSamples < 3600)
            return;
        const Holdings mean = m_HourTotal / m_HourSamples;
        fmt::print("hour {:2} on average: objects {:6.0f}  tweens {:4.1f}  damage numbers {:4.1f}  glyphs {:4.0f}  "
                   "textures {:5.1f} MB  resident {:5.1f} MB\n",
                   static_cast<int>(seconds / 3600 + 0.5), mean.objects, mean.tweens, mean.damageNumbers, mean.glyphs,
                   mean.textureMegabytes, mean.residentMegabytes);
        m_HourTotal = {};
        m_HourSamples = 0;
    }

    Options m_Options;
    Playtest m_Game;
    std::unique_ptr<Canvas> m_Canvas;
    int m_Losses = 0;
    Holdings m_HourTotal;
    int m_HourSamples = 0;
    /// The floors whose first arrival is told.
    std::array<int, 6> m_Milestones{2, 10, 50, 100, 500, 1000};
};

Options ReadOptions(int count, char** arguments)
{
    Options options;
    for (int i = 1; i < count; ++i)
    {
        const std::string_view argument = arguments[i];
        const char* value = i + 1 < count ? arguments[i + 1] : "";
        if (argument == "--seed")
            options.seed = std::stoull(value), ++i;
        else if (argument == "--hours")
            options.hours = std::stod(value), ++i;
        else if (argument == "--never-upgrades")
            options.upgrades = false;
        else if (argument == "--draw")
            options.draws = true;
        else if (argument == "--first-levels")
            options.firstLevels = true;
        else
            throw std::invalid_argument("usage: cobalt-balance [--seed N] [--hours H] [--never-upgrades] [--draw]\n"
                                        "       cobalt-balance --first-levels [--seed N]");
    }
    return options;
}
} // namespace
} // namespace cobalt

int main(int count, char** arguments)
{
    try
    {
        const cobalt::Log::Sink quiet = cobalt::Log::Redirect([](std::string_view line, bool isError) {
            if (isError)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        const cobalt::Options options = cobalt::ReadOptions(count, arguments);
        if (options.firstLevels)
            cobalt::ReportFirstLevels(options);
        else
            cobalt::ScriptedPlayer(options).Play();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
