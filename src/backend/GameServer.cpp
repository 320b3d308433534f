#include "backend/GameServer.h"

#include <chrono>
#include <condition_variable>

#include "backend/Database.h"
#include "backend/commands/Accounts.h"
#include "backend/commands/Boards.h"
#include "backend/commands/Commands.h"
#include "backend/commands/Nicknames.h"
#include "backend/commands/Rewards.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kKeyLength = 32;

/// How often a server forgets the stale rows of the limits, unless the last sweep left some.
constexpr int64_t kSecondsBetweenSweeps = 60;

std::filesystem::path TableFolder(const ServerOptions& options)
{
    return options.tableFolder.empty() ? Files::ResourceFolder() / "GameTable" : options.tableFolder;
}

std::string LoadKey(const std::filesystem::path& folder)
{
    Files::CreatePrivateFolder(folder);
    const std::filesystem::path file = folder / "envelope.key";
    std::string key = Files::ReadOrCreateLine(file, Crypto::RandomText(kKeyLength));
    if (!Crypto::IsAesKey(key))
        throw std::runtime_error(file.string() + " must hold 16, 24 or 32 characters");
    return key;
}

/// Runs the command in one transaction, so that a failure leaves nothing of it behind.
Reply Run(const Command& command, Call call)
{
    try
    {
        Transaction transaction = call.database.Begin();
        if (command.access == Access::LoggedIn)
        {
            // A refusal keeps what the throttle recorded of the key.
            if (const std::optional<Reply> refusal = Authenticate(call))
            {
                transaction.Commit();
                return *refusal;
            }
        }
        Reply reply = command.handler(call);
        transaction.Commit();
        return reply;
    }
    catch (const BadRequest& badKey)
    {
        Log::Line(fmt::format("{} refused: bad {}", command.name, badKey.what()));
    }
    catch (const std::exception& error)
    {
        Log::Error(fmt::format("{} failed: {}", command.name, error.what()));
    }
    return Reply(Code::kFailure);
}
} // namespace

/// A request that waits for its group. It lives on the stack of the thread that waits.
struct GameServer::Write
{
    /// Null for nothing but the day's rewards.
    const Command* command;
    const Request& request;
    int64_t now;
    std::string_view source;

    /// What the command's `prepare` made of the request, worked out before it queued.
    std::any prepared;

    std::optional<Reply> reply;

    /// Set once the group that held this is on the disk.
    bool done = false;

    /// This one's thread is to run the next group.
    bool leads = false;

    /// The number of the group that held this, once it is written.
    uint64_t group = 0;
    std::condition_variable woken;
};

/// A connection that only reads, borrowed for one request.
class GameServer::ReaderLease
{
public:
    explicit ReaderLease(GameServer& server) : m_Server(server)
    {
        {
            const std::scoped_lock lock(server.m_ReaderMutex);
            if (!server.m_IdleReaders.empty())
            {
                m_Reader = std::move(server.m_IdleReaders.back());
                server.m_IdleReaders.pop_back();
            }
        }
        if (!m_Reader)
            m_Reader = std::make_unique<Database>(server.m_Folder, server.m_Options.database, server.m_Options.durable,
                                                  Database::Role::Reader);
    }

    ~ReaderLease()
    {
        const std::scoped_lock lock(m_Server.m_ReaderMutex);
        m_Server.m_IdleReaders.push_back(std::move(m_Reader));
    }

    ReaderLease(const ReaderLease&) = delete;
    ReaderLease& operator=(const ReaderLease&) = delete;

    Database& operator*() const { return *m_Reader; }

private:
    GameServer& m_Server;
    std::unique_ptr<Database> m_Reader;
};

