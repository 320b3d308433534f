#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/GameTables.h"
#include "backend/LoginKeyThrottle.h"
#include "backend/ServerOptions.h"

namespace cobalt::backend
{
class Database;

struct Response
{
    static constexpr int kOk = 200;

    /// An HTTP status. Anything but kOk is a refusal, whose body is a few plain words.
    int status = kOk;
    std::string body;
};

/// The whole game server but for the network: it takes a sealed request and gives the sealed reply.
class GameServer
{
public:
    /// Keeps its key and its database in the folder, which it makes if need be. Throws when it cannot.
    explicit GameServer(const std::filesystem::path& folder, ServerOptions options = {});
    ~GameServer();

    /// Answers the form field "data" as posted to "/" or "/backup" from the source, which tells callers apart for the
    /// throttle of wrong login keys. Whatever the request changed is committed by the time this returns. Any thread may
    /// call it.
    Response Handle(std::string_view path, std::string_view data, std::string_view source = {});

    /// The text that requests and replies are sealed with.
    const std::string& Key() const { return m_Key; }

private:
    ServerOptions m_Options;
    GameTables m_Tables;
    std::string m_Key;
    std::unique_ptr<Database> m_Database;
    LoginKeyThrottle m_Throttle;
    std::mutex m_Mutex;
};
} // namespace cobalt::backend
