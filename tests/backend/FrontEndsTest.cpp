#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <future>

#include "backend/LoginKeyThrottle.h"
#include "backend/Loopback.h"
#include "backend/ServerFixture.h"
#include "backend/TestDatabase.h"
#include "engine/platform/LocalServer.h"

namespace cobalt::backend
{
namespace
{
using testing::AnyOf;
using testing::ElementsAre;

constexpr size_t kFrontEnds = 3;

/// Three real servers over one database and one key, as behind a load balancer: a database of the test's own on the
/// PostgreSQL cluster that the test run names, if it names one, and otherwise the SQLite file of one folder.
class FrontEnds : public testing::Test
{
protected:
    void Start(std::vector<std::string> options = {})
    {
        for (std::optional<LocalServer>& front : m_Fronts)
            front.emplace(m_Folder.Path(), m_Database.With(options));
    }

    uint16_t Port(size_t front) const
    {
        const std::string& address = m_Fronts.at(front)->Address();
        return static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
    }

    /// One request from the address to the front end; status 0 when no reply came.
    Response Post(size_t front, const std::string& data, const std::string& from = "127.0.0.1") const
    {
        return PostFrom(from, Port(front), "/", data);
    }

    /// A device at the address whose requests go to each front end in turn, as a balancer would spread them.
    Player Device(const std::string& name, const std::string& from = "127.0.0.1") const
    {
        return {[this, from, turn = std::make_shared<size_t>(0)](const std::string& path, const std::string& data) {
                    return PostFrom(from, Port((*turn)++ % kFrontEnds), path, data);
                },
                m_Fronts.front()->Key(), name};
    }

    /// A device whose requests all go to one front end, as a balancer that keeps each client on one would send them.
    Player DeviceOn(size_t front, const std::string& name) const
    {
        return {[this, front](const std::string& path, const std::string& data) {
                    return PostFrom("127.0.0.1", Port(front), path, data);
                },
                m_Fronts.front()->Key(), name};
    }

