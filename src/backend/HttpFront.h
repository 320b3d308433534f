#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

struct MHD_Daemon;

namespace cobalt::backend
{
class GameServer;

struct ListenOptions
{
    std::string host = "127.0.0.1";

    /// 0 takes any free port.
    uint16_t port = 0;

    /// A connection that stays silent for this long is closed.
    std::chrono::seconds patience{10};
};

/// Serves a game server over HTTP, with a thread for each connection, for as long as it lives.
class HttpFront
{
public:
    /// Throws, saying why, when it cannot listen.
    explicit HttpFront(GameServer& server, const ListenOptions& options = {});

    uint16_t Port() const { return m_Port; }

    /// "http://HOST:PORT/"
    const std::string& Address() const { return m_Address; }

private:
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> m_Daemon;
    uint16_t m_Port = 0;
    std::string m_Address;
};
} // namespace cobalt::backend
