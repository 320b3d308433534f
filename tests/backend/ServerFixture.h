#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "backend/Database.h"
#include "backend/Player.h"
#include "backend/TestDatabase.h"
#include "engine/platform/Files.h"

namespace cobalt::backend
{
/// Gives the accounts 1 to `count`, made when missing, the score `id % modulus` on the board of the day, as an
/// operator's bulk insert would, and has the day's rewards wait to be sent.
inline void FillBoard(Database& database, int64_t day, const std::string& board, int count, int modulus)
{
    database.Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO accounts (id, user_id, nickname, language, transfer_code) "
                     "SELECT i, 'user' || i, 'Player' || i, 1, 0 FROM n WHERE true ON CONFLICT DO NOTHING",
                     count);
    database.Execute("INSERT INTO scores (day, board, account, score) "
                     "SELECT CAST(? AS BIGINT), CAST(? AS TEXT), id, id % ? FROM accounts "
                     "WHERE id <= ? ORDER BY id",
                     day, board, modulus, count);
    database.Execute("INSERT INTO score_days (day) VALUES (?) ON CONFLICT DO NOTHING", day);
}

/// Calls until it holds, for at most a minute.
inline bool Eventually(const std::function<bool()>& holds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// A server on a throw-away folder, with small tables of its own and a clock that the test moves.
class ServerFixture : public testing::Test
{
protected:
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;

    ServerFixture()
    {
        const std::string skipped(17, '|');
        Files::WriteAtomically(m_Tables.Path() / "SHT.txt", "Header\r\n"
                                                            "0" +
                                                                skipped +
                                                                "500|gems\r\n"
                                                                "1" +
                                                                skipped +
                                                                "9|\r\n"
                                                                "2" +
                                                                skipped + "0|hero\r\n");
        Files::WriteAtomically(m_Tables.Path() / "SBT.txt", "Header\r\n0|Wyrm\r\n1|Golem\r\n");
        // The game's own messages, which tell how it writes a chat line.
        std::filesystem::copy_file(Files::ResourceFolder() / "GameTable" / "ErrorList.txt",
                                   m_Tables.Path() / "ErrorList.txt");
        Restart();
    }

    /// Options whose limits no test of a single command meets. The limits themselves are shown over HTTP.
    static ServerOptions Roomy()
    {
        ServerOptions options;
        for (const NamedLimit& named : LimitNames())
            options.limits.*named.limit = {.burst = 1'000'000, .secondsEach = 0};
        return options;
    }

    /// The options on a throw-away folder, with the test's tables and clock.
    ServerOptions ForTest(ServerOptions options)
    {
        options.durable = false;
        options.tableFolder = m_Tables.Path();
        options.clock = [this] { return m_Now; };
        return options;
    }

    void Restart(ServerOptions options = Roomy())
    {
        options = ForTest(std::move(options));
        options.database = m_Database.Uri();
        m_Server.reset();
        m_Server.emplace(m_Folder.Path(), std::move(options));
    }

    Player Device(std::string loginId)
    {
        return {[this](const std::string& path, const std::string& data) { return m_Server->Handle(path, data); },
                m_Server->Key(), std::move(loginId)};
    }

    /// A player whose login id and nickname are both `name`.
    Player LoggedIn(std::string name)
    {
        Player player = Device(std::move(name));
        player.Login();
        return player;
    }

    /// The database as its operator would open it.
    Database Operator() const { return {m_Folder.Path(), m_Database.Uri(), false}; }

    /// A look at the database that waits for no write.
    Database Reader() const { return {m_Folder.Path(), m_Database.Uri(), false, Database::Role::Reader}; }

    /// Tuesday 2023-11-14, 22:13:20 UTC.
    int64_t m_Now = 1'700'000'000;
    /// First, so that it is dropped only once the server is gone.
    TestDatabase m_Database;
    Files::TemporaryFolder m_Tables;
    Files::TemporaryFolder m_Folder;
    std::optional<GameServer> m_Server;
};
} // namespace cobalt::backend
