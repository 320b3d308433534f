/*
 * Turns a reward into the name and picture that the reward lists show.
 */
#include "economy/rewards/RewardLists.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"

namespace cobalt
{
RewardLook RewardLook::Of(int shopRow, int jewels)
{
    if (shopRow == 0)
        return {Format(ErrorList::GetErrorText(Msg::JewelAmount), jewels), "daily_dia"};
    // A row other than 0 must exist in the shop table, as the result is dereferenced at once.
    const ShopTable& product = *Tables().Find_SHT_Table(shopRow);
    return {product.Name(), product.ShopImageName};
}
} // namespace cobalt
