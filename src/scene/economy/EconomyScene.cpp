#include "scene/economy/EconomyScene.h"

#include "core/UserData.h"

namespace cobalt
{
void BuildEconomy(SceneParts& scene)
{
    BuildSummonWindows(scene);
    BuildShopWindows(scene);
    BuildRewardLists(scene);

    // Tickets are not saved, so every run starts with a few of each kind.
    UserData& user = *scene.main.temp_UserData;
    user.m_SummonTicket = {10, 10, 10, 10, 10, 10};
    user.m_DungeonTicket = {3, 3, 3, 3, 3, 1, 1};
}
} // namespace cobalt
