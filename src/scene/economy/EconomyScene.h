#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
class ItemListSlot;

/// By SummonType.
inline constexpr std::array kSummonIcons{"chrtemp", "item_17", "icon_equip_23", "item_25", "icon_weapon_74", "qit_31"};

/// Summons, shops, exchanges, mail and rewards. The main menu must be built by now, as it carries their badges.
void BuildEconomy(SceneParts& scene);

void BuildSummonWindows(SceneParts& scene);
void BuildShopWindows(SceneParts& scene);
void BuildRewardLists(SceneParts& scene);

/// The template of an item that lies on the battlefield.
ItemListSlot& BuildItemListSlot(Node& node);
} // namespace cobalt
