#pragma once

#include "battle/monsters/MonsterCharManager.h"

#include <vector>

namespace cobalt
{
/// Owns the pool of monsters, spawns every wave and boss, and answers the searches for a target.
class EnemyManager final : public Component
{
public:
    /// Farther than anything on the battlefield.
    static constexpr float kWholeField = 10000;

    MonsterCharManager* GetEmptyEnemyChar();
    void RemoveInstant();

    /// Picks the kinds of monster that the current floor may spawn.
    void UpdateSpawnEnemyIndex();

    /// With -1, the spawn point after the last one used.
    Vec2 GetNextMonSpawnPos(int _Fix = -1);
    int GetNormalMonsterIndex() const;
    int GetSubBossIndex() const;
    int GetBossIndex() const;
    void AddNormalMonIndex(int _index);
    void AddSubBossMonIndex(int _index);
    void AddBossMonIndex(int _index);

    // Spawners. With `_warmActivate` the monsters charge at once; without, they wait until they see their target.

    void CreateNormalMonster(bool _warmActivate);
    void CreateNormalBossMonster();
    void CreateSpecialBossMonster();
    void CreateDPSMonster();
    void CreateInfinityDungeonMonster(bool _warmActivate);
    void CreateRubyDungeonMonster(bool _warmActivate);
    void CreateDefenceTowerMonster(bool _warmActivate);
    void CreateRankingBossMonster();
    void CreateRankingBossMonster2() {}
    void CreateRuby();

    // Searches give a living monster or null. Of two equally near, they give the earlier in the pool.

    MonsterCharManager* SearchNearTarget(const Node& _Base, float _fRange) const;
    MonsterCharManager* SearchNearTarget(Vec2 place, float range) const;
    MonsterCharManager* SearchNearTargetListPass(const Node& _Base, const std::vector<int>& _PassList,
                                                 bool _isSkill = false) const;
    MonsterCharManager* SearchNearTargetForEnemy(const Node& _Base, int _IgnoreEnemyIndex) const;
    MonsterCharManager* SearchNearTargetMinDistance(const Node& _Base, float _fRange, float _fMinDistance) const;
    MonsterCharManager* SearchRandomTarget() const;
    MonsterCharManager* SearchBossTarget() const;
    bool isAllDie() const;

    /// Calls `visit(monster)` for each living monster. The visit may kill.
    template <class Visit>
    void ForEachLiving(Visit&& visit) const
    {
        // By index: the last kill of a dungeon wave spawns the next one, which grows the list.
        for (size_t i = 0; i < m_EnemyCharList.size(); ++i)
        {
            if (MonsterCharManager& monster = *m_EnemyCharList[i]; !monster.isDie())
                visit(monster);
        }
    }

    /// The same, for those no farther than `radius` from `centre`.
    template <class Visit>
    void ForEachWithin(Vec2 centre, float radius, Visit&& visit) const
    {
        ForEachLiving([&](MonsterCharManager& monster) {
            if (Distance(monster.Position(), centre) <= radius)
                visit(monster);
        });
    }

    /// Deals the hit, from the centre, to every living monster in the circle.
    void HitArea(Vec2 centre, float radius, const Hit& hit) const;

    Ref<Node> m_Root;
    Prefab<MonsterCharManager> m_EnemyCharPrefab;
    /// The pool, in the order of creation. It never shrinks.
    std::vector<Ref<MonsterCharManager>> m_EnemyCharList;
    int m_MaxMonCnt = 0; ///< The size of the wave.
    int m_CurMonCnt = 0; ///< How many of it are alive.
    int m_SpawnMonsterIndexCnt = 0;
    int iMonsterIndex = 0;
    Ref<Node> m_EnemyDotRoot;
    Template m_EnemyDotPrefab;
    std::vector<Vec2> m_MonSpwanPosLIst;
    int m_LastMonSpawnPosListIndex = -1;
    std::vector<int> m_SpawnNormalMonsterIndex;
    std::vector<int> m_SpawnSubBossIndex;
    std::vector<int> m_SpawnBossIndex;

private:
    struct Recipe;

    void Start() override;
    MonsterCharManager& Spawn(const Recipe& recipe);
    void SpawnInWave(const Recipe& recipe);
    MonsterCharManager& SpawnLoneBoss(Recipe recipe);
    void SpawnModeWave(int level, int count, Vec2 (*place)(), bool activate);
    void SetWaveSize(int count);
};
} // namespace cobalt
