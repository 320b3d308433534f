#include "server/PHPServerLayer.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "server/ReplyHandlers.h"
#include "server/Sending.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
/// The server may answer any request with one of these heads. Returns whether it did.
bool ShowServerNotice(const ServerReply& reply)
{
    if (reply.command == "error")
        ShowMessageBox(reply.payload);
    else if (reply.command == "banuser")
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp,
                                               Format(ErrorList::GetErrorText(Msg::Banned), reply.payload));
    else if (reply.command == "keyerror")
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp,
                                               ErrorList::GetErrorText(Msg::LoggedInElsewhere));
    else
        return false;
    return true;
}
} // namespace

void PHPServerLayer::Start()
{
    url = Server1;
}

void PHPServerLayer::Update()
{
    if (!m_isSending || !HasTimedOut(m_LastSendingTime))
        return;

    // The transfer runs on, and a late reply is still dispatched.
    ReceivePacket();
    if (!User().m_isLoginEnd)
        ShowMessageBox(Msg::ServerNotResponding);
}

Task PHPServerLayer::Request(std::string command, std::function<TextDictionary()> keys, Overlay overlay)
{
    while (m_isSending)
        co_await RetryPause();

    const std::shared_ptr<HttpTransfer> transfer = www = PostSealed(url, command, keys());
    SentPacket();
    m_LoadingPanel->SetActive(overlay == Overlay::Shown);
    co_await WaitFor(transfer);
    ReceivePacket();
    ParseDownloadData(*transfer);
}

Task PHPServerLayer::Request(std::string command)
{
    return Request(std::move(command), [] { return TextDictionary{{"UserID", User().m_ID}}; });
}

void PHPServerLayer::SentPacket()
{
    m_isSending = true;
    m_LoadingPanel->SetActive(true);
    m_LastSendingTime = Time::Now();
}

void PHPServerLayer::ReceivePacket()
{
    m_isSending = false;
    m_LoadingPanel->SetActive(false);
}

std::string PHPServerLayer::ParseDownloadData(const HttpTransfer& transfer)
{
    if (!transfer.error.empty())
    {
        if (!User().m_isLoginEnd)
            ShowMessageBox(transfer.error);
        return "0";
    }

    const std::optional<ServerReply> reply = ServerReply::Open(transfer.text, tempkey);
    if (!reply)
        return "0";
    if (ShowServerNotice(*reply))
        return "";
    // The server has refused the request for coming too often, whatever the command: nothing changed, and the handler
    // would take the code for a failure of its own.
    if (reply->code == kTooManyRequests)
    {
        ShowMessageBox(Msg::TooManyRequests);
        return reply->code;
    }

    const std::optional<std::string> result = CallReplyHandler(*reply);
    if (!result)
        Log::Line(reply->command);
    return result.value_or("0");
}
} // namespace cobalt
