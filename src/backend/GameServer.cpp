#include "backend/GameServer.h"

#include "backend/commands/Accounts.h"
#include "backend/commands/Commands.h"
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
        SQLite::Transaction transaction = call.database.Begin();
        if (command.access == Access::LoggedIn)
        {
            if (const std::optional<Reply> refusal = Authenticate(call))
                return *refusal;
        }
        Reply reply = command.handler(call);
        transaction.commit();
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

GameServer::GameServer(const std::filesystem::path& folder, ServerOptions options)
    : m_Options(std::move(options)), m_Tables(GameTables::Load(TableFolder(m_Options))), m_Key(LoadKey(folder)),
      m_Database(std::make_unique<Database>(folder, m_Options.durable))
{
    if (!Utf8::IsValid(m_Options.notice))
        throw std::runtime_error("the notice is not UTF-8");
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

    const std::scoped_lock lock(m_Mutex);
    const Call call{.database = *m_Database,
                    .options = m_Options,
                    .tables = m_Tables,
                    .request = *request,
                    .now = m_Options.clock(),
                    .throttle = m_Throttle,
                    .source = source};
    Guarded([&] { PayFinishedDays(call); });
    return {.body = Run(*command, call).Seal(command->name, m_Key)};
}
} // namespace cobalt::backend
