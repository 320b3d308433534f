#pragma once

#include <string_view>

namespace cobalt
{
/// A blow against a monster.
struct Hit
{
    double damage = 0;
    std::string_view effect = "hit-line-2";
    std::string_view sound = "hometurretfire";
    bool isCritical = false;
    /// How far it pushes a monster that survives. One that dies is flung whatever this is.
    float pushBack = 0;
};

/// The values of `MonsterCharManager::m_isBoss`.
namespace MonsterRank
{
enum : int
{
    Normal,
    SubBoss,
    Boss
};
} // namespace MonsterRank
} // namespace cobalt
