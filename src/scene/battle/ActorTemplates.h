#pragma once

#include "engine/scene/Node.h"

// Each of these fills a fresh node, and so can be given to a Prefab.

namespace cobalt
{
class DropItem;
class Dummy;
class DummyChar;
class MonsterCharManager;
class PetCharManager;

MonsterCharManager& BuildMonster(Node& node);
Dummy& BuildDummy(Node& node);
DummyChar& BuildDummyChar(Node& node);
PetCharManager& BuildPet(Node& node);
DropItem& BuildDropItem(Node& node);
} // namespace cobalt
