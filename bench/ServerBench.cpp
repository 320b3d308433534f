#include <array>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "backend/Database.h"
#include "backend/Player.h"
#include "engine/platform/Files.h"
#include "engine/platform/FlatJson.h"

namespace cobalt::backend
{
namespace
{
/// A durable server at a fixed time, with one player logged in.
struct Stage
{
    Stage() { player.Login(); }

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

    Files::TemporaryFolder folder;
    GameServer server{folder.Path(), {.clock = [] { return 1'700'000'000; }}};
    Player player{[this](const std::string& path, const std::string& data) { return server.Handle(path, data); },
                  server.Key(), "Ann"};
};

/// The worst case: the caller is the last of the board.
void RankAmong100k(benchmark::State& state, const char* command)
{
    Stage stage;
    const Keys keys{{"MaxStageIndex", "0"}};
    stage.player.Send("getstagerank", keys);
    {
        Database database(stage.folder.Path(), false);
        database.Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                         "INSERT INTO accounts (id, user_id, nickname, language, transfer_code) "
                         "SELECT i, 'user' || i, 'Player' || i, 1, 0 FROM n");
        database.Execute("INSERT INTO scores (day, board, account, score) "
                         "SELECT day, board, id, 1 + id * 7919 % 26300 FROM scores, accounts WHERE id != account");
    }
    if (stage.player.Send("getstagerank", keys).records.at(0).at(1) != "100001")
        state.SkipWithError("the board is not full");
    stage.Measure(state, {stage.player.Seal(command, keys)});
}
BENCHMARK_CAPTURE(RankAmong100k, rank, "getstagerank")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RankAmong100k, list, "stageranking")->UseRealTime()->Unit(benchmark::kMillisecond);

/// A late-game save. Successive ones must differ, or SQLite would have nothing to write.
Keys LateSave(int variant)
{
    const auto list = [&](size_t entries) {
        return fmt::to_string(fmt::join(std::vector(entries, 10 + variant), ","));
    };
    return SaveForm({{"SkillDeckState", list(70)},
                     {"SkillCurLevelState", list(80)},
                     {"InvenItemCntState", list(40)},
                     {"CardLevelState", list(100)},
                     {"AddonIndex", list(30)},
                     {"AddonCurCntState", list(80)}});
}

void ServerSave(benchmark::State& state)
{
    Stage stage;
    stage.Measure(state,
                  {stage.player.Seal("saveuserdata", LateSave(0)), stage.player.Seal("saveuserdata", LateSave(1))});
}
BENCHMARK(ServerSave)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What the disk alone charges for a save: one row of the same size, committed as durably.
void CommitAlone(benchmark::State& state)
{
    const auto text = [](const Keys& keys) { return WriteFlatJson({keys.begin(), keys.end()}); };
    const std::array rows{text(LateSave(0)), text(LateSave(1))};
    const Files::TemporaryFolder folder;
    Database database(folder.Path(), true);
    database.Execute("CREATE TABLE bare AS SELECT '' AS state");

    size_t turn = 0;
    for (auto _ : state)
        database.Execute("UPDATE bare SET state = ?", rows[turn++ % rows.size()]);
}
BENCHMARK(CommitAlone)->UseRealTime()->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace cobalt::backend
