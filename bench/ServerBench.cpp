#include <map>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "backend/Database.h"
#include "backend/Player.h"
#include "backend/TestDatabase.h"
#include "engine/platform/Files.h"

namespace cobalt::backend
{
namespace
{
using Folder = std::shared_ptr<const Files::TemporaryFolder>;

/// A durable server at a fixed time, with one player logged in: on SQLite in the folder, or on the PostgreSQL database
/// that `database` names.
struct Stage
{
    explicit Stage(Folder folder = std::make_shared<const Files::TemporaryFolder>(), std::string database = {})
        : folder(std::move(folder)), database(std::move(database))
    {
        player.Login();
    }

    /// Times the requests, taken in turn, and checks that they succeeded.
    void Measure(benchmark::State& state, const std::vector<std::string>& requests)
    {
        Response response;
        size_t turn = 0;
        for (auto _ : state)
            response = server.Handle("/", requests[turn++ % requests.size()]);
        if (!player.Open(response).head.ends_with("?1"))
            state.SkipWithError("the request was refused");
    }

    Folder folder;
    std::string database;
    GameServer server{folder->Path(), {.database = database, .clock = [] { return 1'700'000'000; }}};
    Player player{[this](const std::string& path, const std::string& data) { return server.Handle(path, data); },
                  server.Key(), "Ann"};
};

/// Fills the floor board, on which the stage's player stands at 0, with other accounts that all stand higher. Their
/// names are keyed as the server keys these plain ones, so that its first start does not key them one at a time.
void FillTheBoard(const std::filesystem::path& folder, const std::string& uri, int accounts)
{
    Database database(folder, uri, false);
    Transaction transaction = database.Begin();
    database.Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO accounts (id, user_id, nickname, nickname_key, language, transfer_code) "
                     "SELECT i, 'user' || i, 'Player' || i, 'player' || i, 1, 0 FROM n",
                     accounts);
    database.Execute("INSERT INTO scores (day, board, account, score) "
                     "SELECT day, board, id, 1 + id * 7919 % 26300 FROM scores, accounts WHERE id != account");
    transaction.Commit();
}

/// The worst case, the caller last of the board, on a board that was filled in bulk while the server was down and so
/// is balanced when it starts. Each board is made once and shared by every run, as filling it takes seconds.
void RankAmong(benchmark::State& state, const char* command, int accounts, bool onPostgres = false)
{
    static std::map<std::pair<int, bool>, std::pair<Folder, std::shared_ptr<const TestDatabase>>> boards;
    auto& [folder, database] = boards[{accounts, onPostgres}];
    if (!folder)
    {
        folder = std::make_shared<const Files::TemporaryFolder>();
        database = onPostgres ? std::make_shared<const TestDatabase>() : nullptr;
        Stage(folder, database ? database->Uri() : "").player.Send("getstagerank", {{"MaxStageIndex", "0"}});
        FillTheBoard(folder->Path(), database ? database->Uri() : "", accounts);
    }
    Stage stage(folder, database ? database->Uri() : "");
    const std::string request = stage.player.Seal(command, {{"MaxStageIndex", "0"}});
    if (stage.player.Open(stage.server.Handle("/", request)).records.at(0).at(1) != std::to_string(accounts + 1))
        state.SkipWithError("the board is not full");
    stage.Measure(state, {request});
}

void RankAmong100k(benchmark::State& state, const char* command)
{
    RankAmong(state, command, 100'000);
}
BENCHMARK_CAPTURE(RankAmong100k, rank, "getstagerank")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RankAmong100k, list, "stageranking")->UseRealTime()->Unit(benchmark::kMillisecond);

void RankAmongAMillion(benchmark::State& state, const char* command)
{
    RankAmong(state, command, 1'000'000);
}
BENCHMARK_CAPTURE(RankAmongAMillion, rank, "getstagerank")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RankAmongAMillion, list, "stageranking")->UseRealTime()->Unit(benchmark::kMillisecond);

void RankAmongTenMillion(benchmark::State& state, const char* command)
{
    RankAmong(state, command, 10'000'000);
}
BENCHMARK_CAPTURE(RankAmongTenMillion, rank, "getstagerank")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RankAmongTenMillion, list, "stageranking")->UseRealTime()->Unit(benchmark::kMillisecond);

/// The first login after a day ends, which begins the payout of that day's board of so many accounts, on a durable
/// server that has just started. Each run pays the same day again.
void PayAtMidnightOn(benchmark::State& state, bool onPostgres)
{
    constexpr int64_t kNextDay = 1'700'000'000 + 86'400;
    const Folder folder = std::make_shared<const Files::TemporaryFolder>();
    const std::optional<TestDatabase> kept = onPostgres ? std::optional<TestDatabase>(std::in_place) : std::nullopt;
    const std::string uri = kept ? kept->Uri() : "";
    Stage(folder, uri).player.Send("getstagerank", {{"MaxStageIndex", "0"}});
    const auto accounts = static_cast<int>(state.range(0));
    FillTheBoard(folder->Path(), uri, accounts);

    int64_t paidAtLogin = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            Database database(folder->Path(), uri, false);
            database.Execute("UPDATE score_days SET paid = 0, paid_board = NULL");
            database.Execute("DELETE FROM mail");
        }
        std::optional<GameServer> server(std::in_place, folder->Path(),
                                         ServerOptions{.database = uri, .clock = [] { return kNextDay; }});
        Player player([&](const std::string& path, const std::string& data) { return server->Handle(path, data); },
                      server->Key(), "Ann");
        state.ResumeTiming();

