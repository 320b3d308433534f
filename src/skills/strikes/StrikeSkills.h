#pragma once

#include "engine/scene/Templates.h"
#include "skills/model/SkillCast.h"

#include <vector>

// The skills that strike monsters themselves, several of them by throwing the base at them. A dash or a leap leaves
// the base where it ended.

namespace cobalt
{
class FireDamage;
class FireDamage_Field;
class MonsterCharManager;
class ShockWave_Field;

/// The longest line of monsters ahead of the base, nearest first, as it stood at the press.
struct MonsterLine
{
    std::vector<Ref<MonsterCharManager>> m_Targets;

    /// Tries a line through each living monster and keeps the one that holds the most; of equal lines, the first.
    void SearchLineTarget(float halfWidth);
    /// Nearest to the base first.
    void SortDistance();
    /// The line's last monster, or the battlefield's origin when the line is empty.
    Vec2 FarEnd() const;
};

/// Twenty quick shots at the base's target; the base stands and reaches far while it fires.
class Skill0 final : public Component
{
public:
    static constexpr int kShots = 20;

    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{105, &Skill0::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd();

    SkillCast m_Cast;
    /// The base's attack range and move speed from before the first of the casts that are running.
    float fSaveAttackRange = 0;
    float fSaveAttackMoveSpeed = 0;

private:
    int m_RunningCasts = 0;
};

/// Dashes down the longest line of monsters and strikes every one of it at once.
class Skill1 final : public Component
{
public:
    void SetData(SkillTable* row);
    void UseSkill();
    Task MainSkill()
    {
        return m_Cast.Timeline(*this,
                               {{40, &Skill1::AttackMove}, {42, &Skill1::SkillAttack1}, {61, &Skill1::SkillAttackEnd}});
    }
    void AttackMove();
    void SkillAttack1();
    Task MultiAttack();
    void SkillAttackEnd();

    SkillCast m_Cast;
    MonsterLine m_Line;
    Ref<Node> m_MonsterBloodEffectObj;
    Ref<Node> m_AbnormalBloodMarkObj;
};

/// Charges the base's target and strikes it once, hard.
class Skill2 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{35, &Skill2::SkillAttack1}, {61, &Skill2::SkillAttackEnd}}); }
    void SkillAttack1();
    Task Blow();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// Sets one monster after another alight, nearest first, each only once a cast.
class Skill4 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill();
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
    Prefab<FireDamage> m_FireDamagePrefab;
    /// The indices of the monsters burnt in this cast.
    std::vector<int> m_AttackedMonsterList;
};

/// Dashes along a narrow line of monsters, leaving a trail of fire, and strikes them one after another.
class Skill5 final : public Component
{
public:
    /// How far one dash goes at most, and how far apart its fires lie.
    static constexpr float kMaxDash = 1000;
    static constexpr float kFireSpacing = 70;

    void SetData(SkillTable* row);
    void UseSkill();
    Task MainSkill()
    {
        return m_Cast.Timeline(*this,
                               {{34, &Skill5::AttackMove}, {34, &Skill5::SkillAttack1}, {61, &Skill5::SkillAttackEnd}});
    }
    void AttackMove();
    void SkillAttack1();
    Task MultiAttack();
    void SkillAttackEnd();

    SkillCast m_Cast;
    MonsterLine m_Line;
    Prefab<FireDamage_Field> m_FireDamageFieldPrefab;
    Ref<Node> m_MonsterBloodEffectObj;
    Ref<Node> m_AbnormalBloodMarkObj;
};

/// Leaps on a random monster and sends a shock wave out from it.
class Skill6 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{35, &Skill6::SkillAttack1}, {61, &Skill6::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd();

    SkillCast m_Cast;
    Prefab<ShockWave_Field> m_ShockWavePrefab;
};

/// Leaps on the boss, or else a sub-boss or any monster, and strikes it.
class Skill50 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{35, &Skill50::SkillAttack1}, {61, &Skill50::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd() { m_Cast.SkillAttackEnd(); }

    SkillCast m_Cast;
};

/// The same leap, striking by the table's multiple.
class Skill51 final : public Component
{
public:
    void SetData(SkillTable* row) { m_Cast.m_pSKT = row; }
    void UseSkill();
    Task MainSkill() { return m_Cast.Timeline(*this, {{35, &Skill51::SkillAttack1}, {61, &Skill51::SkillAttackEnd}}); }
    void SkillAttack1();
    void SkillAttackEnd();

    SkillCast m_Cast;
};
} // namespace cobalt
