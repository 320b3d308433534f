#pragma once

#include "scene/SceneParts.h"

namespace cobalt
{
class Box;
class CharListSlot;
class RuneListSlot;
class SpecialWeaponListSlot;

/// The windows in which the player grows stronger.
void BuildProgression(SceneParts& scene);

void BuildCardWindows(SceneParts& scene);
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
