#pragma once

#include "engine/platform/Http.h"
#include "engine/scene/Task.h"
#include "server/Messages.h"

namespace cobalt
{
/// The one client of the game server. It keeps one request on the wire at a time and dispatches the replies.
class PHPServerLayer final : public Component
{
public:
    enum class Overlay
    {
        Shown,
        /// For a request that the player did not ask for and should not wait for.
        Hidden
    };

    /// The task behind every `REQ_`: it waits its turn, asks `keys` for the command's keys as they are then, posts
    /// them and hands the reply to its `RES_`. Nothing is ever retried.
    Task Request(std::string command, std::function<TextDictionary()> keys, Overlay overlay = Overlay::Shown);

    /// The same for a command whose only key is the account's id.
    Task Request(std::string command);

    void SentPacket();
    void ReceivePacket();

    /// Returns the handler's result, or "0" when no handler ran.
    std::string ParseDownloadData(const HttpTransfer& transfer);

    Task REQ_Login();
    std::string RES_Login(const std::string& code, const std::string& payload);

    Task REQ_GetMailList();
    std::string RES_GetMailList(const std::string& code, const std::string& payload);

    std::string Server1;
    /// The alternate server.
    std::string Server1_temp;
    /// Turns the backup copy of saves off.
    bool m_CurUseSubServer = false;
    std::string tempkey;
    /// The busy overlay.
    Ref<Node> m_LoadingPanel;

    std::string url;
    /// The transfer that was started last.
    std::shared_ptr<HttpTransfer> www;
    bool m_isSending = false;
    double m_LastSendingTime = 0;

private:
    void Start() override;
    void Update() override;
};
} // namespace cobalt
