#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cobalt
{
/// The entries of `UserData::m_SummonTicket`.
enum class SummonType
{
    Char,
    Weapon,
    Equip,
    Rune,
    SpecialWeapon,
    Relic
};

/// The entries of `UserData::m_DungeonTicket`.
namespace Ticket
{
enum : int
{
    RubyDungeon, ///< Also for the defence tower.
    PvP,
    InfinityDungeon,
    TotalPvP,
    SpecialBoss,
    ChestDungeon,
    Revival
};
} // namespace Ticket

/// The modes for which a character keeps runes and stat points of its own.
enum class RuneDeckType
{
    NormalDungeon,
    RubyDungeon,
    PvP,
    InfinityDungeon,
    DefenceViz,
    TotalPvP,
    SpecialBoss,
    DPSDungeon
};

/// An owned weapon.
struct WeaponData
{
    int m_id = 0;
    int m_WPTIndex = 0;
    int64_t m_iCurExp = 0;
    int m_iCurUpGrade = 0;
    bool m_FirstOpen = true;
    int m_iLastLevel = 0;
    int m_iLastATK = 0;
};

/// One entry of the contest's ranking.
struct DeckInfo
{
    int m_id = 0;
    int m_iRanking = 0;
    int m_iLikeCnt = 0;
    std::string m_UserName;
    std::vector<int> m_CostumeIndex = std::vector<int>(20, -1);
};

struct Point2D
{
    Point2D(int x, int y) : _mX(x), _mY(y) {}

    int _mX;
    int _mY;
};
} // namespace cobalt
