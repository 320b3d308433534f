#pragma once

#include "scene/SceneParts.h"
#include "scene/theme/Box.h"

namespace cobalt
{
class EquipListSlot;
class MITListSlot;
class MyCharStatText;
class WeaponListSlot;
class Box;
class CharListSlot;
class RuneListSlot;
class SpecialWeaponListSlot;

/// The windows in which the player grows stronger.
void BuildProgression(SceneParts& scene);

void BuildCardWindows(SceneParts& scene);
void BuildAddonWindows(SceneParts& scene);
void BuildSkillWindows(SceneParts& scene);
void BuildTowerWindows(SceneParts& scene);
void BuildPassivePetWindows(SceneParts& scene);

// The hero's own windows.
void BuildHeroWindow(SceneParts& scene);
/// The rows of the hero's stats that hold one value each: MP, move speed, critical chance and damage, MP regained.
void BuildStatTexts(Box place, std::vector<Ref<MyCharStatText>>& texts);
void BuildStatWindow(SceneParts& scene);
void BuildGearWindows(SceneParts& scene);
/// Cells for loot: a weapon and a piece of armour.
WeaponListSlot& BuildWeaponListSlot(Node& node);
EquipListSlot& BuildEquipListSlot(Node& node);
void BuildRelicWindows(SceneParts& scene);
/// The cell of a crafting material that drops.
MITListSlot& BuildMITListSlot(Node& node);
/// The characters window and its editors of runes, special weapons and stat points.
void BuildCharacterWindows(SceneParts& scene);

// Cells that only show a character, a rune or a special weapon, filling the box.
CharListSlot& AddCharListSlot(const Box& place);
RuneListSlot& AddRuneListSlot(const Box& place);
SpecialWeaponListSlot& AddSpecialWeaponListSlot(const Box& place);

// The templates of loot that lies on the battlefield.
CharListSlot& BuildCharListSlot(Node& node);
RuneListSlot& BuildRuneListSlot(Node& node);
SpecialWeaponListSlot& BuildSpecialWeaponListSlot(Node& node);
} // namespace cobalt
