/*
 * Passes texts on to the toast stack or the message box queue, with overloads that first look a
 * text up by number. Spending jewels runs the check first, and a shortage is reported there, so
 * callers need no message of their own.
 */
#include "ui/messages/Notices.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Toasts.h"

namespace cobalt
{
void ShowToast(std::string_view text)
{
    Main::m_MessageTextManager->AddMessage(text);
}

void ShowToast(int message)
{
    ShowToast(ErrorList::GetErrorText(message));
}

void ShowMessageBox(std::string text)
{
    Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, std::move(text));
}

void ShowMessageBox(int message)
{
    ShowMessageBox(ErrorList::GetErrorText(message));
}

bool HasJewelsOrToast(double price)
{
    // An exact balance is enough: 300 jewels cover a price of 300.
    const bool hasEnough = User().m_Jewel->m_Value >= price;
    if (!hasEnough)
        ShowToast(Msg::NotEnoughJewels);
    return hasEnough;
}

bool SpendJewelsOrToast(double price)
{
    if (!HasJewelsOrToast(price))
        return false;
    User().m_Jewel->AddValue(-price);
    return true;
}
} // namespace cobalt
