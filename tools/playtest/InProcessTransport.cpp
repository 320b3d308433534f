/*
 * Post queues a request and hands back its unfinished transfer; a later Poll takes the queue to
 * the server in the order of posting. Deliver then finishes each transfer once, by failing it
 * before the server sees it, failing it after the server has acted, or passing the reply on.
 */
#include "playtest/InProcessTransport.h"

#include "backend/GameServer.h"
#include "server/AES256.h"

namespace cobalt
{
std::shared_ptr<HttpTransfer> InProcessTransport::Post(const std::string& url, const HttpForm& form)
{
    const auto* seen = url == kAddress ? &onRequest : url == kBackupAddress ? &onBackupRequest : nullptr;
    if (seen && *seen)
        (*seen)(AES256::Decrypt256(form.at("data"), m_Server->Key()).value_or(""));
    m_Waiting.push_back({url.substr(url.find('/')), form.at("data"), std::make_shared<HttpTransfer>()});
    return m_Waiting.back().transfer;
}

void InProcessTransport::Poll()
{
    if (condition == Condition::Stalled)
        return;
    // The queue is emptied first, so that a request posted while these are delivered waits for the
    // next Poll instead of disturbing the loop.
    for (const Request& request : std::exchange(m_Waiting, {}))
        Deliver(request);
}

void InProcessTransport::Deliver(const Request& request)
{
    const bool isMain = request.path == "/";
    std::string plainRequest;
    // Decrypted only when a hook will read it.
    if (isMain && (onHandled || refuses || losesReply))
        plainRequest = AES256::Decrypt256(request.data, m_Server->Key()).value_or("");
    if (condition == Condition::Refusing || (isMain && refuses && refuses(plainRequest)))
        return request.transfer->Fail("The connection was refused.");

    backend::Response response = m_Server->Handle(request.path, request.data);
    if (isMain && onHandled && response.status == backend::Response::kOk)
        onHandled(plainRequest, AES256::Decrypt256(response.body, m_Server->Key()).value_or(""));
    if (condition == Condition::LosingReplies || (isMain && losesReply && losesReply(plainRequest)))
        return request.transfer->Fail("The connection was lost.");
    if (response.status != backend::Response::kOk)
        return request.transfer->Fail(response.body);

    if (onReply && isMain)
    {
        std::string reply = AES256::Decrypt256(response.body, m_Server->Key()).value();
        onReply(reply);
        // The hook works on plain text, so its result is encrypted again, as the server's own
        // replies are.
        response.body = AES256::AESEncrypt256(reply, m_Server->Key());
    }
    request.transfer->Succeed(std::move(response.body));
}
} // namespace cobalt
