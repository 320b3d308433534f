/*
 * Runs the account dialogs, each as a round trip to the server. A Click method checks the input
 * and starts the REQ task, which sends the command; the RES method of the same name takes the
 * reply's code and payload, shows a message or applies the result, and returns the code unchanged.
 * A refused request leaves its window open, so the player can correct the input and try again.
 */
#include "ui/account/AccountWindows.h"

#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/FileIO.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "server/PHPServerLayer.h"
#include "ui/framework/PlainWindow.h"
#include "ui/messages/Notices.h"
#include "ui/title/LoginWindow.h"

namespace cobalt
{
namespace
{
// Names both the entry in the protected store and the file that is read when the store has none.
constexpr const char* kStoredTransfer = "Code";

/// A request that carries what was typed into one input.
Task SendTyped(const char* command, const char* key, Ref<TextInput> input)
{
    // The text is read when Request runs this builder, not when the task is made. The key is kept
    // as a bare pointer, so callers must pass a string that outlives the request, as the literals
    // here do.
    return Main::m_PHPServerLayer->Request(command, [key, input] {
        return TextDictionary{{"UserID", User().m_ID}, {key, input->Text()}};
    });
}

/// Shows the message that goes with the reply's code, if one does.
void Explain(std::string_view code, std::initializer_list<std::pair<std::string_view, int>> messages)
{
    // A code without an entry shows nothing, so callers can pass every reply through here,
    // successful ones included.
    for (const auto& [refusal, message] : messages)
    {
        if (code == refusal)
            ShowMessageBox(message);
    }
}
} // namespace

void CreateNickNameWindow::OpenWindow()
{
    OpenPlainly(*this);
}

void CreateNickNameWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void CreateNickNameWindow::ClickSendMessage()
{
    if (!m_MessageInputLabel->Text().empty())
        StartTask(REQ_changenickname());
}

Task CreateNickNameWindow::REQ_changenickname()
{
    return SendTyped("changenickname", "NickName", m_MessageInputLabel);
}

std::string CreateNickNameWindow::RES_changenickname(const std::string& code, const std::string& payload)
{
    Explain(code, {{"2", Msg::NickNameTaken}, {"3", Msg::NickNameNotAllowed}});
    if (!Succeeded(code))
        return code;
    // The name is taken from the reply's field 1, not from the input. The window closes only if a
    // record came back.
    for (const ReplyRecord& record : RecordsOf(payload))
    {
        User().SetNickName(record.Text(1));
        CloseWindow();
    }
    User().SaveUserData();
    return code;
}

void FriendCodeWindow::OpenWindow()
{
    ShowMessage(*m_MyCodeLabel, Msg::MyFriendCode, User().m_RecomCode);
    OpenPlainly(*this);
}

void FriendCodeWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void FriendCodeWindow::ClickSendMessage()
{
    if (!m_MessageInputLabel->Text().empty())
        StartTask(REQ_recomfriend());
}

Task FriendCodeWindow::REQ_recomfriend()
{
    return SendTyped("recomfriend", "RecomCode", m_MessageInputLabel);
}

std::string FriendCodeWindow::RES_recomfriend(const std::string& code, const std::string& payload)
{
    Explain(code, {{"3", Msg::FriendCodeUnknown}, {"5", Msg::FriendCodeAlreadyUsed}, {"6", Msg::FriendCodeIsOwn}});
    // A successful code alone is not enough: without a record in the payload no message appears
    // and the window stays open.
    if (Succeeded(code) && !RecordsOf(payload).empty())
    {
        ShowMessageBox(Msg::FriendCodeAccepted);
        CloseWindow();
    }
    return code;
}

void SendMessageWindow::OpenWindow()
{
    OpenPlainly(*this);
}

void SendMessageWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void SendMessageWindow::ClickSendMessage()
{
    if (!m_MessageInputLabel->Text().empty())
        StartTask(REQ_sendmessage());
}

Task SendMessageWindow::REQ_sendmessage()
{
    return SendTyped("sendmessage", "Message", m_MessageInputLabel);
}

std::string SendMessageWindow::RES_sendmessage(const std::string& code, const std::string& payload)
{
    if (Succeeded(code) && !RecordsOf(payload).empty())
        CloseWindow();
    return code;
}

void OtherDeviceLoginWindow::OpenWindow()
{
    std::optional<std::string> stored = Application::Current().platform.protectedStore->Read(kStoredTransfer);
    // The file is read only when the store has no entry at all. An entry that is present but empty
    // also stops the fallback, and the inputs are then left as they are.
    if (!stored)
        stored = Main::m_FileIO->readStringFromFile(kStoredTransfer);
    if (stored && !stored->empty())
    {
        // The items are views into stored, which must outlive them. "123,abc" fills in 123 and
        // abc; without a comma only the id is filled in.
        const std::vector<std::string_view> items = Split(*stored, ',');
        m_idInputLabel->SetText(items[0]);
        if (items.size() > 1)
            m_codeInputLabel->SetText(items[1]);
    }
    OpenPlainly(*this);
}

void OtherDeviceLoginWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void OtherDeviceLoginWindow::ClickLogin()
{
    if (!m_idInputLabel->Text().empty() && !m_codeInputLabel->Text().empty())
        StartTask(REQ_getsecuritycode());
}

Task OtherDeviceLoginWindow::REQ_getsecuritycode()
{
    // Captures the window itself, so it must still exist when the builder reads the two inputs.
    return Main::m_PHPServerLayer->Request("getsecuritycode", [this] {
        return TextDictionary{{"id", m_idInputLabel->Text()}, {"code", m_codeInputLabel->Text()}};
    });
}

std::string OtherDeviceLoginWindow::RES_getsecuritycode(const std::string& code, const std::string& payload)
{
    // The codes are compared directly here: 1 is the success, 0 and 2 are refusals with their own
    // messages, and any other code does nothing.
    if (code == "0")
        ShowMessageBox(Msg::TransferUnknown);
    else if (code == "2")
        ShowMessageBox(Msg::TransferNoMatch);
    else if (code == "1")
    {
        for (const ReplyRecord& record : RecordsOf(payload))
        {
            Main::m_LoginWindow->ClickGuestLoginEx(record.Text(1));
            CloseWindow();
            // Written only after the server has accepted the pair, so a mistyped one never
            // replaces the stored one. The comma is what OpenWindow splits on.
            Application::Current().platform.protectedStore->Write(kStoredTransfer, m_idInputLabel->Text() + ',' +
                                                                                       m_codeInputLabel->Text());
        }
    }
    return code;
}

void AccountResetWindow::OpenWindow()
{
    OpenPlainly(*this);
}

void AccountResetWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void AccountResetWindow::ClickResetBtn()
{
    if (m_ResetPassToggle->IsOn())
        StartTask(REQ_resetdata());
    else
        ShowMessageBox(Msg::ResetNotConfirmed);
}

Task AccountResetWindow::REQ_resetdata()
{
    // The id and code come from the loaded user data, so the player types nothing; the toggle is
    // the only confirmation.
    return Main::m_PHPServerLayer->Request("resetdata", [] {
        return TextDictionary{
            {"UserID", User().m_ID}, {"id", FormText(User().m_RecomCode)}, {"code", FormText(User().m_Code)}};
    });
}

std::string AccountResetWindow::RES_resetdata(const std::string& code, const std::string&)
{
    if (code == "3")
        ShowMessageBox(Msg::ResetCodeWrong);
    if (Succeeded(code))
    {
        // Set before Quit, so that code running during the shutdown already sees it.
        m_Reset = true;
        Application::Current().Quit();
    }
    return code;
}
} // namespace cobalt
