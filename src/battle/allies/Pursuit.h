#pragma once

#include "battle/monsters/Hit.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
class Animator;
class MonsterCharManager;

/// How an ally closes in on a monster and swings at it. The blow itself lands with its model's attack event.
struct Pursuit
{
    /// Takes on a new model, which faces right, and forgets the last fight.
    void Begin(Node& model);

    bool HasLivingTarget() const;

    /// Null leaves the target as it is.
    void Pursue(MonsterCharManager* monster);

    /// One frame with a target: walks up to it, or stands and starts an attack when the countdown allows.
    /// Tells whether it walked.
    bool Step(Node& self, float range, float speed);

    /// Ends a blow that has landed on the target.
    void NoteBlow();
    void EndAttack();

    /// Stops running on the spot while there is nobody to fight.
    void Rest();
    void Face(const Node& self, Vec2 point);
    void SetAnimation(std::string_view name, float normalizedTime = 0);
    void SetFloat(std::string_view parameter, float value);

    Ref<Node> m_ModelingObj;
    Ref<Animator> m_Animator;
    std::string m_LastAniName;

    Ref<MonsterCharManager> m_CurTarget;
    /// It hits each monster once.
    bool m_OnceAttack = false;
    std::vector<int> m_AttackedMonsterList;

    /// The range in force, which is a little longer once it is attacking.
    float m_fAttackRange = 200;
    float m_LeftAttackInterval = 0;
    float m_CurAttackInterval = 1;
    double m_LastAttackTime = 0;
    double m_fLastAttackTime = 0;
    double m_AttackEndTime = 0;
    int iLastAttackIndex = -1;
    bool m_RunOnce = true;
    bool m_IdleOnce = true;

private:
    void NormalAttack();

    /// Tells the target from the next monster to use its place in the pool.
    int m_TargetIndex = 0;
};
} // namespace cobalt
