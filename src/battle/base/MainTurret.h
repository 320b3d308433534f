#pragma once

#include "battle/effects/Sorting.h"

#include <vector>

namespace cobalt
{
class MonsterCharManager;

/// The gun on the base's roof. It turns to the base's target, or to the nearest monster in range, and fires steadily.
class MainTurret final : public Component
{
public:
    /// Arms a turret model, going by the names of its parts.
    static MainTurret& Mount(Node& model);

    void SetData(float _AttackInterval, float _AttackSpeed, double _ATK, float _Range, bool _OneAttack);

    bool m_Enable = false;
    Ref<Node> m_RotRoot;
    float m_CurAttackInterval = 1;
    std::vector<Ref<Node>> m_FireEffectObj;
    Vec2 m_vDir{0};
    float m_LeftAttackInterval = 0;
    Ref<MonsterCharManager> m_pTarget;
    float m_Range = 250;
    double m_CurATK = 10;
    int m_TurretFireeffectCnt = 0;
    float m_AttackSpeed = 0;
    bool m_OneAttack = false;
    /// Keeps it in front of the building wherever a dash takes the base.
    DepthSorter m_Sorter;

private:
    void Update() override;
    void Aim();
    void Shoot();
};
} // namespace cobalt
