#pragma once

#include "skills/effects/BattleEffect.h"

// What a skill leaves on one monster: it rides under the monster's status root and wears it down at an interval for as
// long as its template says. It ages only while the fight is on.

namespace cobalt
{
class MonsterCharManager;

/// A burn. Its flames sort with the monster that they ride on.
class FireDamage final : public Component
{
public:
    void SetData(MonsterCharManager* _Target, double _ATK);

    /// Its attack interval is 1 s unless the template says otherwise.
    BattleEffect m_Effect{.m_CurAttackInterval = 1};
    Ref<MonsterCharManager> m_CurTarget;

private:
    void Update() override;
};

/// A poison.
class PoisonDamage final : public Component
{
public:
    void SetData(MonsterCharManager* _Target, double _ATK);

    BattleEffect m_Effect{.m_CurAttackInterval = 1};
    Ref<MonsterCharManager> m_CurTarget;

private:
    void Update() override;
};
} // namespace cobalt
