/*
 * Leads the game from its start through title and lobby to the stage. SetState only records the
 * state and raises a flag; the FSM task sees the flag at the end of a frame and has Enter do the
 * work. NONE and LOBBY move on by themselves, while TITLE waits for a SetState from elsewhere.
 */
#include "core/LobbyManager.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/title/LobbyWindow.h"
#include "ui/title/LoginWindow.h"

namespace cobalt
{
void LobbyManager::SetState(GAMEROOMSTATE state)
{
    // Setting the present state again repeats its work, and of two calls before the task looks
    // only the later counts.
    m_ActiveOnce = true;
    m_RoomState = state;
}

void LobbyManager::Start()
{
    StartTask(FSM());
}

Task LobbyManager::FSM()
{
    if (std::exchange(m_FSMStartDelay, false))
        co_await WaitSeconds(0.1f);
    while (true)
    {
        co_await EndOfFrame();
        // The flag is lowered before Enter runs, because Enter may call SetState itself. Lowering
        // it afterwards would lose that next state.
        if (std::exchange(m_ActiveOnce, false))
            Guarded([this] { Enter(); });
    }
}

void LobbyManager::Enter()
{
    switch (m_RoomState)
    {
    case GAMEROOMSTATE::NONE:
        Main::m_SFXManager->PlayBGMSound("Freedom");
        User().m_GoogleID = Application::Current().platform.deviceId;
        SetState(GAMEROOMSTATE::TITLE);
        break;
    case GAMEROOMSTATE::TITLE:
        Main::m_LoginWindow->OpenWindow();
        break;
    case GAMEROOMSTATE::LOBBY:
        OpenLobby();
        SetState(GAMEROOMSTATE::STAGE);
        break;
    case GAMEROOMSTATE::STAGE:
        Main::m_StageManager->SetState(STAGESTATE::LOADING);
        break;
    }
}

void LobbyManager::OpenLobby()
{
    // A player who has not logged in has no floor yet.
    UserData& user = User();
    user.m_CurStageIndex = std::max(user.m_CurStageIndex, 1);

    Main::m_LoginWindow->CloseWindow();
    Main::m_LobbyWindow->OpenWindow();
    Main::m_MainMenuWindow->OpenWindow();
    for (ValueController* currency : {user.m_Gold, user.m_Jewel, user.m_Ticket, user.m_Silver, user.m_Stone})
        currency->OpenWindow();
    Main::m_StageManager->SetState(STAGESTATE::NONE);
}
} // namespace cobalt
