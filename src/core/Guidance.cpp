/*
 * Turns the story's seen flags into text and back, and moves mission progress from the user data
 * into the mission table.
 */
#include "core/Guidance.h"

#include "battle/hud/StageWindow.h"
#include "core/Main.h"
#include "core/StateString.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Random.h"

namespace cobalt
{
std::string TutorialManager::CreateTutorialState() const
{
    // Must name the same table and member as LoadTutorialState, which reads this text.
    return StateString::Write(Tables().m_STT, &StoryTable::m_isSaw);
}

void TutorialManager::LoadTutorialState(std::string_view text)
{
    StateString::Read(text, Tables().m_STT, &StoryTable::m_isSaw);
}

void MissionManager::LoadServerData()
{
    Tables().Find_MST_Table(User().m_CurMissionIndex)->m_CurSuccessCnt = User().m_CurMissionCnt;
}

void MissionManager::RenewMission()
{
    // Every count is cleared, so whichever mission is picked starts from zero.
    for (MissionTable& mission : Tables().m_MST)
        mission.m_CurSuccessCnt = 0;
    User().m_CurMissionIndex = Random::Index(Tables().m_MST.size());
    Main::m_StageWindow->UpdateMissionPanel();
}
} // namespace cobalt