        const bool loggedIn = !player.Login().empty();

        state.PauseTiming();
        paidAtLogin = Database(folder->Path(), uri, false).Integer("SELECT paid_rank FROM score_days").value_or(0);
        server.reset();
        state.ResumeTiming();
        if (!loggedIn)
            state.SkipWithError("the login was refused");
    }
    // The login is answered once a part is paid, long before the whole board is.
    state.counters["ranks paid just after"] = static_cast<double>(paidAtLogin);
    if (paidAtLogin == 0 || paidAtLogin > accounts / 10)
        state.SkipWithError("the login did not wait for one part of the payout alone");
}
void PayAtMidnight(benchmark::State& state)
{
    PayAtMidnightOn(state, false);
}
BENCHMARK(PayAtMidnight)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same on PostgreSQL, when COBALT_TEST_POSTGRESQL names a cluster to make their databases on.
const bool kOnPostgres = [] {
    if (!TestDatabase::OnPostgres())
        return false;
    for (const auto& [name, command] : {std::pair{"RankAmongTenMillionOnPostgres/rank", "getstagerank"},
                                        std::pair{"RankAmongTenMillionOnPostgres/list", "stageranking"}})
    {
        benchmark::RegisterBenchmark(
            name, [command](benchmark::State& state) { RankAmong(state, command, 10'000'000, true); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("PayAtMidnightOnPostgres",
                                 [](benchmark::State& state) { PayAtMidnightOn(state, true); })
        ->Arg(1'000'000)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

void ServerSave(benchmark::State& state)
{
    Stage stage;
    stage.Measure(state, {stage.player.Seal("saveuserdata", LateSaveForm(0)),
                          stage.player.Seal("saveuserdata", LateSaveForm(1))});
}
BENCHMARK(ServerSave)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// A login that hands over the credits that the last save does not hold: 20,000 credits, of which the save lists
/// 15,000 one by one, as a game that has bought and claimed much without a login in between would.
void LoginWithManyCredits(benchmark::State& state)
{
    constexpr int kCredits = 20'000;
    Stage stage;
    {
        Database database(stage.folder->Path(), false);
        Transaction transaction = database.Begin();
        database.Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO credits (account, credited_at, jewels, shop_row, mail) "
                         "SELECT (SELECT id FROM accounts), 1700000000, 10, -1, i FROM n",
                         kCredits);
        transaction.Commit();
    }
    std::string held;
    for (int serial = 1; serial <= kCredits; ++serial)
    {
        if (serial % 4 != 0)
            held += fmt::format("{}{}", held.empty() ? "" : ",", serial);
    }
    if (stage.player.Save({{"HeldCreditsUpTo", "0"}, {"HeldCredits", held}}) != "saveuserdata?1")
        state.SkipWithError("the save was refused");
    const std::string login =
        stage.player.Seal("login", {{"GoogleID", "Ann"}, {"UserNickName", "Ann"}, {"systemLanguage", "English"}});
    const Answer first = stage.player.Open(stage.server.Handle("/", login));
    if (first.records.at(0).at(LoginField::UnheldCredits).size() < size_t(kCredits / 4) * 6)
        state.SkipWithError("the login did not hand over the unheld credits");
    stage.Measure(state, {login});
}
BENCHMARK(LoginWithManyCredits)->UseRealTime()->Unit(benchmark::kMillisecond);

void CommitAlone(benchmark::State& state)
{
    const Files::TemporaryFolder folder;
    BareCommits commits(folder.Path());
    for (auto _ : state)
        commits.Next();
}
BENCHMARK(CommitAlone)->UseRealTime()->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace cobalt::backend
