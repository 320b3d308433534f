#include "scene/economy/EconomyScene.h"

#include "core/UserData.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "scene/economy/ResultLayout.h"

namespace cobalt
{
void BuildEconomy(SceneParts& scene)
{
    BuildSummonWindows(scene);
    BuildShopWindows(scene);
    BuildRewardLists(scene);
    BuildResultWindows(scene);
    scene.main.temp_DayMissionRewardWindow->m_ExistClearMissionMarkObj = scene.dayMissionMark;
    scene.main.temp_FloorRewardWindow->m_ExistClearMissionMarkObj = scene.floorRewardMark;

    // Tickets are not saved, so every run starts with a few of each kind.
    UserData& user = *scene.main.temp_UserData;
    user.m_SummonTicket = {10, 10, 10, 10, 10, 10};
    user.m_DungeonTicket = {3, 3, 3, 3, 3, 1, 1};
}
} // namespace cobalt
