#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cobalt
{
class LanguageSprite;

/// The title screen, with the ways into the game.
class LoginWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();

    void ClickGuestLogin();

    /// A guest login on the alternate server.
    void ClickCriticalServer();

    /// Logs in with that login id, or with the device's when it is empty.
    void ClickGuestLoginEx(const std::string& id);

    /// Plays without a login, so nothing is saved.
    void ClickStartBtn();
    void ClickOtherDevice();
    void ClickGoogleLogin() {}

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<LanguageSprite> m_LanguageSprite1;
    Ref<Node> m_CriticalServerObj;
};
} // namespace cobalt
