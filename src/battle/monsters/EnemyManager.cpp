/*
 * Takes monsters from a pool, keeps the lists of kinds that a floor may spawn, and finds targets
 * among the living. CreateNormalMonster draws its rows and places here, so UpdateSpawnEnemyIndex
 * has to fill the lists, and Start the spawn points, before such a wave is built. The distance
 * searches go through Nearest and differ only in their range and in the test they pass to it.
 */
#include "battle/monsters/EnemyManager.h"

#include "battle/effects/Pool.h"
#include "battle/hud/StageWindow.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"

#include <limits>

namespace cobalt
{
namespace
{
constexpr size_t kMostKinds = 5;
constexpr float kDotScale = 0.015f;

// Keeps the newest five rows by dropping the oldest from the front. A row added twice is kept
// twice, which raises its chance in AnyOf.
void AddKind(std::vector<int>& rows, int row)
{
    rows.push_back(row);
    if (rows.size() > kMostKinds)
        rows.erase(rows.begin());
}

int AnyOf(const std::vector<int>& rows)
{
    return rows.at(Random::Index(rows.size()));
}

/// The nearest living monster within the range that `accepts(monster, distance)`.
template <class Accepts>
MonsterCharManager* Nearest(const EnemyManager& enemies, Vec2 from, float range, Accepts&& accepts)
{
    MonsterCharManager* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    enemies.ForEachLiving([&](MonsterCharManager& monster) {
        const float distance = Distance(monster.Position(), from);
        if (distance <= range && distance < best && accepts(monster, distance))
        {
            nearest = &monster;
            best = distance;
        }
    });
    return nearest;
}
} // namespace

void EnemyManager::Start()
{
    for (const Node* point : Main::m_StageWindow->m_MonSpwanPos)
        m_MonSpwanPosLIst.push_back(point->Position());
}

MonsterCharManager* EnemyManager::GetEmptyEnemyChar()
{
    MonsterCharManager& monster = TakeFromPool(m_EnemyCharList, m_EnemyCharPrefab, *m_Root);
    // A monster without a dot is newly built, so the layer and the dot are set up once and kept
    // through later uses.
    if (!monster.m_MiniMapDotObj)
    {
        monster.m_CircleCollider2D->SetLayer("BattleGroundPhysicsEnemy");
        monster.m_MiniMapDotObj = m_EnemyDotRoot->BuildChild("EnemyDot", m_EnemyDotPrefab);
        monster.m_MiniMapDotObj->SetScale(kDotScale);
    }
    // Each use gets a new number, starting at 1, so a pass list that holds the number of an
    // earlier use does not exclude the monster that now has the same object.
    monster.m_Index = ++m_SpawnMonsterIndexCnt;
    return &monster;
}

void EnemyManager::RemoveInstant()
{
    for (MonsterCharManager* monster : m_EnemyCharList)
        monster->RemoveInstant();
}

void EnemyManager::UpdateSpawnEnemyIndex()
{
    m_SpawnNormalMonsterIndex.clear();
    m_SpawnSubBossIndex.clear();
    m_SpawnBossIndex.clear();

    const auto unlock = [this](int floor, int normal, int subBoss) {
        if (User().m_CurStageIndex < floor)
            return;
        AddNormalMonIndex(normal);
        AddSubBossMonIndex(subBoss);
        AddBossMonIndex(normal + 1);
    };
    // At floor 210 rows 0 to 6 are unlocked and the last five stay: normal and sub-boss rows 2 to
    // 6, boss rows 3 to 7. At floor 60 the sub-boss list holds row 2 twice.
    unlock(0, 0, 0);
    unlock(20, 1, 2);
    unlock(50, 2, 2);
    unlock(60, 3, 3);
    unlock(100, 4, 4);
    // From floor 150 on, a new kind every 50 floors.
    constexpr int kLastKind = 40;
    for (int row = 5; row <= kLastKind; ++row)
        unlock(50 * row - 100, row, row);
}

// The cursor starts at -1, so the first call gives point 0; with three points the calls give 0, 1,
// 2, 0. A _Fix also moves the cursor, and the next plain call goes on from there.
Vec2 EnemyManager::GetNextMonSpawnPos(int _Fix)
{
    const int next = m_LastMonSpawnPosListIndex + 1;
    m_LastMonSpawnPosListIndex = _Fix != -1 ? _Fix : next < std::ssize(m_MonSpwanPosLIst) ? next : 0;
    return m_MonSpwanPosLIst.at(m_LastMonSpawnPosListIndex);
}

int EnemyManager::GetNormalMonsterIndex() const
{
    return AnyOf(m_SpawnNormalMonsterIndex);
}

int EnemyManager::GetSubBossIndex() const
{
    return AnyOf(m_SpawnSubBossIndex);
}

int EnemyManager::GetBossIndex() const
{
    return AnyOf(m_SpawnBossIndex);
}

void EnemyManager::AddNormalMonIndex(int _index)
{
    AddKind(m_SpawnNormalMonsterIndex, _index);
}

void EnemyManager::AddSubBossMonIndex(int _index)
{
    AddKind(m_SpawnSubBossIndex, _index);
}

void EnemyManager::AddBossMonIndex(int _index)
{
    AddKind(m_SpawnBossIndex, _index);
}

MonsterCharManager* EnemyManager::SearchNearTarget(const Node& _Base, float _fRange) const
{
    return SearchNearTarget(_Base.Position(), _fRange);
}

MonsterCharManager* EnemyManager::SearchNearTarget(Vec2 place, float range) const
{
    return Nearest(*this, place, range, [](const MonsterCharManager&, float) { return true; });
}

// _PassList holds m_Index values, not places in the pool.
MonsterCharManager* EnemyManager::SearchNearTargetListPass(const Node& _Base, const std::vector<int>& _PassList,
                                                           bool) const
{
    return Nearest(*this, _Base.Position(), kWholeField, [&](const MonsterCharManager& monster, float) {
        return std::ranges::find(_PassList, monster.m_Index) == _PassList.end();
    });
}

MonsterCharManager* EnemyManager::SearchNearTargetForEnemy(const Node& _Base, int _IgnoreEnemyIndex) const
{
    return Nearest(*this, _Base.Position(), kWholeField,
                   [&](const MonsterCharManager& monster, float) { return monster.m_Index != _IgnoreEnemyIndex; });
}

MonsterCharManager* EnemyManager::SearchNearTargetMinDistance(const Node& _Base, float _fRange,
                                                              float _fMinDistance) const
{
    return Nearest(*this, _Base.Position(), _fRange,
                   [&](const MonsterCharManager&, float distance) { return distance >= _fMinDistance; });
}

MonsterCharManager* EnemyManager::SearchRandomTarget() const
{
    std::vector<MonsterCharManager*> living;
    ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });
    return living.empty() ? nullptr : living[Random::Index(living.size())];
}

// Takes the first living boss in pool order, then the first living sub-boss, whatever the
// distance, and a random living monster if there is neither.
MonsterCharManager* EnemyManager::SearchBossTarget() const
{
    for (const int rank : {MonsterRank::Boss, MonsterRank::SubBoss})
    {
        for (MonsterCharManager* monster : m_EnemyCharList)
        {
            if (!monster->isDie() && monster->m_isBoss == rank)
                return monster;
        }
    }
    return SearchRandomTarget();
}

// True for an empty pool. A monster that is still enabled while it dies counts as dead.
bool EnemyManager::isAllDie() const
{
    return std::ranges::none_of(
        m_EnemyCharList, [](const MonsterCharManager* monster) { return monster->m_Enable && !monster->isDie(); });
}

void EnemyManager::HitArea(Vec2 centre, float radius, const Hit& hit) const
{
    ForEachWithin(centre, radius, [&](MonsterCharManager& monster) { monster.TakeHit(hit, centre); });
}
} // namespace cobalt
