/*
 * Turns a stage state or a stage kind into its text by using the enumerator's numeric value as an
 * index into a fixed table. The two overloads work alike and share nothing, and the argument's
 * type picks the table. The order of each table must therefore follow the order of its enum
 * exactly. The views point at string literals, so callers may keep them as long as they like.
 */
#include "battle/stage/StageTypes.h"

#include <array>

namespace cobalt
{

std::string_view NameOf(STAGESTATE state)
{
    static constexpr std::array kNames{"NONE",
                                       "LOADING",
                                       "SPAWN_MYCHAR",
                                       "SPAWN_SUB1_NMONSTER",
                                       "SPAWN_NMONSTER",
                                       "SPAWN_NBOSS",
                                       "SPWAN_SPECIALBOSS",
                                       "SPWAN_RANKINGBOSS",
                                       "SPWAN_RANKINGBOSS2",
                                       "INTRO",
                                       "PLAYING",
                                       "KillAllMonster",
                                       "KILLBOSS",
                                       "GAMEOVER",
                                       "LOADINGLOBBY",
                                       "SPAWN_PVPCHAR",
                                       "WinPvP",
                                       "LosePvP",
                                       "PvPEndWait",
                                       "RubyDungeonTimeOver",
                                       "SPAWN_INFINITYMON",
                                       "SPAWN_RUBYDUNMON",
                                       "SPAWN_DEFENCETOWERMON",
                                       "InfinityDungeonEnd",
                                       "DefenceTowerEnd",
                                       "SPAWN_TOTALPVPCHAR",
                                       "WinTotalPvP",
                                       "LoseTotalPvP",
                                       "TotalPvPEndWait",
                                       "InfinityDungeonEndWait",
                                       "DefenceTowerEndWait",
                                       "SpecialBossEnd",
                                       "SpecialBossEndWait",
                                       "DPSEnd",
                                       "DPSEndWait",
                                       "SPWAN_DPS",
                                       "RubyDungeonEnd",
                                       "SPAWN_CHESTDUNGEON"};
    // Checks the count only: the last enumerator is 37, so 38 names are needed. Two swapped names
    // would still compile and be reported wrongly. An enumerator added after the last one must
    // also replace it here, or the check goes on passing without the new name.
    static_assert(kNames.size() == size_t(STAGESTATE::SPAWN_CHESTDUNGEON) + 1);
    // PLAYING has the value 10 and so gives the eleventh name. A value outside the enum, from a
    // cast for example, makes at() throw std::out_of_range.
    return kNames.at(size_t(state));
}

std::string_view NameOf(StageType kind)
{
    static constexpr std::array kNames{"Normal",       "Normal_Boss", "SpecialBoss", "RankingBoss",
                                       "RankingBoss2", "RubyDungeon", "PvP",         "InfinityDungeon",
                                       "DefenceTower", "TotalPvP",    "DPSDungeon",  "ChestDungeon"};
    static_assert(kNames.size() == size_t(StageType::ChestDungeon) + 1);
    return kNames.at(size_t(kind));
}

} // namespace cobalt
