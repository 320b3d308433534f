/*
 * Wraps the normal chat window in a panel with tabs, opening and closing the two together, and
 * sends the request to ban a chat user. InitGUI has to run first, because the other window methods
 * use the panel and toggles it looks up.
 */
#include "ui/chat/ChatWindow.h"

#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "engine/widgets/Button.h"
#include "server/PHPServerLayer.h"
#include "ui/chat/NormalChatting_Window.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/framework/Trellis_MyPanelManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
void ChatWindow::InitGUI()
{
    // The exchange sets the flag and returns its old value, so a second call leaves before binding
    // the close button again.
    if (std::exchange(m_InitGUI, true))
        return;
    m_MainPanel = Trellis_IDManager::FindInID<Trellis_MyPanelManager>(kPanelId);
    Trellis_IDManager::SetButtonEvent(kCloseId, BIND(*this, ChatWindow::CloseWindow));
    for (int tab = 0; tab < kTabs; ++tab)
    {
        // Toggle and button are looked up under the same id: 8410, 8411 and 8412 for the three
        // tabs.
        m_TabToggles[tab] = Trellis_IDManager::FindInID<Toggle>(kFirstTabId + tab);
        m_TabBtns[tab] = Trellis_IDManager::FindInID<Button>(kFirstTabId + tab);
    }
}

void ChatWindow::OpenWindow()
{
    Main::m_NormalChatting_Window->OpenWindow();
    // Each opening goes back to the first tab.
    for (int tab = 0; tab < kTabs; ++tab)
        m_TabToggles[tab]->SetOn(tab == 0);
    m_MainPanel->BringIn();
    m_isVisible = true;
}

void ChatWindow::CloseWindow()
{
    Main::m_NormalChatting_Window->CloseWindow();
    m_MainPanel->Dismiss();
    m_isVisible = false;
}

Task ChatWindow::REQ_banchat(std::string userId)
{
    return Main::m_PHPServerLayer->Request("banchat", [userId] {
        return TextDictionary{{"UserID", User().m_ID}, {"BanUserID", userId}};
    });
}

std::string ChatWindow::RES_banchat(const std::string& code, const std::string& payload)
{
    if (code == "2")
        ShowMessageBox(Msg::ChatBanRefused);
    if (Succeeded(code) && !RecordsOf(payload).empty())
    {
        ShowMessageBox(Msg::ChatBanDone);
        CloseWindow();
    }
    return code;
}
} // namespace cobalt