GameServer::GameServer(const std::filesystem::path& folder, ServerOptions options)
    : m_Folder(folder), m_Options(std::move(options)), m_Tables(GameTables::Load(TableFolder(m_Options))),
      m_Key(LoadKey(folder)), m_Writer(std::make_unique<Database>(folder, m_Options.database, m_Options.durable,
                                                                  Database::Role::SyncedByCaller)),
      m_NoRequest(std::make_unique<const Request>(Request::Read("{}").value())),
      m_Payer([this](const std::stop_token& stop) { Pay(stop); })
{
    if (!Utf8::IsValid(m_Options.notice))
        throw std::runtime_error("the notice is not UTF-8");

    Transaction transaction = m_Writer->Begin();
    Board::BalanceAll(*m_Writer);
    FillNicknameKeys(*m_Writer);
    transaction.Commit();

    // A payout that a server left under way goes on without waiting for a request.
    const Call call{.database = *m_Writer,
                    .options = m_Options,
                    .tables = m_Tables,
                    .shared = m_Shared,
                    .request = *m_NoRequest,
                    .now = m_Options.clock()};
    if (PayoutOf(call) == Payout::UnderWay)
        WakePayer();
}

GameServer::~GameServer() = default;

Response GameServer::Handle(std::string_view path, std::string_view data, std::string_view source)
{
    if (path != "/" && path != "/backup")
        return {.status = 404, .body = "not found"};

    // One refusal for all that cannot be understood: telling bad padding from bad JSON would let anybody decrypt.
    const std::optional<Request> request = Request::Open(data, m_Key);
    const Command* command = request ? FindCommand(path, request->Text("select")) : nullptr;
    if (!command)
        return {.status = 400, .body = "bad request"};

    const int64_t now = m_Options.clock();
    const Reply reply =
        command->onlyReads ? Read(*command, *request, now, source) : Change(command, *request, now, source);
    return {.body = reply.Seal(command->name, m_Key)};
}

Reply GameServer::Read(const Command& command, const Request& request, int64_t now, std::string_view source)
{
    {
        const ReaderLease reader(*this);
        const Call call{.database = *reader,
                        .options = m_Options,
                        .tables = m_Tables,
                        .shared = m_Shared,
                        .request = request,
                        .now = now,
                        .source = source,
                        .mayWrite = false};
        // The first request after a day ends begins its payout, which a small server's first part finishes.
        Payout payout = Payout::Done;
        Guarded([&] { payout = PayoutOf(call); });
        if (payout == Payout::Waiting)
            Change(nullptr, request, now, source);
        else if (payout == Payout::UnderWay)
            WakePayer();
        try
        {
            return Run(command, call);
        }
        catch (const WriterNeeded&)
        {
        }
    }
    // A wrong key, or a source's trust to renew, is recorded by a writer: the command runs as a write instead.
    return Change(&command, request, now, source);
}

Reply GameServer::Change(const Command* command, const Request& request, int64_t now, std::string_view source)
{
    // Others that are still being prepared will queue beside this one.
    const bool othersBeside = m_Changing.fetch_add(1, std::memory_order_relaxed) != 0;
    struct Leave
    {
        std::atomic<int>& changing;
        ~Leave() { changing.fetch_sub(1, std::memory_order_relaxed); }
    } const leave{m_Changing};

    Write write{.command = command,
                .request = request,
                .now = now,
                .source = source,
                .prepared = command && command->prepare ? command->prepare(request, othersBeside || OthersFirst())
                                                        : std::any()};
    std::unique_lock lock(m_WriteMutex);
    m_Waiting.push_back(&write);
    write.leads = !m_GroupUnderWay.exchange(true);
    write.woken.wait(lock, [&] { return write.done || write.leads; });
    if (write.done)
        return std::move(write.reply).value();

    std::vector<Write*> group = std::exchange(m_Waiting, {});
    lock.unlock();
    if (RunGroup(group))
        WakePayer();
    lock.lock();

    // The next group may run while this one goes to the disk.
    const uint64_t number = ++m_GroupsWritten;
    for (Write* each : group)
        each->group = number;
    m_Unsynced.insert(m_Unsynced.end(), group.begin(), group.end());
    if (m_Waiting.empty())
        m_GroupUnderWay = false;
    else
    {
        m_Waiting.front()->leads = true;
        m_Waiting.front()->woken.notify_one();
    }

    // A sync covers the groups written before it began, so a group written during one needs the next.
    while (m_GroupsSynced < number)
    {
        if (m_Syncing)
        {
            m_SyncEnded.wait(lock);
            continue;
        }
        m_Syncing = true;
        const uint64_t written = m_GroupsWritten;
        lock.unlock();
        try
        {
            m_Writer->SyncCommits();
        }
        catch (const std::exception& error)
        {
            // What is written may or may not be on the disk, so no answer would be true.
            Log::Error(fmt::format("stopping: {}", error.what()));
            std::abort();
        }
        lock.lock();
        m_Syncing = false;
        m_GroupsSynced = written;
        m_SyncEnded.notify_all();

        // Each waiter returns, and its Write ends, only once it has the lock again.
        std::erase_if(m_Unsynced, [&](Write* each) {
            if (each->group > written)
                return false;
            each->done = true;
            each->woken.notify_one();
            return true;
        });
    }
    return std::move(write.reply).value();
}

