/*
 * Queues questions and notices and shows them one at a time. Update moves the front of the queue
 * into m_CurWindowInfo and opens the box, the kind picks the buttons, and ClickYes runs the action
 * for that kind before closing. isShow is the gate for all of this: while it is true no further
 * box is taken, and while it is false clicks are ignored.
 */
#include "ui/messages/MessageBoxManager.h"

#include "battle/hud/StageWindow.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "economy/ads/AdmobRewardAds.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt
{
namespace
{
using enum GameMessageType;

void SaveAndQuit()
{
    User().SaveUserData();
    Application::Current().Quit();
    Log::Line("application end");
}

void OpenStoreAndQuit()
{
    Application& application = Application::Current();
    application.platform.open(application.platform.settings.storePage);
    application.Quit();
}
} // namespace

void MessageBoxManager::Add_Message(GameMessageType kind, std::string text, int index)
{
    m_YesNoWindows.push_back({kind, std::move(text), index});
}

void MessageBoxManager::AskToBuy(GameMessageType kind, std::string text, std::function<void()> purchase)
{
    Add_Message(kind, std::move(text));
    // Add_Message appends at the back, so back() is the box just queued.
    m_YesNoWindows.back().purchase = std::move(purchase);
}

void MessageBoxManager::MsgAddExitGame()
{
    Add_Message(ExitGame, ErrorList::GetErrorText(Msg::QuitQuestion));
}

void MessageBoxManager::Update()
{
    if (isShow || m_YesNoWindows.empty())
        return;
    // The box is kept here after it closes, which lets ClickNo read its kind once it is hidden.
    m_CurWindowInfo = std::move(m_YesNoWindows.front());
    m_YesNoWindows.pop_front();
    ShowMessage(true);
}

void MessageBoxManager::ShowMessage(bool show)
{
    isShow = show;
    if (!show)
    {
        m_PanelShowManager->Hide();
        return;
    }

    m_PanelShowManager->Show();
    UpdateWindow();
    const GameMessageType kind = m_CurWindowInfo.WindowType;
    // Kinds named here get the single OK button. A new kind gets Yes and No unless it is added to
    // this test.
    if (kind == NorMessage || kind == ExitApp || kind == UpdateApp)
        Set1btnWin();
    else
        Set2btnWin();
}

void MessageBoxManager::UpdateWindow()
{
    m_Exp->SetText(m_CurWindowInfo.exp);
}

void MessageBoxManager::Set1btnWin()
{
    m_YesBtn->SetActive(false);
    m_NoBtn->SetActive(false);
    m_OKBtn->SetActive(true);
}

void MessageBoxManager::Set2btnWin()
{
    m_YesBtn->SetActive(true);
    m_NoBtn->SetActive(true);
    m_OKBtn->SetActive(false);
}

void MessageBoxManager::ClickYes()
{
    // The buttons can still be tapped while the box slides away, and a second tap must not buy again.
    if (!isShow)
        return;
    // The action runs while isShow is still true, so a box that it queues waits for a later
    // Update.
    Guarded([this] { ProcessMessage(); });
    ShowMessage(false);
}

void MessageBoxManager::ClickNo()
{
    if (!isShow)
        return;
    ShowMessage(false);
    // The stage is resumed after either answer; the Yes path does it in ProcessMessage.
    if (m_CurWindowInfo.WindowType == AdsHPRecv)
        Main::m_StageWindow->ResumeAfterRecoveryBox();
}

void MessageBoxManager::ProcessMessage()
{
    switch (m_CurWindowInfo.WindowType)
    {
    // For these kinds Yes only closes the box.
    case NorMessage:
    case ResetStageIndex:
    case BanChat:
        break;
    case ExitGame:
    case ExitApp:
        SaveAndQuit();
        break;
    case UpdateApp:
        OpenStoreAndQuit();
        break;
    case BuyTicket:
    case BuyGold:
    case GoTo:
        // An empty std::function throws when called, so boxes of these three kinds need a filled
        // purchase, as AskToBuy and AskToGo take one.
        m_CurWindowInfo.purchase();
        break;
    case ClickRevival:
        Main::m_MainMenuWindow->Revive();
        break;
    case Cardx10:
        Main::m_MainMenuWindow->BuyTenCards();
        break;
    case SpeedAds:
        Main::m_AdmobRewardAds->ShowRewardAds(AdsType::Speed);
        break;
    case AdsHPRecv:
        Main::m_AdmobRewardAds->ShowRewardAds(AdsType::HPRecv);
        Main::m_StageWindow->ResumeAfterRecoveryBox();
        break;
    case ReinAds:
        Main::m_AdmobRewardAds->ShowRewardAds(AdsType::ReinAds);
        break;
    }
}
} // namespace cobalt
