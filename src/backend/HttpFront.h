#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    /// A request must be whole, head and body, this long after its connection opened or its last reply left, however
    /// it trickles in.
    std::chrono::seconds requestDeadline{30};

    /// The threads that serve every connection between them, each waiting on many at once.
    unsigned threads = 16;

    /// Connections open at once, in all and from one address. Those beyond are closed as they come.
    unsigned connections = 4096;
    unsigned connectionsPerAddress = 128;

    /// The addresses of proxies in front of the server, from which alone X-Forwarded-For names the client.
    std::vector<std::string> trustedProxies;
};

/// Serves a game server over HTTP for as long as it lives, on a fixed pool of threads, so that no client can hold more
/// than its share of them however slowly it sends.
class HttpFront
{
public:
    /// Throws, saying why, when it cannot listen.
    explicit HttpFront(GameServer& server, const ListenOptions& options = {});
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    uint16_t Port() const { return m_Port; }

    /// "http://HOST:PORT/"
    const std::string& Address() const { return m_Address; }

    class Deadlines;
    struct Context;

private:
    std::unique_ptr<Deadlines> m_Deadlines;
    std::unique_ptr<Context> m_Context;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> m_Daemon;
    uint16_t m_Port = 0;
    std::string m_Address;
};
} // namespace cobalt::backend
