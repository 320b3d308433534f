/*
 * Offers the ways in from the title. Both server buttons choose the url first and then call
 * ClickGuestLoginEx, which fills in the user's id and nickname and starts the login request; the
 * url has to be set before that. ClickStartBtn goes to the lobby without any request.
 */
#include "ui/title/LoginWindow.h"

#include "core/LobbyManager.h"
#include "core/Main.h"
#include "core/SmallDisplays.h"
#include "core/UserData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Utf8.h"
#include "server/PHPServerLayer.h"
#include "ui/account/AccountWindows.h"
#include "ui/framework/PlainWindow.h"

namespace cobalt
{
void LoginWindow::OpenWindow()
{
    m_LanguageSprite1->UpdateSprite();
    OpenPlainly(*this);
}

void LoginWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void LoginWindow::ClickGuestLogin()
{
    Main::m_PHPServerLayer->url = Main::m_PHPServerLayer->Server1;
    ClickGuestLoginEx("");
}

void LoginWindow::ClickCriticalServer()
{
    Main::m_PHPServerLayer->url = Main::m_PHPServerLayer->Server1_temp;
    ClickGuestLoginEx("");
}

void LoginWindow::ClickGuestLoginEx(const std::string& id)
{
    constexpr size_t kIdCharactersInName = 4;
    UserData& user = User();
    user.m_GoogleID = id.empty() ? Application::Current().platform.deviceId : id;
    // A provisional name from the first four characters of the id: "abcdef" becomes "NoNameabcd".
    user.m_GoogleUserNickName = "NoName" + Utf8::Substring(user.m_GoogleID, 0, kIdCharactersInName);
    user.SetNickName(user.m_GoogleUserNickName);
    StartTask(Main::m_PHPServerLayer->REQ_Login());
}

void LoginWindow::ClickStartBtn()
{
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::LOBBY);
}

void LoginWindow::ClickOtherDevice()
{
    Main::m_OtherDeviceLoginWindow->OpenWindow();
}
} // namespace cobalt
