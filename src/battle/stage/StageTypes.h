#pragma once

#include <string_view>

namespace cobalt
{

/// Where the battle stands. Actors and effects act only in PLAYING.
enum class STAGESTATE
{
    NONE,
    LOADING,
    SPAWN_MYCHAR,
    SPAWN_SUB1_NMONSTER,
    SPAWN_NMONSTER,
    SPAWN_NBOSS,
    SPWAN_SPECIALBOSS,
    SPWAN_RANKINGBOSS,
    SPWAN_RANKINGBOSS2,
    INTRO,
    PLAYING,
    KillAllMonster,
    KILLBOSS,
    GAMEOVER,
    LOADINGLOBBY,
    SPAWN_PVPCHAR,
    WinPvP,
    LosePvP,
    PvPEndWait,
    RubyDungeonTimeOver,
    SPAWN_INFINITYMON,
    SPAWN_RUBYDUNMON,
    SPAWN_DEFENCETOWERMON,
    InfinityDungeonEnd,
    DefenceTowerEnd,
    SPAWN_TOTALPVPCHAR,
    WinTotalPvP,
    LoseTotalPvP,
    TotalPvPEndWait,
    InfinityDungeonEndWait,
    DefenceTowerEndWait,
    SpecialBossEnd,
    SpecialBossEndWait,
    DPSEnd,
    DPSEndWait,
    SPWAN_DPS,
    RubyDungeonEnd,
    SPAWN_CHESTDUNGEON
};

/// The kind of stage that is loaded.
enum class StageType
{
    Normal,      ///< A floor of the tower while its waves run.
    Normal_Boss, ///< The same floor once its boss is called.
    SpecialBoss,
    RankingBoss,
    RankingBoss2,
    RubyDungeon,
    PvP,
    InfinityDungeon,
    DefenceTower,
    TotalPvP,
    DPSDungeon,
    ChestDungeon
};

/// How a run of a mode ended.
enum class RunOutcome
{
    Won,
    Lost,
    GaveUp
};

/// The enumerator's name, for tools.
std::string_view NameOf(STAGESTATE state);
std::string_view NameOf(StageType kind);

} // namespace cobalt
