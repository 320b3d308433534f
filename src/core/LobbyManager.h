#pragma once

#include "engine/scene/Task.h"

namespace cobalt
{
enum class GAMEROOMSTATE
{
    NONE,
    TITLE,
    LOBBY,
    STAGE
};

/// Walks the game from its start to play. Each state's work runs once per entry, at the end of a frame.
class LobbyManager final : public Component
{
public:
    void SetState(GAMEROOMSTATE state);
    GAMEROOMSTATE GetState() const { return m_RoomState; }

    GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
    /// The work of the current state is still to run.
    bool m_ActiveOnce = true;
    bool m_FSMStartDelay = false;

private:
    void Start() override;
    Task FSM();
    void Enter();
    static void OpenLobby();
};
} // namespace cobalt
