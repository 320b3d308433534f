#pragma once

#include "engine/platform/Http.h"
#include "engine/scene/Task.h"

namespace cobalt
{
/// Sends a copy of every save to the backup server, beside the main client and without troubling the player.
class PHPServerLayerSubServer final : public Component
{
public:
    Task REQ_saveuserdata();
    std::string ParseDownloadData(const HttpTransfer& transfer);
    std::string RES_saveuserdata(const std::string& code, const std::string& payload);

    /// The backup server's address.
    std::string Server1_temp;
    /// Opens its replies. Requests are sealed with the main client's key.
    std::string tempkey;
    Ref<Node> m_LoadingPanel;

    std::string url;
    std::shared_ptr<HttpTransfer> www;
    bool m_isSending = false;
    double m_LastSendingTime = 0;

private:
    void Start() override;
    void Update() override;
};
} // namespace cobalt