bool GameServer::OthersFirst() const
{
    // A write that arrives while a sync is under way is answered only after the next one.
    return m_GroupUnderWay.load(std::memory_order_relaxed) || m_Syncing.load(std::memory_order_relaxed);
}

bool GameServer::RunGroup(const std::vector<Write*>& group)
{
    Database& database = *m_Writer;
    bool morePayout = false;
    try
    {
        Transaction transaction = database.Begin();
        // The limits' rows that hold nothing any more go a bounded number at a time, now and then.
        if (const int64_t now = group.front()->now; now >= m_SweepAt)
        {
            bool more = false;
            Guarded([&] {
                Transaction sweep = database.Begin();
                more = SweepLimits(database, now);
                sweep.Commit();
            });
            m_SweepAt = more ? now : now + kSecondsBetweenSweeps;
        }

        // One part of a payout a group, and another only for a command of a later day.
        std::optional<int64_t> paidBefore;
        for (Write* write : group)
        {
            const Call call{.database = database,
                            .options = m_Options,
                            .tables = m_Tables,
                            .shared = m_Shared,
                            .request = write->request,
                            .now = write->now,
                            .source = write->source,
                            .prepared = &write->prepared};
            if (paidBefore != call.Today())
            {
                Guarded([&] {
                    morePayout = PayNextPart(call);
                    paidBefore = call.Today();
                });
            }
            write->reply = write->command ? Run(*write->command, call) : Reply();
            if (!database.InTransaction())
                throw std::runtime_error("the transaction was rolled back");
        }
        transaction.Commit();
    }
    catch (const std::exception& error)
    {
        // Nothing of the group is kept, so each command is told that nothing changed.
        Log::Error(fmt::format("a group of {} commands failed: {}", group.size(), error.what()));
        for (Write* write : group)
            write->reply = Reply(Code::kFailure);
        return false;
    }
    return morePayout;
}

void GameServer::WakePayer()
{
    {
        const std::scoped_lock lock(m_PayerMutex);
        m_PayerWanted = true;
    }
    m_PayerWoken.notify_one();
}

void GameServer::Pay(const std::stop_token& stop)
{
    std::unique_lock lock(m_PayerMutex);
    // A wait that is stopped still says whether it was wanted.
    while (m_PayerWoken.wait(lock, stop, [&] { return m_PayerWanted; }) && !stop.stop_requested())
    {
        // Queued as a write like any other, so that those that come meanwhile share its group and the next.
        m_PayerWanted = false;
        lock.unlock();
        const auto began = std::chrono::steady_clock::now();
        Change(nullptr, *m_NoRequest, m_Options.clock(), {});
        const auto took = std::chrono::steady_clock::now() - began;
        lock.lock();

        // Other connections to the file, as an operator's or another server's, wait for the write lock by looking now
        // and then, and would find it taken every time: so the payer leaves it free for as long as it held it.
        m_PayerWoken.wait_for(lock, stop, took, [] { return false; });
    }
}
} // namespace cobalt::backend
