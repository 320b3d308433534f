/*
 * Strikes monsters directly, often after moving the base to them. A press finds its target or line
 * and schedules the steps; each later step reads the line or the base's m_CurTarget again, so it
 * must cope with a target that has gone or changed in between. Damage comes from the base's attack
 * times a factor chosen by level. The end step gives the base back, and some skills also restore
 * stats or search for a new target there.
 */
#include "skills/strikes/StrikeSkills.h"

#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/tables/BattleTables.h"
#include "skills/effects/Blades.h"
#include "skills/effects/DamageOverTime.h"
#include "skills/effects/FireDamageField.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

#include <algorithm>

namespace cobalt
{
namespace
{
// A table that names no `otherwise` keeps its default of 1, so a level outside 1 to 5 still
// strikes, with the plain attack.
constexpr ByLevel kRapidShotFactor{.levels = {0.2f, 0.4f, 0.6f, 0.8f, 1}};
constexpr float kRapidShotRange = 900;
constexpr float kRapidShotSixtieths = 5;

constexpr float kLineHalfWidth = 200;
constexpr float kFireLineHalfWidth = 100;
constexpr ByLevel kLineDashFactor{.levels = {3, 3.5f, 4, 4.5f, 6}};
constexpr ByLevel kFireDashFactor{.levels = {1, 2, 3, 4, 10}};
constexpr float kDashSeconds = 0.5f;
// How long the skill shows as running; the dash itself takes kDashSeconds.
constexpr float kFireDashSeconds = 5;
constexpr float kFireBlowGap = 0.07f;

constexpr ByLevel kChargeFactor{.levels = {10, 15, 20, 25, 30}};
// Longer than the time to the strike, but the ease-out covers most of the way early: at 35
// sixtieths, about 0.58 of 1.5 seconds, the base has gone some 93 percent of the distance.
constexpr float kLeapSeconds = 1.5f;
constexpr float kChargeBlowSeconds = 0.05f;

constexpr ByLevel kBurnFactor{.levels = {2, 3, 4, 5, 8}};
constexpr float kBurnSeconds = 5;
constexpr float kFirstBurnSixtieths = 30;
constexpr float kBurnGapSixtieths = 20;
/// The end of a cast that burns nothing, at a level outside 1 to 5: where a cast of no shots would end.
constexpr float kNoBurnEndSixtieths = 90;

constexpr OnlyAtLevels kLeapFactor{.levels = {5, 10, 15, 20, 25}};
// The wave's damage is the same at every level that sets it; its radius grows up to level 3.
constexpr float kShockWaveFactor = 5;
constexpr OnlyAtLevels kShockWaveRadius{.levels = {300, 500, 700, 700, 700}};

constexpr OnlyAtLevels kBossLeapFactor{.levels = {2, 4, 6, 8, 10}};
// These are multiplied again by the row's m_SkillATKMultiple: at level 2 a multiple of 1.5 gives
// 80 * 1.5 = 120 times the attack.
constexpr OnlyAtLevels kBossLeapMultiples{.levels = {40, 80, 120, 160, 200}};

MyCharManager& Hero()
{
    return *Main::m_MyCharManager;
}

void PlaySound(const char* name)
{
    Main::m_SFXManager->PlaySound(name);
}

/// Carries the base to that point; it stays where the move ends.
void MoveHero(Vec2 to, float seconds)
{
    Tween::Move(Hero().GetNode(), to, seconds).Eased(Ease::OutExpo);
}

/// A leap needs a living target; with none the base stays where it is.
void LeapAt(const MonsterCharManager* target)
{
    if (target && !target->isDie())
        MoveHero(target->Position(), kLeapSeconds);
}

void HideBloodMarks(const Ref<Node>& blood, const Ref<Node>& mark)
{
    if (blood)
        blood->SetActive(false);
    if (mark)
        mark->SetActive(false);
}

/// A blow of the line dashes: "hit-line-2", and a monster that it kills is thrown from `source`.
void LineBlow(MonsterCharManager& monster, double damage, Vec2 source)
{
    monster.TakeHit({.damage = damage, .effect = "hit-line-2", .sound = "hometurretfire"}, source);
}
} // namespace

// Compares each living monster with every other, so the work grows with the square of their
// number. The result is a snapshot: monsters that move later stay in the line.
void MonsterLine::SearchLineTarget(float halfWidth)
{
    m_Targets.clear();
    const Vec2 hero = Hero().Position();
    std::vector<MonsterCharManager*> living;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });

    std::vector<MonsterCharManager*> line;
    for (MonsterCharManager* first : living)
    {
        const Vec2 direction = first->Position() - hero;
        const Vec2 along = Normalized(direction);
        line.assign(1, first);
        for (MonsterCharManager* other : living)
        {
            const Vec2 offset = other->Position() - hero;
            // A product of zero or less means that the monster stands behind the base or squarely
            // beside it, seen along this line.
            if (other == first || glm::dot(offset, direction) <= 0)
                continue;
            // Taking away the part along the line leaves the sideways distance. With the base at
            // (0, 0), the first monster at (300, 0) and another at (500, 150), that is 150: inside
            // a half width of 200, outside one of 100.
            if (Length(offset - glm::dot(offset, along) * along) < halfWidth)
                line.push_back(other);
        }
        if (line.size() > m_Targets.size())
            m_Targets.assign(line.begin(), line.end());
    }
    // FarEnd takes the last entry as the farthest, so the line must be sorted before anyone asks
    // for it.
    SortDistance();
}

