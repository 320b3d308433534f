/*
 * Gives each lasting field its values, its single strike and its frame. SetData stores the damage,
 * time or range first and calls Enable after that, so the effect starts with the new values in
 * place. Update passes the field to RunField with the way its life ends, and NormalAttack holds
 * what one strike does. Some fields strike around their own node, others around the hero, and the
 * storms strike the whole field of monsters; the weather overlay that a storm turns on in SetData
 * is turned off in RunStorm.
 */
#include "skills/effects/AreaFields.h"

#include "battle/base/MyCharManager.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyManager.h"
#include "core/Main.h"
#include "engine/tween/Tween.h"

namespace cobalt
{
namespace
{
constexpr std::string_view kBlueHit = "hit-blue-2_1";

EnemyManager& Enemies()
{
    return *Main::m_EnemyManager;
}

Vec2 HeroPlace()
{
    return Main::m_MyCharManager->Position();
}

/// The pulse: every monster within its radius of the hero is struck and driven out to the ring, and one that dies is
/// thrown twice as far.
void Pulse(double damage)
{
    constexpr float kRadius = 300;
    constexpr float kThrow = 600;
    const Vec2 hero = HeroPlace();
    Enemies().ForEachWithin(hero, kRadius, [&](MonsterCharManager& monster) {
        monster.AddDamage(damage, "hit-line-2", "hometurretfire", false);
        // Read after the blow, because it decides between the two moves below: survivors stop at
        // the ring, the dead fly past it.
        const bool survived = monster.m_Stat->m_CurHP > 0;
        const Vec2 place = monster.Position();
        // A survivor 100 away from the hero moves 300 - 100 = 200 outwards and ends at 300. One
        // that dies there is thrown 600 from its own place and ends at 700.
        const float distance = Distance(place, hero);
        const Vec2 direction = Normalized(place - hero);
        if (survived)
            Tween::Move(monster.GetNode(), place + (kRadius - distance) * direction, 0.5f).Eased(Ease::OutQuint);
        else
            Tween::Move(monster.GetNode(), place + kThrow * direction, 1.5f).Eased(Ease::OutQuint);
    });
}

/// The storms: every living monster wherever it is takes the damage, and all but the bosses stop and wait.
template <class Between>
void Storm(double damage, Between&& between)
{
    Enemies().ForEachLiving([&](MonsterCharManager& monster) {
        monster.AddDamage(damage, kBlueHit, "hometurretfire", false);
        // Must stay after the damage: the snow's step throws a monster that has died, so the blow
        // has to be dealt by then.
        between(monster);
        if (!monster.IsBoss())
            monster.m_Activate = false;
    });
}

/// A storm's frame: when it ends it takes the weather overlay with it.
template <class Field>
void RunStorm(Field& field, bool sorts)
{
    // The overlay is left alone on all frames but the one that reports Gone. The field is run with
    // Destroy, so only Main is used from here on.
    if (RunField(field, EndOfLife::Destroy, sorts) == EffectTick::Gone)
        Main::m_StageWindow->ShowSnow(false);
}
} // namespace

void StrikeAround(Vec2 centre, float radius, double damage, std::string_view hitEffect)
{
    Main::m_EnemyManager->HitArea(centre, radius, {.damage = damage, .effect = hitEffect});
}

void ElectricDamage_Field::SetData(double _ATK)
{
    // Only the damage is set; the lifetime stays as the effect already has it.
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void ElectricDamage_Field::NormalAttack()
{
    // The place is read anew at each strike, so a field whose node moves strikes where it is now.
    StrikeAround(GetNode().Position(), kRange, m_Effect.m_CurATK, "e-lightning-hit-1");
}

void ElectricDamage_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void ArrowRain_Field::SetData(double _ATK)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void ArrowRain_Field::NormalAttack()
{
    StrikeAround(GetNode().Position(), kRange, m_Effect.m_CurATK, kBlueHit);
}

void ArrowRain_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void AtkBuff_Field::SetData(double _Value, float _Time)
{
    m_Value = _Value;
    m_Effect.m_LifeTime = _Time;
    m_Effect.Enable();
}

void AtkBuff_Field::NormalAttack()
{
    // The mark goes to those in range at this strike and carries its own time. Nothing here takes
    // it back from a monster that walks out, so it lasts until kMarkSeconds have run down.
    Enemies().ForEachWithin(GetNode().Position(), kRange, [&](MonsterCharManager& monster) {
        monster.DamageFieldBuff(kMarkSeconds, static_cast<float>(m_Value));
    });
}

void AtkBuff_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void AtkSlowBuff_Field::SetData(double _Value, float _Time)
{
    m_Value = _Value;
    m_Effect.m_LifeTime = _Time;
    m_Effect.Enable();
}

void AtkSlowBuff_Field::NormalAttack()
{
    Enemies().ForEachWithin(GetNode().Position(), kRange, [&](MonsterCharManager& monster) {
        // The value is kept as a double and narrowed to float only for this call, as in
        // AtkBuff_Field.
        monster.AtkSlowFieldBuff(kMarkSeconds, static_cast<float>(m_Value));
    });
}

void AtkSlowBuff_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void Blackhole_Field::SetData(double _ATK, float _LifeTime, float _fAttackRange)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_LifeTime = _LifeTime;
    m_fAttackRange = _fAttackRange;
    // Fits the drawing to the reach: drawn at a radius of 200 and given a range of 500, it is
    // scaled by 2.5. Without a drawn radius above zero the scale is left alone, which also avoids
    // dividing by zero.
    if (m_Effect.m_HitEffect && m_DrawnRadius > 0)
        m_Effect.m_HitEffect->SetScale(_fAttackRange / m_DrawnRadius);
    m_Effect.Enable();
}

void Blackhole_Field::NormalAttack()
{
    const Vec2 centre = GetNode().Position();
    Enemies().ForEachWithin(centre, m_fAttackRange, [&](MonsterCharManager& monster) {
        // Bosses only take the damage and stay where they are. Ranks below Boss are swallowed
        // whatever HP they have left, and the damage plays no part.
        if (monster.m_isBoss >= MonsterRank::Boss)
        {
            monster.AddDamage(m_Effect.m_CurATK, kBlueHit, "hometurretfire", false);
            return;
        }
        // The kill counts and pays now; the tweens only show it being swallowed.
        Tween::Move(monster.GetNode(), centre, kSwallowSeconds).Eased(Ease::InQuint);
        // Takes the same time and easing as the move, so the monster shrinks to nothing just as it
        // arrives at the centre.
        Tween::Scale(monster.GetNode(), Vec2(0), kSwallowSeconds).Eased(Ease::InQuint);
        monster.Die();
    });
}

void Blackhole_Field::Update()
{
    RunField(*this, EndOfLife::Hide, false);
}

void Explotion_Field::SetData(double _ATK)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
}

