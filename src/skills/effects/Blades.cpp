#include "skills/effects/Blades.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Figures.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "engine/scene/Time.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
constexpr float kHuntRange = EnemyManager::kWholeField;
/// Those that hunt sort a little behind what they stand on.
constexpr float kHunterLift = 10;
/// How far a straight blade throws what it strikes.
constexpr float kThrow = 400;

/// A straight blade's frame: it flies, ages, and at its interval strikes each monster within reach that it has not
/// struck yet, throwing it back, bosses too.
template <class Blade>
void FlyStraight(Blade& blade, float speed, float reach, bool onlyOnce)
{
    BattleEffect& effect = blade.m_Effect;
    if (!effect.m_Enable)
        return;
    Node& node = blade.GetNode();
    if (IsPlaying())
        node.SetPosition(node.Position() + blade.m_vDir * speed * Time::Delta());

    const EffectTick tick = effect.HeronUpate(node, EndOfLife::Destroy);
    if (tick == EffectTick::Gone)
        return;
    if (tick == EffectTick::Act)
    {
        const Vec2 place = node.Position();
        const int struck =
            StrikeEachOnce(blade.m_AttackedMonsterList, place, reach, onlyOnce, [&](MonsterCharManager& monster) {
                monster.AddDamage(effect.m_CurATK, "hit-blue-2_1", "hometurretfire", false);
                monster.HitBack_ForBoss(place, kThrow);
            });
        // A blade that strikes once is gone on its next frame.
        if (onlyOnce && struck > 0)
            effect.m_LifeTime = 0;
    }
    effect.SortStep(node);
}

void Look(Ref<Node>& root, Vec2 direction)
{
    if (root)
        root->SetRotation(RotationFacing(direction));
}

/// What a hunter's frame came to.
enum class Hunt
{
    /// The fight is not on, or it is still closing in, or its interval has not run out.
    Wait,
    /// No living monster is left for it.
    NoTarget,
    /// Its target is within reach and its interval has run out.
    Strike
};

/// A hunter's frame, for the whirlwind and the arrow. It ages in every stage state, and at the end of its life it is
/// put away, though the frame goes on. While the fight is on its interval runs down; it keeps a living target or takes
/// the one that `search` finds, and closes in on it by `perFrame` at the game's pace until it is within `reach`.
template <class Search>
Hunt HuntStep(BattleEffect& effect, Node& node, Ref<MonsterCharManager>& target, Search&& search, float perFrame,
              float reach)
{
    effect.m_LifeTime -= Time::Delta();
    if (effect.m_LifeTime < 0)
    {
        effect.m_Enable = false;
        node.SetActive(false);
    }
    if (!IsPlaying())
        return Hunt::Wait;

    effect.m_LeftAttackInterval -= Time::Delta();
    if (!target || target->isDie())
        target = search();
    if (!target)
        return Hunt::NoTarget;
    const Vec2 goal = target->Position();
    if (Distance(goal, node.Position()) > reach)
    {
        StepTowards(node, goal, perFrame);
        return Hunt::Wait;
    }
    if (effect.m_LeftAttackInterval >= 0)
        return Hunt::Wait;
    effect.m_LeftAttackInterval = effect.m_CurAttackInterval;
    return Hunt::Strike;
}
} // namespace

