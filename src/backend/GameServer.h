#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/GameTables.h"
#include "backend/ServerOptions.h"
#include "backend/SharedState.h"

namespace cobalt::backend
{
class Database;
class Reply;
class Request;
struct Command;

struct Response
{
    static constexpr int kOk = 200;

    /// An HTTP status. Anything but kOk is a refusal, whose body is a few plain words.
    int status = kOk;
    std::string body;
};

/// The whole game server but for the network: it takes a sealed request and gives the sealed reply.
///
/// Requests that change something are run in groups on one connection: each command in a savepoint of its own, so
/// that a failure undoes that command alone, and the group in one transaction, so that one wait for the disk serves
/// them all. A command is answered once its group is on the disk. Whoever waits when no group is under way runs the
/// next one, with every request that has come meanwhile, and the next group runs while the last one's sync is under
/// way. Requests that only read run at once beside them, each on a connection of its own that sees the last commit.
class GameServer
{
public:
    /// Keeps its key and its database in the folder, which it makes if need be. Throws when it cannot.
    explicit GameServer(const std::filesystem::path& folder, ServerOptions options = {});
    ~GameServer();

    /// Answers the form field "data" as posted to "/" or "/backup" from the source, which tells callers apart for the
    /// throttle of wrong login keys. Whatever the request changed is committed by the time this returns. Any thread may
    /// call it, and many may at once.
    Response Handle(std::string_view path, std::string_view data, std::string_view source = {});

    /// The text that requests and replies are sealed with.
    const std::string& Key() const { return m_Key; }

private:
    struct Write;
    class ReaderLease;

    Reply Change(const Command* command, const Request& request, int64_t now, std::string_view source);
    Reply Read(const Command& command, const Request& request, int64_t now, std::string_view source);
    /// Returns whether a payout has more to do.
    bool RunGroup(const std::vector<Write*>& group);

    /// Has the payer queue one more part of a payout, beside the other writes.
    void WakePayer();
    void Pay(const std::stop_token& stop);

    /// Whether a write that arrives now will wait for others to be written or synced first.
    bool OthersFirst() const;

    std::filesystem::path m_Folder;
    ServerOptions m_Options;
    GameTables m_Tables;
    std::string m_Key;
    SharedState m_Shared;

    /// Used only by the thread that runs the group.
    std::unique_ptr<Database> m_Writer;
    /// When the group should next sweep the limits' stale rows; used only by the thread that runs the group.
    int64_t m_SweepAt = 0;
    std::mutex m_WriteMutex;
    std::vector<Write*> m_Waiting;
    /// The writes between their arrival and their answer.
    std::atomic<int> m_Changing = 0;
    /// This and m_Syncing change only with the mutex held, and are read without it by the commands' preparations.
    std::atomic<bool> m_GroupUnderWay = false;

    /// Groups are numbered as they are written, and each is answered once a sync that began after it has ended.
    uint64_t m_GroupsWritten = 0;
    uint64_t m_GroupsSynced = 0;
    std::atomic<bool> m_Syncing = false;
    std::vector<Write*> m_Unsynced;
    std::condition_variable m_SyncEnded;

    std::mutex m_ReaderMutex;
    std::vector<std::unique_ptr<Database>> m_IdleReaders;

    /// What the payer's writes carry: no command reads it.
    std::unique_ptr<const Request> m_NoRequest;
    std::mutex m_PayerMutex;
    bool m_PayerWanted = false;
    std::condition_variable_any m_PayerWoken;
    /// Last, so that it stops before anything that its writes use goes.
    std::jthread m_Payer;
};
} // namespace cobalt::backend
