#include "battle/stage/StageManager.h"
#include "core/ValueController.h"
#include "economy/shops/ShopManager.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "server/Messages.h"

#include <nlohmann/json.hpp>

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

/// What a player would see, for a test that fails.
std::string WhereItIs()
{
    return testing::PrintToString(std::tuple("stage", static_cast<int>(Main::m_StageManager->m_StageState),
                                             "time scale", Time::Scale(), "windows", ScreenReader::Windows(),
                                             "controls", ScreenReader::Controls()));
}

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
    EXPECT_TRUE(tapper.FindsItsWayBackToAFight()) << WhereItIs();
}

/// Watches the main server's side of a network that loses one reply in twenty: the last save that the server took,
/// whether or not its answer arrived, and every credit that it has made.
class ServerWitness
{
public:
    explicit ServerWitness(uint64_t seed) : m_Random(seed) {}

    /// The network is new after each start.
    void Watch(InProcessTransport& network)
    {
        network.losesReply = [this](const std::string&) { return std::uniform_int_distribution(1, 20)(m_Random) == 1; };
        network.onHandled = [this](const std::string& request, const std::string& reply) { See(request, reply); };
    }

    /// What a login must bring back: the last save taken, with the credits that it does not hold added to its jewels.
    std::map<std::string, std::string> Expected() const
    {
        std::map<std::string, std::string> expected = m_LastSave;
        if (expected.empty())
            return expected;
        const int64_t heldUpTo = std::stoll(expected.at("HeldCreditsUpTo"));
        std::vector<int> held;
        UserData::DotSplit(held, expected.at("HeldCredits"));
        double jewels = std::stod(expected.at("Jewel"));
        for (const auto& [serial, paid] : m_Credits)
        {
            if (serial > heldUpTo && std::ranges::count(held, serial) == 0)
                jewels += paid;
        }
        expected["Jewel"] = FormText(jewels);
        // A login replaces what it held by what it holds now, the skill decks aside, and the speed-ad count is the
        // backup copy's alone.
        for (const char* key : {"HeldCreditsUpTo", "HeldCredits", "UseSpeedAdsCnt", "UserID", "UserNickName"})
            expected.erase(key);
        return expected;
    }

    size_t Credits() const { return m_Credits.size(); }
    size_t Saves() const { return m_SavesTaken; }

private:
    void See(const std::string& request, const std::string& reply)
    {
        const nlohmann::json form = nlohmann::json::parse(request);
        const std::string command = form.value("select", "");
        if (command == "saveuserdata" && reply.starts_with("saveuserdata?1"))
        {
            m_LastSave.clear();
            for (const auto& [key, value] : form.items())
            {
                if (value.is_string() && key != "select" && key != "UserIDLoginKey" && key != "LoginKey")
                    m_LastSave[key] = value.get<std::string>();
            }
            ++m_SavesTaken;
        }
        else if (command == "resetdata" && reply.starts_with("resetdata?1"))
        {
            // A fresh start, with no save to find, which holds every credit made so far.
            m_LastSave.clear();
            m_Credits.clear();
        }
        else if (command == "buymoneyitem" && reply.starts_with("buymoneyitem?1&"))
        {
            // account, jewels, order, product, shop row, serial
            const ReplyRecord record = RecordsOf(reply.substr(reply.find('&') + 1)).at(0);
            m_Credits[record.Int64(5)] = ShopManager::JewelsOf(record.Int(1), record.Int(4));
        }
        else if (command == "getmailboxreward" && reply.starts_with("getmailboxreward?1&") &&
                 reply != "getmailboxreward?1&")
        {
            // account, mails, serials, jewels
            const ReplyRecord record = RecordsOf(reply.substr(reply.find('&') + 1)).at(0);
            std::vector<int> serials;
            std::vector<int> jewels;
            UserData::DotSplit(serials, record.Text(2));
            UserData::DotSplit(jewels, record.Text(3));
            for (size_t credit = 0; credit < serials.size(); ++credit)
                m_Credits[serials[credit]] = jewels.at(credit);
        }
    }

    std::mt19937_64 m_Random;
    std::map<std::string, std::string> m_LastSave;
    std::map<int64_t, double> m_Credits;
    size_t m_SavesTaken = 0;
};

std::map<std::string, std::string> AsMap(const TextDictionary& form)
{
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : form)
        map[key] = value.value_or("");
    return map;
}

/// Plays on a network that loses replies, and kills the game every few hundred actions. After each start the state is
/// that of the last save that the server took, and every credit is in it once.
void RunTapperThroughKills(uint64_t seed, int actions)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TestGame game = TestGame::InBattle({.seed = seed});
    RandomTapper tapper(game, seed);
    ServerWitness witness(seed);
    witness.Watch(game.Network());
    std::mt19937_64 random(seed);
    int kills = 0;
    for (int action = 0, nextKill = 150; action < actions; ++action)
    {
        tapper.Act();
        witness.Watch(game.Network());
        if (action < nextKill)
            continue;
        nextKill += std::uniform_int_distribution(150, 350)(random);

        const std::map<std::string, std::string> expected = witness.Expected();
        game.KillAndRestart();
        game.Network().losesReply = nullptr;
        game.Tap("LoginWindow.ClickGuestLogin");
        ASSERT_TRUE(game.WaitUntil([] { return User().m_isLoginEnd; }, 5)) << "after action " << action;
        ++kills;
        const std::map<std::string, std::string> back = AsMap(User().SavedProgress());
        for (const auto& [key, value] : expected)
            EXPECT_EQ(back.at(key), value) << key << ", after action " << action;
        witness.Watch(game.Network());
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(witness.Saves(), 0u);
    game.Network().losesReply = nullptr;
    EXPECT_TRUE(tapper.FindsItsWayBackToAFight()) << WhereItIs();
}
} // namespace

TEST(RandomTapper, LeavesNoErrorNoDebtAndAWayBackToAFight)
{
    for (uint64_t seed : {1, 2, 3})
        RunTapper(seed, 400);
}

TEST(RandomTapper, FindsTheLastSaveThatTheServerTookAfterEveryKill)
{
    for (uint64_t seed : {4, 5})
        RunTapperThroughKills(seed, 1200);
}

// By hand: game-tests --gtest_also_run_disabled_tests --gtest_filter='*LongRun*'
TEST(RandomTapper, DISABLED_LongRun)
{
    RunTapper(7, 100'000);
}

TEST(RandomTapper, DISABLED_LongRunThroughKills)
{
    RunTapperThroughKills(8, 20'000);
}
} // namespace cobalt
