/*
 * Builds the monsters of each battle mode. Except for CreateRankingBossMonster, which calls
 * Spawn_Monster itself, the spawners fill a Recipe from the tables and hand it to SpawnInWave or
 * SpawnLoneBoss, which both go through Spawn to take a monster from the pool and set it up.
 * SetWaveSize then sets the total and the living count together. Attack and HP in a recipe are not
 * final, because MonsterCharManager::SetStrength may still scale them by the stage type.
 */
#include "battle/monsters/EnemyManager.h"

#include "battle/effects/DamageText.h"
#include "battle/effects/EffectPack.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/widgets/ProgressBar.h"

#include <array>

namespace cobalt
{
/// All that tells one spawned monster from another.
struct EnemyManager::Recipe
{
    int row = 0;
    int rank = MonsterRank::Normal;
    double attack = 0;
    double hp = 0;
    Vec2 position{0};
    float speed = 0;
    float attackRange = 0;
    float sightRange = 0;
    float mass = 0;
    float radius = 30;
    bool activate = false;
    /// The column of its row that gives its size; without one it has its model's.
    float MonsterTable::*scale = nullptr;
};

namespace
{
constexpr float kTowerAttackRange = 400;
constexpr float kModeAttackRange = 100;
constexpr float kBossRadius = 40;
constexpr int kTrainingDummyRow = 65;
constexpr int kFirstRankingBossRow = 42;

/// How each type of special boss differs.
struct SpecialBossType
{
    float attackFactor = 1;
    float hpFactor = 1;
    float speed = 3;
    float attackRange = kModeAttackRange;
    /// 0 keeps the stage's.
    float skillRange = 0;
};
// Indexed by m_iBossType, so the order of the entries matters, and a type outside 0 to 4 makes
// at() throw. Fields left out keep their defaults: type 2 moves at 1.5 and has a skill range of
// 500, with both factors at 1.
constexpr std::array<SpecialBossType, 5> kSpecialBossTypes{{
    {.attackFactor = 0.2f, .hpFactor = 5},
    {.hpFactor = 0.2f, .speed = 5},
    {.speed = 1.5f, .skillRange = 500},
    {.attackFactor = 0.2f, .attackRange = 300},
    {.speed = 5},
}};

/// A point with whole coordinates, from `-reach` up to but not including `reach`.
Vec2 Scatter(int reachX, int reachY)
{
    return Vec2{Random::Range(-reachX, reachX), Random::Range(-reachY, reachY)};
}

Vec2 RightOfTheView()
{
    const float viewX = Main::m_StageManager->m_BattleCamera->GetNode().Position().x;
    // With the camera at x = 100 the points run from x = 1300 to just under 1900. The height does
    // not follow the camera.
    return Vec2{Random::Range(600, 1200), Random::Range(-350, 350)} + Vec2(viewX + 600, 0);
}

Vec2 AroundTheBase()
{
    const Vec2 point = Scatter(200, 200);
    // Pushes each nonzero coordinate 300 farther from zero: (50, -120) becomes (350, -420).
    return point + glm::sign(point) * 300.f;
}

const LevelTable& LevelOf(const StageTable& stage)
{
    return *Tables().Find_LVT_Table(stage.m_MonLevel);
}
} // namespace

// The rank goes in before Spawn_Monster, whose HP scaling reads it. The scale and the mirroring
// come after, because they need the table row and the model that Spawn_Monster sets.
MonsterCharManager& EnemyManager::Spawn(const Recipe& recipe)
{
    MonsterCharManager& monster = *GetEmptyEnemyChar();
    monster.m_isBoss = recipe.rank;
    monster.Spawn_Monster(recipe.row, recipe.attack, recipe.hp);
    monster.m_MoveSpeed = recipe.speed;
    monster.m_AttackRange = recipe.attackRange;
    monster.m_AutoDetectEnemyRange = recipe.sightRange;
    monster.m_Activate = recipe.activate;
    monster.m_Rigidbody2D->SetMass(recipe.mass);
    monster.m_CircleCollider2D->SetRadius(recipe.radius);
    monster.GetNode().SetPosition(recipe.position);
    monster.GetNode().SetScale(recipe.scale ? monster.m_pMon->*recipe.scale : 1.f);
    // Mirrored means facing right, as in HeronUpate, so a monster spawned left of x = 0 looks
    // towards the middle.
    monster.m_MonObj->SetMirrored(recipe.position.x < 0);
    return monster;
}

// Names the node from a running counter of its own, which is separate from m_Index.
void EnemyManager::SpawnInWave(const Recipe& recipe)
{
    Spawn(recipe).GetNode().SetName(std::to_string(iMonsterIndex++));
}

// Takes the recipe by value because it overwrites rank, radius, activate and sight range; what a
// caller puts there is lost.
MonsterCharManager& EnemyManager::SpawnLoneBoss(Recipe recipe)
{
    recipe.rank = MonsterRank::Boss;
    recipe.radius = kBossRadius;
    recipe.activate = true;
    // Confusion leaves a monster waiting, and nothing else would wake a boss out of the guns' reach.
    recipe.sightRange = kWholeField;
    MonsterCharManager& boss = Spawn(recipe);
    SetWaveSize(1);
    return boss;
}

void EnemyManager::SetWaveSize(int count)
{
    m_MaxMonCnt = m_CurMonCnt = count;
    Main::m_StageWindow->UpdateLeftMonsterCntLabel();
}

void EnemyManager::CreateNormalMonster(bool _warmActivate)
{
    const StageTable& stage = *Main::m_StageManager->m_pSST;
    Recipe recipe{.attack = LevelOf(stage).m_NMonATK,
                  .hp = LevelOf(stage).m_NMonHP,
                  .speed = stage.m_fEnemyMoveSpeed,
                  .attackRange = kTowerAttackRange,
                  .sightRange = static_cast<float>(stage.m_EnemyAutoAttackRange),
                  .activate = _warmActivate,
                  .scale = &MonsterTable::m_fScale};
    // Works on the shared recipe by reference, so the changes made after the first loop apply to
    // the sub-bosses. They keep the normal attack, HP and speed, and on a Normal stage SetStrength
    // raises their HP by level.
    const auto spawn = [&](int row) {
        recipe.row = row;
        recipe.position = GetNextMonSpawnPos() + Scatter(700, 400);
        SpawnInWave(recipe);
    };

    for (int i = 0; i < stage.m_iMaxMonsterSpawnCnt; ++i)
        spawn(GetNormalMonsterIndex());

    recipe.rank = MonsterRank::SubBoss;
    recipe.mass = 20;
    recipe.radius = 50;
    recipe.scale = &MonsterTable::m_fMiddleBossScale;
    for (int i = 0; i < stage.m_iMaxSubBossSpawnCnt; ++i)
        spawn(GetSubBossIndex());

    SetWaveSize(stage.m_iMaxMonsterSpawnCnt + stage.m_iMaxSubBossSpawnCnt);
}

// The smaller scales are set after the spawn and last until MonsterCharManager::Enable puts them
// back to 1.
void EnemyManager::CreateNormalBossMonster()
{
    const StageTable& stage = *Main::m_StageManager->m_pSST;
    MonsterCharManager& boss = SpawnLoneBoss({.row = GetBossIndex(),
                                              .attack = LevelOf(stage).m_BossATK,
                                              .hp = LevelOf(stage).m_BossHP,
                                              .position = {600, -2},
                                              .speed = stage.m_fBossMoveSpeed,
                                              .attackRange = kTowerAttackRange,
                                              .mass = 5000,
                                              .scale = &MonsterTable::m_fBossScale});
    // Its numbers, sparks, bar and level would grow with it.
    boss.m_DamageTextManager->GetNode().SetScale(0.5f);
    boss.m_HitEffectPack->GetNode().SetScale(0.3f);
    boss.m_HPBar->GetNode().SetScale(0.6f);
}

void EnemyManager::CreateSpecialBossMonster()
{
    StageManager& stage = *Main::m_StageManager;
    const SpecialBossTable& boss = *stage.m_CurSBT;
    const SpecialBossType& type = kSpecialBossTypes.at(boss.m_iBossType);
    const LevelTable& level = *Tables().Find_LVT_Table(boss.m_CurClearLevel);
    // Has to come before SpawnLoneBoss, because Spawn_Monster copies the skill range from this
    // table row into the monster.
    if (type.skillRange != 0)
        stage.m_pSST->m_BossSkillRange = type.skillRange;

    SpawnLoneBoss({.row = boss.m_SpawnBossIndex,
                   .attack = level.m_BossATK * type.attackFactor,
                   .hp = level.m_BossHP * type.hpFactor,
                   .position = {188, -2},
                   .speed = type.speed,
                   .attackRange = type.attackRange,
                   .mass = 100});
}

// The attack is left at 0. The HP comes from the user's current floor, not from m_pSST: a boss HP
// of 1000 there gives 10000.
void EnemyManager::CreateDPSMonster()
{
    SpawnLoneBoss({.row = kTrainingDummyRow,
                   .hp = LevelOf(*Tables().Find_SST_Table(User().m_CurStageIndex)).m_BossHP * 10,
                   .position = {188, -2},
                   .speed = 3,
                   .attackRange = kModeAttackRange,
                   .mass = 100});
}

void EnemyManager::SpawnModeWave(int level, int count, Vec2 (*place)(), bool activate)
{
    constexpr int kFloorsPerLevel = 10;
    // Level 7 takes its kind of monster from floor 70 and its strength from level 7. Levels past
    // the tables use the last floor and the last level, and level 0 gets the strength of level 1.
    const StageTable& floor = *Tables().Find_SST_Table(std::min(level * kFloorsPerLevel, Tables().LastFloor()));
    const LevelTable& strength = *Tables().Find_LVT_Table(std::clamp(level, 1, Tables().LastLevel()));
    for (int i = 0; i < count; ++i)
    {
        SpawnInWave({.row = floor.m_SpawnNormalMonsterIndex,
                     .attack = strength.m_NMonATK,
                     .hp = strength.m_NMonHP,
                     .position = place(),
                     .speed = 6,
                     .attackRange = kModeAttackRange,
                     .sightRange = 2000,
                     .activate = activate});
    }
    SetWaveSize(count);
}

void EnemyManager::CreateInfinityDungeonMonster(bool _warmActivate)
{
    SpawnModeWave(Main::m_StageManager->m_InfinityDungeonCurLevel, 30, RightOfTheView, _warmActivate);
}

void EnemyManager::CreateRubyDungeonMonster(bool _warmActivate)
{
    SpawnModeWave(Main::m_StageManager->m_RubyDungeonCurLevel, 30, AroundTheBase, _warmActivate);
}

void EnemyManager::CreateDefenceTowerMonster(bool _warmActivate)
{
    SpawnModeWave(Main::m_StageManager->m_DefenceTowerCurLevel, 60, RightOfTheView, _warmActivate);
}

void EnemyManager::CreateRankingBossMonster()
{
    constexpr int kWeeklyBosses = 7;
    // Week 9 gives 9 % 7 + 42, which is row 44; weeks from 0 up use rows 42 to 48.
    GetEmptyEnemyChar()->Spawn_Monster(User().m_iWeek % kWeeklyBosses + kFirstRankingBossRow, 100, 100);
}

// Speed, ranges and activate stay at their defaults, so these monsters have no speed, and with a
// sight range of 0 AutoActivate does not wake them. The sub-bosses take the level's boss columns,
// unlike those of CreateNormalMonster.
void EnemyManager::CreateRuby()
{
    const StageTable& stage = *Main::m_StageManager->m_pSST;
    const LevelTable& level = LevelOf(stage);
    const auto spawn = [&](int count, Recipe recipe) {
        for (int i = 0; i < count; ++i)
        {
            recipe.position = Scatter(stage.m_iMobSpawnRange, stage.m_iMobSpawnRange);
            SpawnInWave(recipe);
        }
    };
    spawn(stage.m_iMaxMonsterSpawnCnt,
          {.row = stage.m_SpawnNormalMonsterIndex, .attack = level.m_NMonATK, .hp = level.m_NMonHP});
    spawn(stage.m_iMaxSubBossSpawnCnt, {.row = stage.m_SpawnSubBossIndex,
                                        .rank = MonsterRank::SubBoss,
                                        .attack = level.m_BossATK,
                                        .hp = level.m_BossHP,
                                        .radius = kBossRadius});
    SetWaveSize(stage.m_iMaxMonsterSpawnCnt + stage.m_iMaxSubBossSpawnCnt);
}
} // namespace cobalt