    /// First, so that it is dropped only once the servers are gone.
    TestDatabase m_Database;
    Files::TemporaryFolder m_Folder;
    std::array<std::optional<LocalServer>, kFrontEnds> m_Fronts;
};

TEST_F(FrontEnds, APurchaseAndAMailClaimWhoseRepliesWereLostAreCreditedOnceByTheNextFrontEnd)
{
    Start();
    Player ann = Device("Ann");
    ann.Login();
    Player bob = Device("Bob");
    bob.Login();
    // A friend code sends each of them a mail of 1000 jewels.
    ASSERT_EQ(ann.Send("recomfriend", {{"RecomCode", bob.publicId}}).head, "recomfriend?1");
    const std::string mail = ann.Send("getmaillist").records.at(0).at(6);

    // Each request reaches a front end, which acts on it; its reply is lost, and the game sends the same again.
    const std::string order = ann.Seal("buymoneyitem", {{"orderId", "A"}, {"productId", "ky_1000"}});
    ASSERT_EQ(Post(0, order).status, Response::kOk);
    EXPECT_THAT(ann.Open(Post(1, order)).records, ElementsAre(Record{ann.userId, "10000", "A", "ky_1000", "0", "1"}));
    const std::string claim = ann.Seal("getmailboxreward", {{"MailUniqueIndexArray", mail}});
    ASSERT_EQ(Post(1, claim).status, Response::kOk);
    EXPECT_THAT(ann.Open(Post(2, claim)).records, ElementsAre(Record{ann.userId, mail, "2", "1000"}));

    const Record login = ann.Login();
    EXPECT_EQ(login.at(LoginField::LatestCredit), "2");
    EXPECT_EQ(login.at(LoginField::UnheldCredits), "1,10000,0|2,1000,-1") << "the purchase and the mail, each once";
}

TEST_F(FrontEnds, AnOlderSaveSentThroughAnotherFrontEndIsRefusedAsOneServerRefusesIt)
{
    Start();
    Player ann = Device("Ann");
    ann.Login();
    const std::string older = ann.Seal("saveuserdata", SaveForm({{"SaveNumber", "1"}, {"Jewel", "10"}}));
    const std::string newer = ann.Seal("saveuserdata", SaveForm({{"SaveNumber", "2"}, {"Jewel", "20"}}));

    EXPECT_EQ(ann.Open(Post(0, newer)).head, "saveuserdata?1");
    EXPECT_EQ(ann.Open(Post(1, older)).head, "saveuserdata?4");
    EXPECT_EQ(ann.Open(Post(2, newer)).head, "saveuserdata?4") << "the same one again";
    EXPECT_EQ(ann.Login().at(LoginField::Jewels), "20");
}

TEST_F(FrontEnds, GuessesSpreadOverTheFrontEndsAreHeldBackAsByOneServer)
{
    Start({"--limit", "transfer-codes-per-address=8/60"});
    Player owner = Device("Ann");
    owner.Login();

    // A third of the guesses reach each front end, reads and writes alike.
    Player attacker = Device("Eve", "127.0.0.2");
    attacker.userId = owner.userId;
    for (int64_t guess = 1; guess <= LoginKeyThrottle::kPerAccount.burst; ++guess)
    {
        attacker.loginKey = std::to_string(std::stoll(owner.loginKey) % 1'000'000 + guess);
        ASSERT_EQ(guess % 2 == 0 ? attacker.Save() : attacker.Send("getmaillist").head, "keyerror?0");
    }
    attacker.loginKey = owner.loginKey;
    for (size_t front = 0; front < kFrontEnds; ++front)
    {
        EXPECT_EQ(attacker.Save(), "keyerror?0") << "even the right key, at every front end";
        EXPECT_EQ(owner.Save(), "saveuserdata?1");
    }

    // Wrong transfer codes lock out the address that tried them at every front end, and its tries are counted in all.
    Player laptop = Device("", "127.0.0.3");
    const auto transfer = [&](const std::string& code) {
        return laptop.Send("getsecuritycode", {{"id", owner.publicId}, {"code", code}}).head;
    };
    std::vector<std::string> heads;
    for (const char* code : {"1", "2", "3", "4", "5"})
        heads.push_back(transfer(code));
    for (int right = 0; right < 4; ++right)
        heads.push_back(transfer(owner.transferCode));
    EXPECT_THAT(heads, ElementsAre("getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?2",
                                   "getsecuritycode?2", "getsecuritycode?0", "getsecuritycode?0", "getsecuritycode?0",
                                   "getsecuritycode?7"));
    Player phone = Device("", "127.0.0.4");
    EXPECT_EQ(phone.Send("getsecuritycode", {{"id", owner.publicId}, {"code", owner.transferCode}}).head,
              "getsecuritycode?1");
}

TEST_F(FrontEnds, OneKilledAmidSavesLosesNoneThatItAnsweredAndTheOthersGoOn)
{
    Start();
    // Enough players on each front end that their saves share its waits for the disk.
    constexpr size_t kPlayers = 4 * kFrontEnds;
    constexpr int kSavesAfterTheKill = 10;
    std::array<std::atomic<int>, kPlayers> answered{};
    std::array<int, kPlayers> afterTheKill{};
    std::atomic<bool> killed = false;
    std::vector<Player> players;
    players.reserve(kPlayers);
    std::vector<std::future<void>> saving;
    for (size_t i = 0; i < kPlayers; ++i)
    {
        Player& player = players.emplace_back(DeviceOn(i % kFrontEnds, fmt::format("Player{}", i)));
        player.Login();
        saving.push_back(std::async(std::launch::async, [&, i] {
            // Each save holds its number as its jewels, and its front end's players stop when it stops answering.
            for (int next = 1; afterTheKill[i] < kSavesAfterTheKill; ++next)
            {
                if (players[i].Save({{"Jewel", std::to_string(next)}}) != "saveuserdata?1")
                    return;
                answered[i] = next;
                afterTheKill[i] += killed;
            }
        }));
    }
    const auto allSavedTen = [&] {
        return std::ranges::all_of(answered, [](const std::atomic<int>& count) { return count >= 10; });
    };
    while (!allSavedTen())
        ASSERT_EQ(saving.front().wait_for(std::chrono::milliseconds(3)), std::future_status::timeout);
    kill(m_Fronts[0]->ProcessId(), SIGKILL);
    killed = true;
    for (std::future<void>& each : saving)
        each.get();

    for (size_t i = 0; i < kPlayers; ++i)
    {
        const int stored = std::stoi(DeviceOn(1 + i % 2, fmt::format("Player{}", i)).Login().at(LoginField::Jewels));
        if (i % kFrontEnds == 0)
            EXPECT_THAT(stored - answered[i], AnyOf(0, 1)) << "only the save under way at the kill may go either way";
        else
        {
            EXPECT_EQ(afterTheKill[i], kSavesAfterTheKill) << "player " << i << " goes on";
            EXPECT_EQ(stored, answered[i]);
        }
    }
}
} // namespace
} // namespace cobalt::backend