void BigDirectSword_Field::SetData(double _ATK, Vec2 _vDir, float _fAttackRange)
{
    m_vDir = _vDir;
    m_fAttackRange = _fAttackRange;
    GetNode().SetScale(_fAttackRange / kDrawnRange);
    m_AttackedMonsterList.clear();
    Look(m_RotRoot, _vDir);
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void BigDirectSword_Field::Update()
{
    FlyStraight(*this, kSpeed, m_fAttackRange, false);
}

void MiniDirectSword_Field::SetData(double _ATK, Vec2 _vDir, bool _OneAttack)
{
    m_vDir = _vDir;
    m_AttackedMonsterList.clear();
    Look(m_RotRoot, _vDir);
    m_OneAttack = _OneAttack;
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void MiniDirectSword_Field::Update()
{
    FlyStraight(*this, kSpeed, kReach, m_OneAttack);
}

void FlowSword_Field::SetData(double _ATK, float _Time)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_LifeTime = _Time;
    m_Effect.Enable();
}

void FlowSword_Field::Update()
{
    if (!m_Effect.m_Enable)
        return;
    Node& node = GetNode();
    if (IsPlaying())
    {
        m_vSavePos = node.Position();
        node.SetPosition(m_vSavePos + m_vAddPos * Time::Delta());

        // A wall that it is beyond turns it back inside. When it crossed that wall in this frame the move is undone
        // as well; when it was beyond it already, as when the hero has leapt away, it is left to fly back in, so that
        // it follows the hero wherever the hero goes.
        const Vec2 hero = Main::m_MyCharManager->Position();
        const auto bounce = [&](bool beyond, bool wasBeyond, float& velocity, float inwards) {
            if (!beyond)
                return;
            velocity = inwards;
            if (!wasBeyond)
                node.SetPosition(m_vSavePos);
        };
        const Vec2 low = hero - kHalfSize;
        const Vec2 high = hero + kHalfSize;
        bounce(node.Position().x < low.x, m_vSavePos.x < low.x, m_vAddPos.x, kSpeed);
        bounce(node.Position().x > high.x, m_vSavePos.x > high.x, m_vAddPos.x, -kSpeed);
        bounce(node.Position().y < low.y, m_vSavePos.y < low.y, m_vAddPos.y, kSpeed);
        bounce(node.Position().y > high.y, m_vSavePos.y > high.y, m_vAddPos.y, -kSpeed);
    }

    if (m_Effect.HeronUpate(node, EndOfLife::Hide) == EffectTick::Act)
    {
        const Vec2 place = node.Position();
        Main::m_EnemyManager->ForEachWithin(place, kReach, [&](MonsterCharManager& monster) {
            monster.AddDamage(m_Effect.m_CurATK, "hit-blue-2_1", "hometurretfire", false);
            monster.HitBack(place, 0);
        });
    }
    m_Effect.SortStep(node);
}

void ShockWave_Field::SetData(double _ATK, float _MaxRange)
{
    m_MaxRange = _MaxRange;
    m_CurRange = 0;
    m_CurATK = _ATK;
    m_Enable = true;
    m_AttackedMonsterList.clear();
}

void ShockWave_Field::Update()
{
    if (!m_Enable)
        return;
    m_CurRange += m_ExploSpeed * Time::Delta();
    if (m_CurRange > m_MaxRange)
    {
        m_CurRange = m_MaxRange;
        m_Enable = false;
        GetNode().Destroy();
        return;
    }
    if (m_AuraRoot)
        m_AuraRoot->SetScale(m_CurRange);

    const Vec2 centre = GetNode().Position();
    // Outside the fight the blow does nothing, yet the monster counts as struck: the ring passes it by.
    StrikeEachOnce(m_AttackedMonsterList, centre, m_CurRange, false, [&](MonsterCharManager& monster) {
        monster.AddDamage(m_CurATK, "e-lightning-hit-1", "hometurretfire", false);
        monster.HitBack(centre, 0);
    });
}

void Tornado::SetData(double _ATK, float _LifeTime, float _MoveSpeed)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_LifeTime = _LifeTime;
    m_CurMoveSpeed = _MoveSpeed;
    const Vec2 offset = RandomSpread(kRootSpread);
    if (m_Root)
    {
        m_Root->SetPosition(offset);
        m_Root->SetDepth(1);
    }
    m_Effect.m_Enable = true;
}

void Tornado::Update()
{
    if (!m_Effect.m_Enable)
        return;
    Node& node = GetNode();
    const auto nearest = [&] { return Main::m_EnemyManager->SearchNearTarget(node, kHuntRange); };
    if (HuntStep(m_Effect, node, m_CurTarget, nearest, m_CurMoveSpeed, kReach) == Hunt::Strike)
    {
        MonsterCharManager& target = *m_CurTarget;
        const Vec2 place = node.Position();
        target.AddDamage(m_Effect.m_CurATK, "hit-blue-2_2", "ArrowFire", false);
        if (target.m_Stat->isAlive())
            target.HitIn(place, kPull);
        else
            target.HitBack(place, 0);
    }
    m_Effect.SortStep(node, kHunterLift);
}

void OneAttackArrow::SetData(double _ATK, float _LifeTime)
{
    m_CurMoveSpeed = kSpeed;
    m_Effect.m_LifeTime = _LifeTime;
    m_AttackedMonsterList.clear();
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_Enable = true;
}

void OneAttackArrow::Update()
{
    if (!m_Effect.m_Enable)
        return;
    Node& node = GetNode();
    const auto unstruck = [&] { return Main::m_EnemyManager->SearchNearTargetListPass(node, m_AttackedMonsterList); };
    switch (HuntStep(m_Effect, node, m_CurTarget, unstruck, m_CurMoveSpeed, kReach))
    {
    case Hunt::NoTarget:
        m_Effect.m_Enable = false;
        node.SetActive(false);
        return;
    case Hunt::Strike:
    {
        MonsterCharManager& target = *m_CurTarget;
        target.AddDamage(m_Effect.m_CurATK, "hit-blue-2_2", "hometurretfire", false);
        target.HitBack(node.Position(), 0);
        m_AttackedMonsterList.push_back(target.m_Index);
        // Every living monster struck: a new round, at the pace of 1 s.
        if (std::ssize(m_AttackedMonsterList) >= Main::m_EnemyManager->m_CurMonCnt)
        {
            m_AttackedMonsterList.clear();
            m_Effect.m_CurAttackInterval = 1;
        }
        m_CurTarget = nullptr;
        break;
    }
    case Hunt::Wait:
        break;
    }
    m_Effect.SortStep(node, kHunterLift);
}
} // namespace cobalt
