/*
 * Drives the login through the interface, then writes the story table and user data directly
 * before loading the stage.
 */
#include "Battle.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"

namespace cobalt
{
void EnterFloor(Playtest& game, int floor)
{
    game.Wait(1);
    game.Tap("LoginWindow.ClickGuestLogin");
    game.Wait(2);
    Playtest::WaiveTheDayReward();
    for (StoryTable& story : Tables().m_STT)
        story.m_ShowStageIndex = -1;
    // Load is passed no floor, so this comes first.
    User().m_CurStageIndex = floor;
    Main::m_StageManager->Load(StageType::Normal);
}
} // namespace cobalt
