#pragma once

#include "battle/effects/LazyEffect.h"
#include "battle/effects/Sorting.h"
#include "modes/pvp/DeckSnapshot.h"

namespace cobalt
{
class Animator;
class CircleCollider2D;
class DamageTextManager;
class Label;
class ProgressBar;
class PvPMatch;

/// One fighter of a match. It seeks the nearest foe and fights on its own; no skill or card of the tower touches it.
class PvPDummyChar final : public Component
{
public:
    /// Puts it back at its place with a new model and full HP. Set the match and the side first.
    void SetData(const FighterData& data);
    void UpdateStat(const FighterData& data);

    /// Takes it off the field. It counts as dead.
    void Disable();

    void SetAnimation(std::string_view name, float normalizedTime = 0);
    void AddDamage(double damage, const std::string& sound, bool isCritical);
    void HitBack(Vec2 attacker);
    void Die();

    // Raised by the model's animation.
    void AttackEvent();
    void AttackEndEvent();

    bool m_Enable = false;
    bool m_isDie = true;
    const PvPMatch* m_pMatch = nullptr;
    int m_TeamIndex = 0;
    /// The row of the damage meter that the player's own fighter counts under.
    int m_DeckArrayIndex = 0;
    const CHTTable* m_pCHT = nullptr;
    int m_Level = 0;
    Ref<PvPDummyChar> m_CurTarget;

    float m_CurATK = 0;
    float m_AttackSpeed = 1;
    float m_CurMoveSpeed = 4; ///< Units a frame.
    float m_AttackRange = 0;
    float m_CriPer = 0;
    double m_CurHP = 0;
    double m_MaxHP = 0;

    Ref<CircleCollider2D> m_Collider2D;
    Ref<Node> m_AllyMark;
    Ref<Node> m_EnemyMark;
    Ref<Node> m_ModelingRoot;
    Ref<ProgressBar> m_HPBar;
    Ref<Label> m_ATKHPLabel;
    LazyEffect m_HitEffect;
    LazyEffect m_HitEffect_Cri;
    Ref<DamageTextManager> m_DamageTextManager;

private:
    void Update() override;
    void HeronUpate();
    void Dress(const FighterData& data);
    void NormalAttack();
    bool HasLivingTarget() const { return m_CurTarget && !m_CurTarget->m_isDie; }

    Ref<Node> m_ModelingObj;
    Ref<Animator> m_Animator;
    std::string m_LastAniName;
    DepthSorter m_Sorter;

    /// Where the scene placed it.
    std::optional<Vec2> vStartPos;
    /// The range in force, which is a little longer once it is attacking.
    float m_AttackDistance = 200;
    float m_CurAttackInterval = 2;
    float m_LeftAttackInterval = 0;
    double m_AttackEndTime = 0;
    double m_fLastAttackTime = 0;
    int iLastAttackIndex = -1;
    bool m_RunOnce = true;
    bool m_IdleOnce = true;
};
} // namespace cobalt
