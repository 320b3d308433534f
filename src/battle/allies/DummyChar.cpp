/*
 * Runs a deck character that fights beside the base. SetData places it, builds its model and has
 * UpdateStat read its stats from the level table. During play, Update lets Fight chase a monster
 * or, when there is none, Follow the base. Blows arrive as animation events through DummyAniEvent
 * and take their strength from the base at that moment. Disable removes the model when the life
 * time runs out, and SetData can bring the character back.
 */
#include "battle/allies/DummyChar.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Figures.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Composed.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/scene/Random.h"
#include "engine/widgets/Label.h"
#include "modes/pvp/PvPDummyChar.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"

namespace cobalt
{
namespace
{
// Doesn't run down in practice: floats near 1e9 lie 64 apart, so taking off a frame's time rounds
// back to the same value.
constexpr float kEndlessLife = 1e9f;
constexpr float kLongestLifeShown = 100;
constexpr int kAttackRelic = 5;
/// It defends this far around the base, and under the allies' buff hunts this far around itself.
constexpr float kGuardRange = 300;
constexpr float kHuntRange = 7000;
constexpr float kStartFollowing = 250;
constexpr float kStopFollowing = 150;

/// The entries of a character's stat points.
enum Stat
{
    // The order matters, as each entry is an index into m_StatAddLv.
    Attack,
    AttackSpeed,
    MoveSpeed,
    AttackRange,
    PvPHP,
    Critical
};
} // namespace

void DummyChar::SetData(int _iCharIndex, bool _Aggro, int _DeckArrayIndex)
{
    // The first call remembers where the node stood; later calls put the character back there,
    // however far it has wandered.
    if (std::exchange(m_FirstOpen, false))
        vStartPos = GetNode().Position();
    GetNode().SetPosition(vStartPos);
    SetActive(true);

    m_pCHT = Tables().m_CHT[_iCharIndex];
    Node& model = ReplaceModel(*m_ModelingRoot, m_pCHT->m_ModelingFileName);
    m_Sorter.Clear();
    m_Sorter.Add(model);
    m_Pursuit.Begin(model);
    if (m_Pursuit.m_Animator)
        AddAniEvent<DummyAniEvent>(*m_Pursuit.m_Animator).m_DummyChar = this;
    // Has to follow ReplaceModel, as it works on the model now under the root. The weapon list
    // needs at least one entry.
    Main::m_SpecialWeaponSettingWindow->ChangeWeaponImg(*m_ModelingRoot, m_pCHT->m_SpecialWeaponList[0]);

    m_LifeTime = kEndlessLife;
    m_Aggro = _Aggro;
    m_DeckArrayIndex = _DeckArrayIndex;
    m_Enable = true;
    ShowMessage(*m_LevelLabel, Msg::LevelTag, m_pCHT->m_CurLevel);
    UpdateStat();
}

// Needs m_pCHT, so SetData must have run. Call it again after levels or relics change, since the
// results are kept in fields.
void DummyChar::UpdateStat()
{
    const CHTTable& row = *m_pCHT;
    // Each stat reads the row for its own sum of levels: 3 levels of its own, 4 above the first
    // and 2 added points give row 9. The table must have that row, as the result is dereferenced
    // unchecked.
    const auto at = [&](Stat stat, int levels) -> const LevelTable& {
        return *Tables().Find_LVT_Table(levels + LevelsAboveFirst(row.m_CurLevel) + row.m_StatAddLv[stat]);
    };
    const auto relics = static_cast<float>(Tables().Find_RLT_Table(kAttackRelic)->m_HaveCnt);
    // Relics add whole percentage points: a table value of 50 with 10 relics gives a share of 0.6.
    m_AttackPercent = (at(Attack, row.m_ATKLv + row.m_RuneATKLv + row.m_SpecialWeaponATKLv).m_CHT_Atk + relics) / 100;
    m_AttackRange = at(AttackRange, row.m_AtkRangeLv + row.m_RuneAtkRangeLv).m_CHT_AtkRange;
    m_CurMoveSpeed = at(MoveSpeed, row.m_MovLv + row.m_RuneMovLv).m_CHT_Mov;
    m_AttackSpeed = at(AttackSpeed, row.m_ASLv + row.m_RuneASLv).m_CHT_AS / 100;
    m_CriPercent = at(Critical, row.m_CriLv + row.m_RuneCriLv).m_CHT_CriPer;

    m_Pursuit.SetFloat("runspeed", m_CurMoveSpeed / 4);
    m_Pursuit.SetFloat("atkspeed", m_AttackSpeed);
}

void DummyChar::Disable()
{
    SetActive(false);
    m_ModelingRoot->DestroyChildren();
    m_Enable = false;
}

void DummyChar::SetAnimation(std::string_view _AniName, float _NormalizedTime)
{
    m_Pursuit.SetAnimation(_AniName, _NormalizedTime);
}

void DummyChar::Update()
{
    if (!m_Enable)
        return;

    // Life also runs down while the stage is not playing; only the fighting waits for that.
    m_LifeTime -= Time::Delta();
    if (m_LifeTime < 0)
    {
        Disable();
        return;
    }
    m_LifeTimeLabel->SetText(m_LifeTime > kLongestLifeShown ? "" : Format("{0:F1}", m_LifeTime));
    if (IsPlaying())
        Fight();
    m_Sorter.Step(GetNode().Position().y);
}

void DummyChar::Fight()
{
    const MyCharManager& base = *Main::m_MyCharManager;
    m_Pursuit.m_LeftAttackInterval -= Time::Delta() * m_AttackSpeed;
    m_Pursuit.SetFloat("runspeed", base.m_MoveSpeed / 8);

    if (!m_Pursuit.HasLivingTarget())
    {
        const EnemyManager& enemies = *Main::m_EnemyManager;
        // The buff changes the centre of the search as well as its range: around the character
        // itself instead of around the base. A target that still lives is kept without a new
        // search.
        m_Pursuit.Pursue(base.m_AllyBuffTime > 0 ? enemies.SearchNearTarget(GetNode(), kHuntRange)
                                                 : enemies.SearchNearTarget(base.GetNode(), kGuardRange));
    }
    if (m_Pursuit.HasLivingTarget())
        m_Pursuit.Step(GetNode(), m_AttackRange, base.m_MoveSpeed);
    else
        Follow();
}

// Two distances keep it from flickering between running and standing. At 200 from the base, a
// standing character stays put because it starts only beyond 250, while a running one goes on
// until it is within 150.
void DummyChar::Follow()
{
    const MyCharManager& base = *Main::m_MyCharManager;
    m_isFollowMoving = Distance(base.Position(), GetNode().Position()) > m_FollowMinDistance;
    m_FollowMinDistance = m_isFollowMoving ? kStopFollowing : kStartFollowing;
    m_Pursuit.m_RunOnce = m_Pursuit.m_IdleOnce = true;
    SetAnimation(m_isFollowMoving ? "run" : "idle");
    if (m_isFollowMoving)
    {
        m_Pursuit.Face(GetNode(), base.Position());
        StepTowards(GetNode(), base.Position(), base.m_MoveSpeed);
    }
    else
        m_Idling.Step(GetNode());
}

void DummyChar::DelayAttack()
{
    MonsterCharManager* target = m_Pursuit.m_CurTarget;
    if (!target)
        return;

    const MyCharManager& base = *Main::m_MyCharManager;
    const bool isCritical = Random::Range(0.f, 100.f) <= m_CriPercent;
    // Set before TakeHit, so that the monster already knows the deck place while it handles the
    // hit.
    target->m_AttackerCharDeckArrayIndex = m_DeckArrayIndex;
    // Unlike a Dummy, it takes the monster's attention even if another character holds it.
    if (m_Aggro)
        target->m_TargetDummyChar = this;
    // With a base attack of 200 and a share of 0.6, a blow deals 120, or 240 when critical. The
    // hit is given the base's position as its origin, not the character's.
    target->TakeHit({.damage = base.m_Stat->GetRealAttackStr() * m_AttackPercent * (isCritical ? 2 : 1),
                     .effect = isCritical ? "hit-outer-2" : "hit-line-2",
                     .sound = "playershot",
                     .isCritical = isCritical},
                    base.Position());
    m_Pursuit.NoteBlow();
}

// Both kinds of fighter share this carrier, so each reference is tested; DummyChar::SetData fills
// in only the first.
void DummyAniEvent::AttackEvent()
{
    if (m_DummyChar)
        m_DummyChar->DelayAttack();
    if (m_PvPDummyChar)
        m_PvPDummyChar->AttackEvent();
}

void DummyAniEvent::AttackEndEvent()
{
    if (m_DummyChar)
        m_DummyChar->AttackEndEvent();
    if (m_PvPDummyChar)
        m_PvPDummyChar->AttackEndEvent();
}
} // namespace cobalt
