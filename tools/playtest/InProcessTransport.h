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

    /// Sees each request to the main server that the server has acted on, and its plain reply, whether or not the
    /// reply then reaches the game.
    std::function<void(const std::string& request, const std::string& reply)> onHandled;

    /// Asked before the server sees a request to the main server: true fails it unseen.
    std::function<bool(const std::string& request)> refuses;

    /// Asked after the server has acted on a request to the main server: true loses its reply.
    std::function<bool(const std::string& request)> losesReply;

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
