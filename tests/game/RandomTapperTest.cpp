#include "battle/stage/StageManager.h"
#include "core/ValueController.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"

#include <random>

namespace cobalt
{
namespace
{
/// What a player who wants to fight again taps, first things first. The last two lead from the lobby to the tower.
constexpr std::array<std::string_view, 9> kWaysOn{"MessageBoxManager.ClickNo",
                                                  "LoginWindow.ClickGuestLogin",
                                                  "CardSlot.ClickCard",
                                                  "RewardWindow.ClickGetRuby",
                                                  ".ClickRetry",
                                                  ".ClickNextStage",
                                                  ".CloseWindow",
                                                  "MainMenuWindow.ClickNormalDungeonBtn",
                                                  "MainMenuWindow.ClickSubBattleBtn"};

/// A player who taps whatever can be tapped, presses back, holds, waits, and lives with a network that fails, all
/// drawn from one seed. It never looks at what it taps.
class RandomTapper
{
public:
    RandomTapper(TestGame& game, uint64_t seed) : m_Game(game), m_Random(seed) {}

    void Act()
    {
        const int roll = Draw(0, 99);
        if (roll < 55)
            TapSomething(0);
        else if (roll < 60)
            TapSomething(Draw(5, 25) / 10.f);
        else if (roll < 67)
            m_Game.Back();
        else if (roll < 87)
            m_Game.Wait(Draw(1, 20) / 10.f);
        else if (roll < 92)
            m_Game.Wait(static_cast<float>(Draw(5, 30)));
        else
            UpsetTheNetwork();

        if (m_Game.HasEnded())
            m_Game.Restart();
    }

    /// Does what a player who wants to fight again would do, until a floor is fought again: answers a box, claims
    /// a reward, retries, closes a window, logs in, or else presses back.
    bool FindsItsWayBackToAFight()
    {
        m_Game.Network().condition = InProcessTransport::Condition::Working;
        for (int tries = 0; tries < 40; ++tries)
        {
            if (m_Game.WaitUntil([] { return Main::m_StageManager->IsPlaying() && Time::Scale() > 0; }, 20))
                return true;
            const std::vector<std::string> controls = ScreenReader::Controls();
            const auto wayOn =
                std::ranges::find_first_of(controls, kWaysOn, [](const std::string& control, std::string_view way) {
                    return control.ends_with(way);
                });
            if (wayOn != controls.end())
                m_Game.Tap(*wayOn);
            else
                m_Game.Back();
            if (m_Game.HasEnded())
                m_Game.Restart();
        }
        return false;
    }

private:
    int Draw(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(m_Random); }

    void TapSomething(float holdSeconds)
    {
        const std::vector<std::string> controls = ScreenReader::Controls();
        if (controls.empty())
            return;
        const std::string& name = controls[static_cast<size_t>(Draw(0, static_cast<int>(controls.size()) - 1))];
        const int index = static_cast<int>(std::ranges::count(controls, name)) - 1;
        try
        {
            m_Game.Hold(name, holdSeconds, Draw(0, index));
        }
        catch (const std::runtime_error&)
        {
            // A list's last cells may stay under its edge however far it scrolls: the tap misses, as a finger would.
        }
    }

    void UpsetTheNetwork()
    {
        using enum InProcessTransport::Condition;
        constexpr std::array kConditions{Working, Working, Refusing, LosingReplies, Stalled};
        m_Game.Network().condition = kConditions[static_cast<size_t>(Draw(0, kConditions.size() - 1))];
        m_Game.Wait(Draw(5, 120) / 10.f);
        m_Game.Network().condition = Working;
    }

    TestGame& m_Game;
    std::mt19937_64 m_Random;
};

void ExpectNoDebt(int action)
{
    const UserData& user = User();
    for (const ValueController* currency : {user.m_Gold, user.m_Jewel, user.m_Ticket, user.m_Silver, user.m_Stone})
        ASSERT_GE(currency->m_Value, 0) << "after action " << action;
    for (int tickets : user.m_SummonTicket)
        ASSERT_GE(tickets, 0) << "after action " << action;
    for (int tickets : user.m_DungeonTicket)
        ASSERT_GE(tickets, 0) << "after action " << action;
}

void RunTapper(uint64_t seed, int actions)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TestGame game = TestGame::InBattle({.seed = seed});
    RandomTapper tapper(game, seed);
    for (int action = 0; action < actions; ++action)
    {
        tapper.Act();
        ExpectNoDebt(action);
        if (testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_TRUE(tapper.FindsItsWayBackToAFight())
        << "stage " << static_cast<int>(Main::m_StageManager->m_StageState) << ", time scale " << Time::Scale()
        << ", windows " << testing::PrintToString(ScreenReader::Windows()) << ", controls "
        << testing::PrintToString(ScreenReader::Controls());
}
} // namespace

TEST(RandomTapper, LeavesNoErrorNoDebtAndAWayBackToAFight)
{
    for (uint64_t seed : {1, 2, 3})
        RunTapper(seed, 400);
}

// By hand: game-tests --gtest_also_run_disabled_tests --gtest_filter='*LongRun*'
TEST(RandomTapper, DISABLED_LongRun)
{
    RunTapper(7, 100'000);
}
} // namespace cobalt
