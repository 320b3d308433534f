/*
 * Drives the server over real HTTP, first through an HttpFront within the test and then as a
 * process of its own that gets killed, backed up, migrated or started several times at once.
 * RemoteDevice makes a Player whose requests go through Post, and Post turns a failed transfer
 * into an answer with status 0, so a player notices a dead server by a reply head that is not the
 * expected one. The process tests keep folder and database outside the LocalServer, which lets a
 * second server find what the first one left.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <future>
#include <latch>
#include <thread>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "backend/HttpFront.h"
#include "backend/ServerFixture.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalServer.h"

namespace cobalt::backend
{
namespace
{
using OverHttp = ServerFixture;
using testing::HasSubstr;

Response Post(const std::string& url, const std::string& data)
{
    CurlTransport transport;
    const std::shared_ptr<HttpTransfer> transfer = transport.Post(url, {{"data", data}});
    while (!transfer->IsDone())
    {
        transport.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!transfer->error.empty())
        return {.status = 0, .body = transfer->error};
    return {.body = transfer->text};
}

Player RemoteDevice(const std::string& address, const std::string& key, std::string loginId)
{
    // The path loses its leading slash, since the address brings one; an empty path would make
    // substr throw.
    return {
        [address](const std::string& path, const std::string& data) { return Post(address + path.substr(1), data); },
        key, std::move(loginId)};
}

TEST_F(OverHttp, FormsUpTo256KilobytesAreServedAndTheRestRefused)
{
    const HttpFront front(*m_Server);
    Player ann = RemoteDevice(front.Address(), m_Server->Key(), "Ann");
    ann.Login();

    // Base64 makes four characters of three bytes, so 170,000 characters grow to about 227,000
    // and, with what form encoding adds, stay below 262,144.
    EXPECT_EQ(ann.Save({{"Filler", std::string(170'000, 'x')}}), "saveuserdata?1");
    EXPECT_EQ(ann.Send("saveuserdata", SaveForm({{"GoogleID", "Ann"}}), "/backup").head, "saveuserdata?1");
    // The limit covers the whole body with its field name: 262,144 - 5 leaves 262,139. A form of
    // that size is read and refused for its content with 400; one byte more gives 413.
    constexpr size_t kLargestData = 256 * 1024 - std::string_view("data=").size();
    EXPECT_THAT(Post(front.Address(), std::string(kLargestData, 'A')).body, HasSubstr("400"));
    EXPECT_THAT(Post(front.Address(), std::string(kLargestData + 1, 'A')).body, HasSubstr("413"));
    EXPECT_THAT(Post(front.Address(), std::string(2'000'000, 'A')).body, HasSubstr("413"));
    EXPECT_EQ(ann.Login().at(LoginField::Jewels), "1.5E+20");
}

TEST_F(OverHttp, AStalledRequestIsCutOffAndHoldsNobodyUp)
{
    const HttpFront front(*m_Server, {.patience = std::chrono::seconds(2)});
    const int stalled = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(front.Port()), .sin_addr{htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(stalled, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Promises a body of 100 bytes and sends five, so the server is left waiting for the rest.
    constexpr std::string_view kHalf = "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\ndata=";
    ASSERT_GT(write(stalled, kHalf.data(), kHalf.size()), 0);

    // A failed login gives an empty record, so the size shows that Ann was served while the other
    // connection hung.
    EXPECT_GT(RemoteDevice(front.Address(), m_Server->Key(), "Ann").Login().size(), size_t(LoginField::SavedAt));
    char byte = 0;
    // read blocks until the server closes the connection, and then returns 0.
    EXPECT_EQ(read(stalled, &byte, 1), 0);
    close(stalled);
}

TEST_F(OverHttp, ATakenPortAClosedPortAndOtherSchemesAreErrors)
{
    // An optional, so that the front can end within the test while its address is kept for a port
    // that is closed by then.
    std::optional<HttpFront> front(std::in_place, *m_Server);
    const std::string address = front->Address();
    EXPECT_THAT([&] { HttpFront(*m_Server, {.port = front->Port()}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen on 127.0.0.1:")));
    front.reset();

    EXPECT_THAT(Post(address, "").body, HasSubstr("connect"));
    EXPECT_THAT(Post("file://" + (m_Folder.Path() / "envelope.key").string(), "").body, HasSubstr("protocol"));
}

TEST(ServerProcess, KilledAmidConcurrentSavesItLosesNoneThatItAnswered)
{
    // Enough players that the saves share their waits for the disk.
    constexpr size_t kPlayers = 8;
    const TestDatabase database;
    const Files::TemporaryFolder folder;
    // The number of the last save answered for each player; the saving threads write it while this
    // one reads, hence the atomics.
    std::array<std::atomic<int>, kPlayers> answered{};
    for (int round = 0; round < 4; ++round)
    {
        const LocalServer server(folder.Path(), database.With({}));
        std::vector<std::future<void>> saving;
        for (size_t i = 0; i < kPlayers; ++i)
        {
            Player player = RemoteDevice(server.Address(), server.Key(), fmt::format("Player{}", i));
            const int restored = std::stoi(player.Login().at(LoginField::Jewels));
            // With 12 answered and 13 on its way at the kill, 12 or 13 may come back; 11 would be
            // a lost save.
            ASSERT_THAT(restored - answered[i], testing::AnyOf(0, 1)) << "only the save under way may go either way";
            answered[i] = restored;
            // The loop ends by itself when the killed server no longer answers. The futures of
            // std::async wait in their destructors, so no thread outlives the round.
            saving.push_back(std::async(std::launch::async, [&, i, player] {
                while (player.Save({{"Jewel", std::to_string(answered[i] + 1)}}) == "saveuserdata?1")
                    ++answered[i];
            }));
        }
        // The counts go on from round to round, so each one asks for ten more: 10, 20, 30, 40.
        const auto allSavedTen = [&] {
            return std::ranges::all_of(answered,
                                       [&](const std::atomic<int>& count) { return count >= 10 * round + 10; });
        };
        // The wait is both the pause between looks and a check: a future that is ready means that
        // saving stopped before the kill.
        while (!allSavedTen())
            ASSERT_EQ(saving.front().wait_for(std::chrono::milliseconds(3)), std::future_status::timeout);
        kill(server.ProcessId(), SIGKILL);
    }
}

TEST(ServerProcess, KilledAmidAPayoutItGoesOnWhenStartedAgainAndPaysEachRewardOnce)
{
    constexpr int kRanked = 50'000;
    const TestDatabase kept;
    const Files::TemporaryFolder folder;
    const int64_t yesterday = std::time(nullptr) / 86'400 - 1;
    {
        Database database(folder.Path(), kept.Uri(), false);
        FillBoard(database, yesterday, "floor", kRanked, 1000);
        FillBoard(database, yesterday, "tower", kRanked, 7);
    }
    // One look for all the polls: a connection each would be thousands of them on PostgreSQL.
    Database look(folder.Path(), kept.Uri(), false, Database::Role::Reader);
    const auto mails = [&] { return look.Integer("SELECT count(*) FROM mail").value(); };
    {
        const LocalServer server(folder.Path(), kept.With({}));
        RemoteDevice(server.Address(), server.Key(), "Ann").Login();
        // Of 100,000 mails 25,000 are awaited, so that the kill falls in the midst of the payout.
        ASSERT_TRUE(Eventually([&] { return mails() >= kRanked / 2; }));
        kill(server.ProcessId(), SIGKILL);
    }
    ASSERT_LT(mails(), 2 * kRanked) << "the payout ended before the kill";
    {
        const LocalServer server(folder.Path(), kept.With({}));
        ASSERT_TRUE(Eventually([&] { return mails() == 2 * kRanked; }));
        ASSERT_TRUE(
            Eventually([&] { return look.Integer("SELECT paid FROM score_days WHERE day = ?", yesterday) == 1; }));
    }

    Database database(folder.Path(), kept.Uri(), false);
    EXPECT_EQ(database.Integer("SELECT count(*) FROM mail"), 2 * kRanked);
    // The total alone could hide one reward paid twice and another missing; counting each account
    // and kind once rules that out.
    EXPECT_EQ(database.Integer("SELECT count(*) FROM (SELECT DISTINCT account, kind FROM mail) AS sent"), 2 * kRanked);
    EXPECT_EQ(database.Integer("SELECT count(DISTINCT sender) FROM mail WHERE kind = 'Tower'"), kRanked);
    EXPECT_EQ(database.Integer("SELECT sum(jewels) FROM mail WHERE kind = 'Tower'"), 50'081'000);
    EXPECT_EQ(database.Integer("SELECT sum(jewels) FROM mail WHERE kind = 'Floor'"), 50'010'000);
    EXPECT_EQ(database.Integer("SELECT sender FROM mail WHERE account = 6 AND kind = 'Tower'"), 1);
    EXPECT_EQ(database.Integer("SELECT jewels FROM mail WHERE account = 1999 AND kind = 'Floor'"), 4000);
}

/// Runs cobalt-server with the arguments to its end, and returns its exit status.
int RunServer(const std::vector<std::string>& arguments)
{
    const std::string program = (Files::ProgramFolder() / "cobalt-server").string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv needs a null pointer at the end. The list is built before the fork, so that the child
    // has nothing to allocate.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        // execv returns only when it fails. _exit then ends the child without running the exit
        // handlers it inherited from the test.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An exit status lies between 0 and 255, so -1 stands for a server ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServerProcess, BacksUpItsDatabaseAmidSavesAndTheCopyServesThemAgain)
{
    if (TestDatabase::OnPostgres())
        GTEST_SKIP() << "the copy is of the SQLite file";
    const Files::TemporaryFolder folder;
    const std::filesystem::path live = folder.Path() / "live";
    const std::filesystem::path copy = folder.Path() / "copy.db";
    {
        const LocalServer server(live);
        Player ann = RemoteDevice(server.Address(), server.Key(), "Ann");
        ann.Login();
        ASSERT_EQ(ann.Save({{"Jewel", "1234"}}), "saveuserdata?1");

        Player bob = RemoteDevice(server.Address(), server.Key(), "Bob");
        bob.Login();
        std::atomic<bool> copied = false;
        auto saving = std::async(std::launch::async, [&] {
            int saves = 0;
            // Saves until the copy is made, but at least once, even if the backup ends before the
            // first save.
            for (; !copied || saves == 0; ++saves)
                EXPECT_EQ(bob.Save(), "saveuserdata?1");
            return saves;
        });
        EXPECT_EQ(RunServer({"--data", live.string(), "--backup", copy.string()}), 0);
        // Set before get(), which would otherwise wait for ever; the check above is an EXPECT, so
        // this is reached after a failed backup too.
        copied = true;
        EXPECT_GT(saving.get(), 0);
    }
    EXPECT_EQ(std::filesystem::status(copy).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".partial"));
    // A backup of a folder that does not exist fails, and the copy made before must still serve
    // for the restore below.
    EXPECT_NE(RunServer({"--data", (folder.Path() / "none").string(), "--backup", copy.string()}), 0);

    // Restored as the operator's guide says: the copy as the database, beside the same key.
    const std::filesystem::path restored = folder.Path() / "restored";
    Files::CreatePrivateFolder(restored);
    std::filesystem::copy_file(copy, restored / "cobalt.db");
    std::filesystem::copy_file(live / "envelope.key", restored / "envelope.key");
    const LocalServer server(restored);
    EXPECT_EQ(RemoteDevice(server.Address(), server.Key(), "Ann").Login().at(LoginField::Jewels), "1234");
}

TEST(ServerProcess, MovesItsPlayersFromSQLiteToPostgresqlWithOneCommand)
{
    const TestDatabase target;
    if (!TestDatabase::OnPostgres())
        GTEST_SKIP() << "the copy goes to PostgreSQL, and this run names no cluster";
    const Files::TemporaryFolder folder;
    {
        const LocalServer server(folder.Path());
        Player ann = RemoteDevice(server.Address(), server.Key(), "Ann");
        ann.Login();
        ASSERT_EQ(ann.Save({{"Jewel", "1234"}}), "saveuserdata?1");
    }
    EXPECT_EQ(RunServer({"--data", folder.Path().string(), "--migrate-to", target.Uri()}), 0);
    EXPECT_EQ(RunServer({"--data", folder.Path().string(), "--migrate-to", target.Uri()}), 1)
        << "a database with players already";

    const LocalServer server(folder.Path(), target.With({}));
    EXPECT_EQ(RemoteDevice(server.Address(), server.Key(), "Ann").Login().at(LoginField::Jewels), "1234");
}

TEST(ServerProcess, CopiesThatStartTogetherShareOneKeyAndOneDatabase)
{
    const TestDatabase database;
    const Files::TemporaryFolder folder;
    std::array<std::string, 4> keys;
    std::latch ready(keys.size());
    {
        // The threads join at the end of this block, so the keys are complete when compared; each
        // thread writes only its own element and needs no lock.
        std::vector<std::jthread> games;
        for (size_t i = 0; i < keys.size(); ++i)
        {
            games.emplace_back([&, i] {
                // Holds all four back until the last is ready, so that they start on the folder
                // together.
                ready.arrive_and_wait();
                const LocalServer server(folder.Path() / "server", database.With({}));
                keys[i] = server.Key();
                Player player = RemoteDevice(server.Address(), server.Key(), std::to_string(i));
                player.Login();
                for (int save = 0; save < 5; ++save)
                    EXPECT_EQ(player.Save(), "saveuserdata?1");
            });
        }
    }
    EXPECT_THAT(keys, testing::Each(keys[0]));
    EXPECT_EQ(Database(folder.Path() / "server", database.Uri(), false).Integer("SELECT count(*) FROM saves"), 4);
}

TEST(ServerProcess, SellsFromTheShippedShopTableAndKnowsTheShippedBosses)
{
    const TestDatabase database;
    const Files::TemporaryFolder folder;
    const LocalServer server(folder.Path(), database.With({}));
    Player ann = RemoteDevice(server.Address(), server.Key(), "Ann");
    ann.Login();

    const Answer jewels = ann.Send("buymoneyitem", {{"orderId", "A"}, {"productId", "ky_1000"}});
    EXPECT_GT(std::stoi(jewels.records.at(0).at(1)), 0);
    EXPECT_EQ(ann.Send("buymoneyitem", {{"orderId", "B"}, {"productId", "ky_07"}}).records.at(0).at(4), "11");
    EXPECT_EQ(ann.Send("specialbossranking", {{"BossIndex", "0"}}).head, "specialbossranking?1");
}

TEST(ServerProcess, EndsWithAGameThatIsKilled)
{
    // The orphan comes to this process, which can then see how it ends.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const TestDatabase database;
    const Files::TemporaryFolder folder;
    const pid_t game = fork();
    if (game == 0)
    {
        const LocalServer server(folder.Path(), database.With({}));
        Files::WriteAtomically(folder.Path() / "pid", std::to_string(server.ProcessId()));
        // SIGKILL runs no destructor, so the server is not stopped by its LocalServer, and the
        // child never goes on with the test.
        raise(SIGKILL);
    }
    waitpid(game, nullptr, 0);

    const pid_t server = std::stoi(Files::ReadLine(folder.Path() / "pid"));
    int status = 0;
    // Blocks until the server has ended too; it must end by a signal, not by an exit of its own.
    EXPECT_EQ(waitpid(server, &status, 0), server);
    EXPECT_TRUE(WIFSIGNALED(status));
}

TEST(ServerProcess, LoadsNoWindowLibraryAndSaysWhenItCannotStart)
{
    const TestDatabase database;
    const Files::TemporaryFolder folder;
    const LocalServer server(folder.Path(), database.With({}));
    // The maps file lists the libraries loaded; finding libmicrohttpd shows that the list is the
    // server's, so that the absence of SDL means something.
    EXPECT_THAT(Files::Read(fmt::format("/proc/{}/maps", server.ProcessId())).value(),
                testing::AllOf(HasSubstr("libmicrohttpd"), testing::Not(HasSubstr("libSDL"))));

    // A file given as the data folder keeps the server from starting.
    EXPECT_THAT([&] { LocalServer(folder.Path() / "envelope.key"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("did not start")));
}
} // namespace
} // namespace cobalt::backend
