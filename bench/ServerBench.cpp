#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "backend/Database.h"
#include "backend/Player.h"
#include "engine/platform/Files.h"

namespace cobalt::backend
{
namespace
{
using Folder = std::shared_ptr<const Files::TemporaryFolder>;

/// A durable server at a fixed time, with one player logged in.
struct Stage
{
    explicit Stage(Folder folder = std::make_shared<const Files::TemporaryFolder>()) : folder(std::move(folder))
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
    GameServer server{folder->Path(), {.clock = [] { return 1'700'000'000; }}};
    Player player{[this](const std::string& path, const std::string& data) { return server.Handle(path, data); },
                  server.Key(), "Ann"};
};

/// Fills the floor board, on which the stage's player stands at 0, with other accounts that all stand higher.
void FillTheBoard(const std::filesystem::path& folder, int accounts)
{
    Database database(folder, false);
    Transaction transaction = database.Begin();
    database.Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO accounts (id, user_id, nickname, language, transfer_code) "
                     "SELECT i, 'user' || i, 'Player' || i, 1, 0 FROM n",
                     accounts);
    database.Execute("INSERT INTO scores (day, board, account, score) "
                     "SELECT day, board, id, 1 + id * 7919 % 26300 FROM scores, accounts WHERE id != account");
    transaction.Commit();
}

/// The worst case, the caller last of the board, on a board that was filled in bulk while the server was down and so
/// is balanced when it starts. Each board is made once and shared by every run, as filling it takes seconds.
void RankAmong(benchmark::State& state, const char* command, int accounts)
{
    static std::map<int, Folder> folders;
    Folder& folder = folders[accounts];
    if (!folder)
    {
        folder = std::make_shared<const Files::TemporaryFolder>();
        Stage(folder).player.Send("getstagerank", {{"MaxStageIndex", "0"}});
        FillTheBoard(folder->Path(), accounts);
    }
    Stage stage(folder);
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