void MonsterLine::SortDistance()
{
    const Vec2 hero = Hero().Position();
    // The distance is stored on each monster as the sort key, so it is worked out once and cannot
    // change while sorting.
    for (const Ref<MonsterCharManager>& monster : m_Targets)
        monster->m_TempForSkillCharDistance = Distance(monster->Position(), hero);
    std::ranges::sort(m_Targets, std::less{},
                      [](const Ref<MonsterCharManager>& monster) { return monster->m_TempForSkillCharDistance; });
}

Vec2 MonsterLine::FarEnd() const
{
    // The last monster may have gone since the search, so its reference is tested as well as the
    // list.
    return m_Targets.empty() || !m_Targets.back() ? Vec2(0) : m_Targets.back()->Position();
}

void Skill0::UseSkill()
{
    MyStat& stat = *Hero().m_Stat;
    // Only the first of overlapping casts sees the base's own values; the last to end gives them back.
    if (m_RunningCasts++ == 0)
    {
        fSaveAttackRange = stat.m_AttackRange;
        fSaveAttackMoveSpeed = stat.m_CurMoveSpeed;
    }
    stat.m_AttackRange = kRapidShotRange;
    stat.m_CurMoveSpeed = 0;
    Hero().SetAnimation("attack2");
    m_Cast.Begin(Hold::AttackOnly);
    StartTask(MainSkill());
    // Begin with AttackOnly leaves the place hold alone, so it is set here; the first shot
    // releases it, while the move speed of 0 lasts until the end step.
    Hero().m_SkillCastingNoMove = true;
    // The shots fall at 5, 10 and so on up to 100 sixtieths, all before the end step at 105.
    for (int shot = 1; shot <= kShots; ++shot)
        Tween::DelayedCall(GetNode(), kRapidShotSixtieths * static_cast<float>(shot) / 60, [this] { SkillAttack1(); });
}

void Skill0::SkillAttack1()
{
    Hero().m_SkillCastingNoMove = false;
    m_Cast.HideCastingEffect();
    // The target is read anew for every shot, so the shots follow a change of target, and a shot
    // without one does nothing.
    if (MonsterCharManager* target = Hero().m_CurTarget)
    {
        target->TakeHit({.damage = SkillCast::Damage(kRapidShotFactor.At(m_Cast.Level())),
                         .effect = "hit-blue-1",
                         .sound = "playershot"},
                        Hero().Position());
    }
}

void Skill0::SkillAttackEnd()
{
    m_Cast.SkillAttackEnd();
    // The test against zero keeps the count from going negative if the end step runs without a
    // press.
    if (m_RunningCasts > 0 && --m_RunningCasts == 0)
    {
        MyStat& stat = *Hero().m_Stat;
        stat.m_AttackRange = fSaveAttackRange;
        stat.m_CurMoveSpeed = fSaveAttackMoveSpeed;
    }
}

void Skill1::SetData(SkillTable* row)
{
    HideBloodMarks(m_MonsterBloodEffectObj, m_AbnormalBloodMarkObj);
    m_Cast.m_pSKT = row;
}

void Skill1::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    StartTask(MainSkill());
    // The line is fixed at the press; the dash and the blows, 40 and 42 sixtieths later, both use
    // this one.
    m_Line.SearchLineTarget(kLineHalfWidth);
}

void Skill1::AttackMove()
{
    MoveHero(m_Line.FarEnd(), kDashSeconds);
}

void Skill1::SkillAttack1()
{
    m_Cast.HideCastingEffect();
    m_Cast.RestartSkillEffect();
    StartTask(MultiAttack());
    PlaySound("skill1");
}

