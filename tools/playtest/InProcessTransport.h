#pragma once

#include "engine/platform/Http.h"

#include <functional>
#include <vector>

namespace cobalt
{
namespace backend
{
class GameServer;
}

/// Carries requests to a game server in the same process, a frame each way, and can misbehave as a network does.
class InProcessTransport final : public HttpTransport
{
public:
    enum class Condition
    {
        Working,
        /// Requests fail without reaching the server.
        Refusing,
        /// The server acts, but its replies are lost.
        LosingReplies,
        /// Requests hang until the condition changes.
        Stalled
    };

    static constexpr const char* kAddress = "in-process:/";
    static constexpr const char* kBackupAddress = "in-process:/backup";

    explicit InProcessTransport(std::shared_ptr<backend::GameServer> server) : m_Server(std::move(server)) {}

    std::shared_ptr<HttpTransfer> Post(const std::string& url, const HttpForm& form) override;
    void Poll() override;

    Condition condition = Condition::Working;

    /// Sees the JSON text of each request to the main server as it is posted.
    std::function<void(const std::string& request)> onRequest;

    /// The same for the copies posted to the backup address.
    std::function<void(const std::string& request)> onBackupRequest;

    /// May change the plain text of each of the main server's replies.
    std::function<void(std::string& reply)> onReply;

private:
    struct Request
    {
        std::string path;
        std::string data;
        std::shared_ptr<HttpTransfer> transfer;
    };

    void Deliver(const Request& request);

    std::shared_ptr<backend::GameServer> m_Server;
    std::vector<Request> m_Waiting;
};
} // namespace cobalt
