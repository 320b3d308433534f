#pragma once

#include "battle/effects/Sorting.h"

namespace cobalt
{
class MonsterCharManager;

/// A fixed gun beside the base, as strong as the player's tower levels make it. It keeps a target until that dies.
class DefenceTowerTurret final : public Component
{
public:
    /// The entries of `UserData::m_TowerLevel` that one tower has.
    static constexpr int kLevelsPerTower = 5;

    bool m_Enable = false;
    /// Which of the player's towers it is.
    int m_ArrayIndex = 0;

    // At level 0.
    float m_CurAttackInterval = 1;
    float m_Range = 250;
    float m_ATKPercent = 10; ///< Of the base's attack.

    float m_LeftAttackInterval = 0;
    Ref<MonsterCharManager> m_pTarget;
    Vec2 m_vDir{0};

    Ref<Node> m_RotRoot;
    Ref<Node> m_FireEffectObj;
    /// A bullet of the scene's. A shot strikes at once, so none is fired.
    Ref<Node> m_BulletPrefab;
    /// Its sprites have been taken on by the sorter.
    bool m_isInit = false;

private:
    enum Stat
    {
        Attack,
        AttackSpeed,
        Range
    };

    void Update() override;
    void HeronUpate();
    void Shoot();
    int LevelOf(Stat stat) const;

    DepthSorter m_Sorter;
    /// Tells the target from the next monster to use its place in the pool.
    int m_TargetIndex = 0;
};
} // namespace cobalt
