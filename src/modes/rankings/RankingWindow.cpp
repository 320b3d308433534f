/*
 * Takes one ticket of the given kind and updates the menu's count, or shows a toast and returns
 * false when none is held.
 */
#include "modes/rankings/RankingWindow.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
bool SpendTicketOrToast(int ticket)
{
    int& held = User().m_DungeonTicket.at(ticket);
    if (held <= 0)
    {
        ShowToast("입장권이 부족합니다.");
        return false;
    }
    --held;
    Main::m_MainMenuWindow->UpdateDungeonTicketCntLabel();
    return true;
}
} // namespace cobalt
