/*
 * Posts a backup of the user's progress to a second server and reads the answer, with one request
 * under way at a time. A save waits while m_isSending is set, then posts the form, and hands the
 * reply to RES_saveuserdata once the transfer is over.
 */
#include "server/PHPServerLayerSubServer.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "server/Messages.h"
#include "server/Sending.h"

namespace cobalt
{
namespace
{
TextDictionary BackupForm(const UserData& user)
{
    return Joined({{"UserID", user.m_ID},
                   {"GoogleUserNickName", user.m_GoogleUserNickName},
                   {"GoogleID", user.m_GoogleID},
                   {"UserNickName", user.m_NickName},
                   {"Code", FormText(user.m_Code)},
                   {"id", FormText(user.m_RecomCode)},
                   {"issubserver", "1"}},
                  user.SavedProgress());
}
} // namespace

void PHPServerLayerSubServer::Start()
{
    url = Server1_temp;
}

void PHPServerLayerSubServer::Update()
{
    // Frees the client after the time-out, so that a save waiting in REQ_saveuserdata can go out;
    // the transfer itself is not stopped.
    if (m_isSending && HasTimedOut(m_LastSendingTime))
        m_isSending = false;
}

Task PHPServerLayerSubServer::REQ_saveuserdata()
{
    while (m_isSending)
        co_await RetryPause();

    // The form is built after the wait, so it carries the progress as it is at sending.
    const std::shared_ptr<HttpTransfer> transfer = www = PostSealed(url, "saveuserdata", BackupForm(User()));
    User().m_UseSpeedAdsCnt = 0;
    m_isSending = true;
    m_LastSendingTime = Time::Now();
    co_await WaitFor(transfer);
    m_isSending = false;
    ParseDownloadData(*transfer);
}

std::string PHPServerLayerSubServer::ParseDownloadData(const HttpTransfer& transfer)
{
    // A failed transfer is never opened; like an unreadable reply, it ends in "0".
    const auto reply = transfer.error.empty() ? ServerReply::Open(transfer.text, tempkey) : std::nullopt;
    if (reply && reply->command == "saveuserdata")
        return RES_saveuserdata(reply->code, reply->payload);
    if (reply)
        Log::Line(reply->command);
    return "0";
}

std::string PHPServerLayerSubServer::RES_saveuserdata(const std::string& code, const std::string&)
{
    Succeeded(code);
    return code;
}
} // namespace cobalt
