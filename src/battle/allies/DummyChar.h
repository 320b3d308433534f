#pragma once

#include "battle/allies/Idling.h"
#include "battle/allies/Pursuit.h"
#include "battle/effects/Sorting.h"

namespace cobalt
{
class Label;
class PvPDummyChar;
struct CHTTable;

/// A character of the player's deck. It follows the base, and hits what comes near with a share of the base's attack.
class DummyChar final : public Component
{
public:
    DummyChar() { m_Pursuit.m_CurAttackInterval = 2; }

    void SetData(int _iCharIndex, bool _Aggro, int _DeckArrayIndex);
    void UpdateStat();
    void Disable();
    void SetAnimation(std::string_view _AniName, float _NormalizedTime = 0);
    void AttackEvent() { DelayAttack(); }
    void AttackEndEvent() { m_Pursuit.EndAttack(); }
    void DelayAttack();
    void EndIdle2() { m_Idling.End(); }

    bool m_Enable = false;
    Ref<Node> m_ModelingRoot;
    DepthSorter m_Sorter;
    Pursuit m_Pursuit;
    Idling m_Idling;
    float m_LifeTime = 0; ///< Seconds.
    float m_CurMoveSpeed = 4;
    bool m_Aggro = false;
    float m_FollowMinDistance = 250;
    bool m_isFollowMoving = false;
    const CHTTable* m_pCHT = nullptr;
    float m_AttackRange = 0;
    float m_AttackSpeed = 0;
    float m_AttackPercent = 0; ///< Its share of the base's attack; 1 is all of it.
    float m_CriPercent = 0;
    Vec2 vStartPos{0};
    bool m_FirstOpen = true;
    int m_DeckArrayIndex = 0;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_LifeTimeLabel;

private:
    void Update() override;
    void Fight();
    void Follow();
};

/// Carries the attack events of a character's model to an allied character or a PvP fighter.
class DummyAniEvent final : public Component
{
public:
    void AttackEvent();
    void AttackEndEvent();

    Ref<DummyChar> m_DummyChar;
    Ref<PvPDummyChar> m_PvPDummyChar;
};
} // namespace cobalt
