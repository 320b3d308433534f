/*
 * Implements skills that act on the monsters around the hero: a blast, a pull, a nova in slow
 * motion, a cull and a light touch on all in range. UseSkill begins the cast and starts its task,
 * while SkillAttack1 deals the blow. The blow reads the hero's position anew, so it strikes around
 * where the hero stands then. Strength comes from the tables by level at the top.
 */
#include "skills/area/AreaSkills.h"

#include "battle/base/MyCharManager.h"
#include "battle/field/StagePotions.h"
#include "battle/loot/DropMpManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
constexpr ByLevel kBlastRadius{.levels = {300, 500, 700, 700, 700}, .otherwise = 0};
constexpr ByLevel kBlastFactor{.levels = {3, 4, 5, 6, 7}};
constexpr float kBlastPush = 200;
constexpr float kRangeMarkSeconds = 1.5f;

constexpr float kPullWideRange = 500;
constexpr ByLevel kPullFactor{.levels = {1, 2, 3, 4, 10}};
constexpr float kPullSeconds = 1;
/// The MP lying this many times the pull's radius away comes in too.
constexpr float kPullMPReach = 1.5f;

constexpr float kSlowMotion = 0.1f;
constexpr float kNovaRadius = 900;
/// What it kills is flung this much farther than where it stood.
constexpr float kNovaFling = 600;
constexpr float kNovaPushSeconds = 0.5f;
constexpr float kNovaFlingSeconds = 1.5f;
constexpr ByLevel kNovaFactor{.levels = {0.5f, 1, 1.5f, 2, 2.5f}};

constexpr ByLevel kCullShare{.levels = {0.3f, 0.35f, 0.4f, 0.45f, 0.5f}};
/// At any other level exactly one falls.
constexpr int kCullOtherwise = 1;
constexpr float kCullShrinkSeconds = 1;

constexpr float kTouchRange = 9999;
} // namespace

void Skill3::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    Main::m_MyCharManager->ShowAttackRangeMark(kBlastRadius.At(m_Cast.Level()), kRangeMarkSeconds);
    StartTask(MainSkill());
}

void Skill3::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("skill3");
    const int level = m_Cast.Level();
    const float radius = kBlastRadius.At(level);
    const double damage = SkillCast::Damage(kBlastFactor.At(level));
    const Vec2 hero = Main::m_MyCharManager->Position();
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        // With the fallback radius of 0 this holds at every distance, so no monster is hit, not
        // even one on the hero's spot.
        if (Distance(monster.Position(), hero) >= radius)
            return;
        monster.AddDamage(damage, "hit-line-2", "hometurretfire", false);
        monster.HitBack_ForBoss(hero, kBlastPush);
    });
}

void Skill14::UseSkill()
{
    m_Cast.Begin();
    // Any other level leaves m_fRange as it is. SkillAttack1 uses the same value, so the mark
    // shows the range that the pull will have.
    if (IsRegularLevel(m_Cast.Level()))
        m_fRange = kPullWideRange;
    Main::m_MyCharManager->ShowAttackRangeMark(m_fRange, kRangeMarkSeconds);
    Main::m_SFXManager->PlaySound("SFX_Aura_01");
    StartTask(MainSkill());
}

void Skill14::SkillAttack1()
{
    const double damage = SkillCast::Damage(kPullFactor.At(m_Cast.Level()));
    Main::m_SFXManager->PlaySound("skill14");
    const Vec2 hero = Main::m_MyCharManager->Position();
    Main::m_EnemyManager->ForEachWithin(hero, m_fRange, [&](MonsterCharManager& monster) {
        monster.AddDamage(damage, "hit-line-2", "hometurretfire", false);
        // Each monster gets a random offset of its own, so that they do not all end on one point.
        Tween::Move(monster.GetNode(), hero + RandomSpread(30), kPullSeconds).Eased(Ease::InQuint);
    });
    for (const Ref<StageMpPotionMini>& mp : Main::m_DropMpManager->m_DropMPList)
    {
        // The list may hold empty references. At a range of 500, MP comes in from up to 750.
        if (mp && Distance(mp->GetNode().Position(), hero) <= m_fRange * kPullMPReach)
            Tween::Move(mp->GetNode(), hero + RandomSpread(10), kPullSeconds).Eased(Ease::InQuint);
    }
}

void Skill19::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill19::StartSkillEffect()
{
    // One hold for every cast that gathers, so that the first to strike does not cut the second's short.
    if (m_GatheringCasts++ == 0)
        m_fSaveTimeScale.Hold(kSlowMotion);
    m_Cast.StartSkillEffect();
}

void Skill19::SkillAttack1()
{
    // With two casts gathering, the first strike only lowers the count to 1, and the second ends
    // the slow motion. The check for more than 0 keeps a strike that never gathered from making
    // the count negative.
    if (m_GatheringCasts > 0 && --m_GatheringCasts == 0)
        m_fSaveTimeScale.Release();
    Main::m_SFXManager->PlaySound("supernova");
    const double damage = SkillCast::Damage(kNovaFactor.At(m_Cast.Level()));
    const Vec2 hero = Main::m_MyCharManager->Position();
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        const Vec2 place = monster.Position();
        if (Distance(place, hero) >= kNovaRadius)
            return;
        monster.AddDamage(damage, "hit-line-2", "hometurretfire", false);
        const Vec2 outwards = Normalized(place - hero);
        // Asked after the damage, so that it tells who survived this blow. From 500 away, a
        // survivor is pushed to the ring at 900, while a killed monster flies on to 1100.
        if (monster.m_Stat->isAlive())
            Tween::Move(monster.GetNode(), hero + outwards * kNovaRadius, kNovaPushSeconds).Eased(Ease::OutQuint);
        else
            Tween::Move(monster.GetNode(), place + outwards * kNovaFling, kNovaFlingSeconds).Eased(Ease::OutQuint);
    });
}

void Skill36::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01", "SFX_Charge_01"});
    StartTask(MainSkill());
}

void Skill36::SkillAttack1()
{
    // Outside the fight the blow would do nothing, and leave those it chose at 1 HP.
    if (!IsPlaying())
        return;
    // The victims are counted before the first one falls, so the share is taken of the full
    // number. Bosses are neither counted nor struck.
    int victims = 0;
    Main::m_EnemyManager->ForEachLiving([&](const MonsterCharManager& monster) { victims += !monster.IsBoss(); });
    const int level = m_Cast.Level();
    // The cast rounds down: at a share of 0.3, seven monsters give 2.1 and two fall, while three
    // give 0.9 and none falls.
    int left =
        IsRegularLevel(level) ? static_cast<int>(static_cast<float>(victims) * kCullShare.At(level)) : kCullOtherwise;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        if (left <= 0 || monster.IsBoss())
            return;
        // With 1 HP left, a blow of 1 is enough to kill, and the death still goes through
        // AddDamage as with any other hit.
        monster.m_Stat->m_CurHP = 1;
        monster.AddDamage(1, "hit-line-2", "hometurretfire", false);
        Tween::Scale(monster.GetNode(), Vec2(0), kCullShrinkSeconds).Eased(Ease::InQuint);
        --left;
    });
}

// Deals 1 damage whatever the level, with a hit back of strength 0.
void Skill82::SkillAttack1()
{
    const Vec2 hero = Main::m_MyCharManager->Position();
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        if (Distance(monster.Position(), hero) >= kTouchRange)
            return;
        monster.AddDamage(1, "hit-line-2", "hometurretfire", false);
        monster.HitBack(hero, 0);
    });
}
} // namespace cobalt
