#pragma once

// Five small dialogs, each with one request to the server. One that sends typed text sends nothing while it is empty.

#include "engine/scene/Task.h"

#include <string>

namespace cobalt
{
class Label;
class TextInput;
class Toggle;

/// Changes the player's nickname.
class CreateNickNameWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickSendMessage();

    Task REQ_changenickname();
    std::string RES_changenickname(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<TextInput> m_MessageInputLabel;
};

/// Shows the player's friend code, and takes a friend's.
class FriendCodeWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickSendMessage();

    Task REQ_recomfriend();
    std::string RES_recomfriend(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<TextInput> m_MessageInputLabel;
    Ref<Label> m_MyCodeLabel;
};

/// Sends a message to whoever runs the server.
class SendMessageWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickSendMessage();

    Task REQ_sendmessage();
    std::string RES_sendmessage(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<TextInput> m_MessageInputLabel;
};

/// Logs in to an account of another device by its transfer id and code, which it then keeps in the protected store.
class OtherDeviceLoginWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickLogin();

    Task REQ_getsecuritycode();
    std::string RES_getsecuritycode(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<TextInput> m_idInputLabel;
    Ref<TextInput> m_codeInputLabel;
};

/// Erases the account's progress and quits.
class AccountResetWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickResetBtn();

    Task REQ_resetdata();
    std::string RES_resetdata(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Toggle> m_ResetPassToggle;
    /// The reset has succeeded, so nothing may be saved any more.
    bool m_Reset = false;
};
} // namespace cobalt
