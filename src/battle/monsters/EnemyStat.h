#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace cobalt
{
/// A monster's attack, HP and attack timers.
class EnemyStat final : public Component
{
public:
    void Init(double /*_ATK*/, double /*_HP*/) { m_LastAttackTime = Time::Now(); }
    void AddHP(double _HPValue) { m_CurHP = std::max(0.0, m_CurHP + _HPValue); }
    bool isAlive() const { return m_CurHP > 0; }

    double m_CurATK = 0;
    double m_CurHP = 0;
    double m_MaxHP = 0;
    float m_LeftAttackInterval = 0; ///< Seconds until the next attack.
    float m_CurAttackInterval = 0;
    double m_LastAttackTime = 0;
};
} // namespace cobalt