void Explotion_Field::NormalAttack()
{
    // Centred on the hero, not on this field's node.
    Pulse(m_Effect.m_CurATK);
}

void Explotion_Field::Update()
{
    // The same strike as Pulsal_Field, but run with Never where that one hides; SetData therefore
    // takes no time.
    RunField(*this, EndOfLife::Never);
}

void HPRecov_Field::SetData(double _ATK, float _Time)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_LifeTime = _Time;
    m_Effect.Enable();
}

void HPRecov_Field::NormalAttack()
{
    // In this field m_CurATK holds the HP given back at each strike, not damage.
    Main::m_MyCharManager->AddHP(m_Effect.m_CurATK);
}

void HPRecov_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void Ice_Field::SetData(double _ATK, float _Range)
{
    m_Effect.m_CurATK = _ATK;
    m_Range = _Range;
    // The range itself is the scale, with no drawn radius to divide by as in Blackhole_Field: a
    // range of 250 gives a scale of 250.
    if (m_AuraRoot)
        m_AuraRoot->SetScale(_Range);
    m_Effect.Enable();
}

void Ice_Field::NormalAttack()
{
    Enemies().ForEachWithin(GetNode().Position(), m_Range, [&](MonsterCharManager& monster) {
        monster.AddDamage(m_Effect.m_CurATK, kBlueHit, "hometurretfire", false);
        monster.Frozen(kFrozenSeconds);
    });
}

void Ice_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void Pulsal_Field::SetData(double _ATK, float _Time)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_LifeTime = _Time;
    m_Effect.Enable();
}

void Pulsal_Field::NormalAttack()
{
    Pulse(m_Effect.m_CurATK);
}

void Pulsal_Field::Update()
{
    RunField(*this, EndOfLife::Hide);
}

void Rain_Field::SetData(double _ATK)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
    Main::m_StageWindow->ShowSnow(true);
}

void Rain_Field::NormalAttack()
{
    // Rain adds nothing between the damage and the stop, hence the empty step.
    Storm(m_Effect.m_CurATK, [](MonsterCharManager&) {});
}

void Rain_Field::Update()
{
    RunStorm(*this, true);
}

void Snow_Field::SetData(double _ATK)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
    Main::m_StageWindow->ShowSnow(true);
}

void Snow_Field::NormalAttack()
{
    // From just beside the monster, so that one which dies is thrown towards -x.
    Storm(m_Effect.m_CurATK, [](MonsterCharManager& monster) { monster.HitBack(monster.Position() + Vec2(1, 0), 0); });
}

void Snow_Field::Update()
{
    RunStorm(*this, false);
}

void Sword_Field::SetData(double _ATK, float _LifeTime, float _fAttackSpeed, float _AttackRange)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.m_LifeTime = _LifeTime;
    m_fAttackSpeed = _fAttackSpeed;
    m_AttackRange = _AttackRange;
    // Set back to kInterval at each cast. The attack speed is not worked into it but goes to
    // RunField separately, every frame.
    m_Effect.m_CurAttackInterval = kInterval;
    m_Effect.Enable();
}

void Sword_Field::NormalAttack()
{
    // The hero's place is asked for at each strike, so the swords' reach goes along with the hero
    // wherever the node stands.
    StrikeAround(HeroPlace(), m_AttackRange, m_Effect.m_CurATK, "hit-blue-2_2");
}

void Sword_Field::Update()
{
    RunField(*this, EndOfLife::Hide, true, m_fAttackSpeed);
}
} // namespace cobalt