Task Skill1::MultiAttack()
{
    // Worked out once, so every monster in the line takes the same damage.
    const double damage = SkillCast::Damage(kLineDashFactor.At(m_Cast.Level()));
    // Read two sixtieths after the dash starts, so kills are thrown from where the base is by
    // then, not from where it was pressed.
    const Vec2 source = Hero().Position();
    for (const Ref<MonsterCharManager>& monster : m_Line.m_Targets)
    {
        // A monster may have gone between the press and the blow.
        if (monster)
            LineBlow(*monster, damage, source);
    }
    co_await NextFrame();
}

void Skill1::SkillAttackEnd()
{
    m_Cast.SkillAttackEnd();
    // The dash has moved the base, so the nearest monster may now be another one.
    Hero().NewSearchNearTarget();
}

void Skill2::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    StartTask(MainSkill());
    LeapAt(Hero().m_CurTarget);
}

void Skill2::SkillAttack1()
{
    m_Cast.RestartSkillEffect();
    StartTask(Blow());
}

Task Skill2::Blow()
{
    const double damage = SkillCast::Damage(kChargeFactor.At(m_Cast.Level()));
    PlaySound("NukeMissle_AcidExplosion");
    // This is the base's target at the blow, which need not be the one it leapt at.
    if (MonsterCharManager* target = Hero().m_CurTarget)
        LineBlow(*target, damage, GetNode().Position());
    co_await WaitSeconds(kChargeBlowSeconds);
}

void Skill4::UseSkill()
{
    // The list spans one cast, so a new press may burn the same monsters again.
    m_AttackedMonsterList.clear();
    m_Cast.Begin(Hold::AttackOnly, {"SFX_Aura_01"});
    StartTask(MainSkill());
}

Task Skill4::MainSkill()
{
    Hero().m_SkillCastingNoMove = true;
    m_Cast.ShowAsRunning(kBurnSeconds);
    // Outside the levels 1 to 5 nothing burns, but the cast still ends and hands the base back.
    float end = kNoBurnEndSixtieths;
    if (const int level = m_Cast.Level(); IsRegularLevel(level))
    {
        // Level 2 gives 5 shots, at 30, 50, 70, 90 and 110 sixtieths, and the end one gap after
        // the last, at 130.
        const int shots = level + 3;
        for (int shot = 0; shot < shots; ++shot)
        {
            const float at = kFirstBurnSixtieths + kBurnGapSixtieths * static_cast<float>(shot);
            Tween::DelayedCall(GetNode(), at / 60, [this] { SkillAttack1(); });
        }
        end = kFirstBurnSixtieths + kBurnGapSixtieths * static_cast<float>(shots);
    }
    // The number of burns varies with the level, so they are scheduled above and the timeline
    // holds just the end step.
    return m_Cast.Timeline(*this, {{end, &Skill4::SkillAttackEnd}});
}

void Skill4::SkillAttack1()
{
    MyCharManager& hero = Hero();
    // The first burn lets the base move again; its attack stays held until the end step.
    hero.m_SkillCastingNoMove = false;
    m_Cast.HideCastingEffect();
    PlaySound("serfire");
    hero.SetAttackAni();
    MonsterCharManager* target =
        Main::m_EnemyManager->SearchNearTargetListPass(hero.GetNode(), m_AttackedMonsterList, true);
    // With no monster left to burn, the shot has still played its sound and animation.
    if (!target)
        return;
    hero.m_CurTarget = target;
    m_AttackedMonsterList.push_back(target->m_Index);
    const double damage = SkillCast::Damage(kBurnFactor.At(m_Cast.Level()));
    // The fire is laid on the monster's own effect root, not on the stage's.
    m_FireDamagePrefab.Instantiate(*target->m_AbnormalRoot).SetData(target, damage);
}

void Skill5::SetData(SkillTable* row)
{
    HideBloodMarks(m_MonsterBloodEffectObj, m_AbnormalBloodMarkObj);
    m_Cast.m_pSKT = row;
}

void Skill5::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    StartTask(MainSkill());
    m_Line.SearchLineTarget(kFireLineHalfWidth);
}

void Skill5::AttackMove()
{
    const Vec2 hero = Hero().Position();
    const Vec2 end = m_Line.FarEnd();
    const float distance = Distance(hero, end);
    const Vec2 along = Normalized(end - hero);

    Vec2 destination = end;
    // The division rounds down, so a dash of 500 leaves 7 fires, the first at the start and the
    // last at 420, and one shorter than 70 leaves none.
    int fires = static_cast<int>(distance / kFireSpacing);
    if (distance > kMaxDash)
    {
        // A line that ends 1400 away is cut to 1000 in the same direction, with 14 fires, the last
        // at 910. Monsters beyond the cut are still struck, since the blows go by the line and not
        // by the distance.
        destination = hero + kMaxDash * along;
        fires = static_cast<int>(kMaxDash / kFireSpacing);
    }

    const double damage = SkillCast::Damage(kFireDashFactor.At(m_Cast.Level()));
    for (int i = 0; i < fires; ++i)
    {
        // Measured from the position read before the move starts, so the trail begins where the
        // dash does.
        const Vec2 place = hero + kFireSpacing * static_cast<float>(i) * along;
        LayAt(m_FireDamageFieldPrefab, place).SetData(damage, place);
    }
    MoveHero(destination, kDashSeconds);
}

