// The login request of PHPServerLayer, and its reply.

#include "core/ErrorList.h"
#include "core/LobbyManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "economy/rewards/ReInWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/LoginRecord.h"
#include "server/PHPServerLayer.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Notices.h"
#include "ui/options/LanguageSelectWindow.h"

namespace cobalt
{
namespace
{
// Runs after a login record has been applied, since each decision here reads the user data that
// the record fills.
void EnterGame()
{
    UserData& user = User();
    if (user.m_LastSaveTime != 0)
    {
        Main::m_ReInWindow->OpenWindow(0);
    }
    ErrorList::InitVoidDefaultText();
    // The account's language may differ from the one that the scene was built in.
    Main::m_LanguageSelectWindow->RecomposeLabels();

    // A server state of 0 means that the game stays closed: the login does not count as finished,
    // the message is shown in an ExitApp box, and the lobby is never entered.
    user.m_isLoginEnd = user.m_ServerState != 0;
    if (!user.m_isLoginEnd)
    {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, user.m_MaintenanceMessage);
        return;
    }
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::LOBBY);
    // An open server can still send a message. It appears over the lobby and does not stop play.
    if (!user.m_MaintenanceMessage.empty())
        ShowMessageBox(user.m_MaintenanceMessage);
}
} // namespace

Task PHPServerLayer::REQ_Login()
{
    // Passes a function and not a finished dictionary, so the fields are read from the user data
    // when Request calls it.
    return Request("login", [] {
        return TextDictionary{{"companyName", std::string(Device::kCompanyName)},
                              {"productName", std::string(Device::kProductName)},
                              {"platform", std::string(Device::kPlatform)},
                              {"version", std::string(Device::Version())},
                              {"systemLanguage", std::string(NameOf(Application::Current().platform.language))},
                              {"identifier", std::string(Device::kIdentifier)},
                              {"buildGUID", Device::BuildId()},
                              {"GoogleID", User().m_GoogleID},
                              {"GoogleUserNickName", User().m_GoogleUserNickName},
                              {"UserNickName", User().m_NickName}};
    });
}

std::string PHPServerLayer::RES_Login(const std::string& code, const std::string& payload)
{
    // This only adds the message; the code then fails the next check and is returned like any
    // other error.
    if (code == kNoNewAccounts)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, ErrorList::GetErrorText(Msg::NoNewAccounts));
    if (code != "1")
        return code;

    // All records are parsed before the first is applied, so if the second of two is damaged, the
    // first has not changed the user data either.
    std::vector<LoginRecord> logins;
    try
    {
        for (const ReplyRecord& record : RecordsOf(payload))
            logins.push_back(LoginRecord::Parse(record));
    }
    catch (const std::logic_error&)
    {
        Log::Line("the login reply is damaged and was ignored");
        // The server said 1, but the caller gets 0, so a damaged reply does not pass for a login.
        // The catch covers std::invalid_argument and std::out_of_range, which derive from
        // std::logic_error.
        return "0";
    }

    // A reply without records skips this loop, so code 1 comes back without the game being
    // entered.
    for (const LoginRecord& login : logins)
    {
        login.Apply();
        EnterGame();
    }
    return code;
}
} // namespace cobalt