void Skill5::SkillAttack1()
{
    m_Cast.HideCastingEffect();
    m_Cast.RestartSkillEffect();
    StartTask(MultiAttack());
    PlaySound("serfire");
}

Task Skill5::MultiAttack()
{
    // Read before the first wait, so a change in the base's attack while the blows fall does not
    // alter them.
    const double damage = SkillCast::Damage(kFireDashFactor.At(m_Cast.Level()));
    m_Cast.ShowAsRunning(kFireDashSeconds);
    // The line is kept by value: a second cast may search a new one while these blows still fall.
    const std::vector<Ref<MonsterCharManager>> line = m_Line.m_Targets;
    for (const Ref<MonsterCharManager>& monster : line)
    {
        if (monster)
            LineBlow(*monster, damage, GetNode().Position());
        // The gap passes even for a monster that has gone. With ten in the line the last blow
        // falls 9 * 0.07 = 0.63 seconds after the first, later than the end step, which comes 27
        // sixtieths or 0.45 seconds after the strike.
        co_await WaitSeconds(kFireBlowGap);
    }
    co_await NextFrame();
}

void Skill5::SkillAttackEnd()
{
    m_Cast.SkillAttackEnd();
    Hero().NewSearchNearTarget();
}

void Skill6::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
    MonsterCharManager* target = Main::m_EnemyManager->SearchRandomTarget();
    // Stored on the base because the strike finds its target there; when no monster is found this
    // clears the old one.
    Hero().m_CurTarget = target;
    LeapAt(target);
}

void Skill6::SkillAttack1()
{
    m_Cast.RestartSkillEffect();
    PlaySound("SFX_FireMagic_02");
    MonsterCharManager* target = Hero().m_CurTarget;
    // With no monster to land on there is nowhere for the wave to start.
    if (!target)
        return;
    const int level = m_Cast.Level();
    if (const auto factor = kLeapFactor.At(level))
        target->AddDamage(SkillCast::Damage(*factor), "hit-line-2", "hometurretfire", false);

    const Vec2 place = target->Position();
    // The wave is laid at every level, but just the levels 1 to 5 give it damage and a radius.
    const std::optional<float> radius = kShockWaveRadius.At(level);
    ShockWave_Field& wave = LayAt(m_ShockWavePrefab, place);
    if (radius)
        wave.SetData(SkillCast::Damage(kShockWaveFactor), *radius);
}

void Skill6::SkillAttackEnd()
{
    // The skill effect is not hidden here, unlike in the cast's own end step.
    SkillCast::HandBack();
}

namespace
{
void LeapAtTheBoss()
{
    MonsterCharManager* target = Main::m_EnemyManager->SearchBossTarget();
    // Replaces the base's target even when the search finds none; then there is no leap, and
    // BossBlow plays just its sounds unless the base gains a target first.
    Hero().m_CurTarget = target;
    LeapAt(target);
}

/// The blow of the boss leaps, at the levels that have one; the target is knocked back at every level.
void BossBlow(std::optional<float> factor)
{
    PlaySound("SFX_FireMagic_02");
    if (MonsterCharManager* target = Hero().m_CurTarget)
    {
        if (factor)
            target->AddDamage(SkillCast::Damage(*factor), "hit-red-3", "hometurretfire", false);
        // The knockback comes after the damage and does not depend on a factor.
        target->HitBack(Hero().Position(), 0);
    }
    PlaySound("NukeMissle_AcidExplosion");
}
} // namespace

void Skill50::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
    LeapAtTheBoss();
}

void Skill50::SkillAttack1()
{
    BossBlow(kBossLeapFactor.At(m_Cast.Level()));
}

void Skill51::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
    LeapAtTheBoss();
}

void Skill51::SkillAttack1()
{
    // A copy, so the multiplication below leaves the table as it is.
    std::optional<float> factor = kBossLeapMultiples.At(m_Cast.Level());
    // Without a row the level is 0 and the factor is already empty; the second test guards the
    // read of the row.
    if (factor && m_Cast.m_pSKT)
        *factor *= m_Cast.m_pSKT->m_SkillATKMultiple;
    BossBlow(factor);
}

void Skill51::SkillAttackEnd()
{
    SkillCast::HandBack();
}
} // namespace cobalt
