/*
 * Presses the skills that strengthen the hero or weaken monsters and reads the timers and values
 * they leave behind. A press either sets its buff at once or runs a timeline whose strike does so,
 * and the base's attacking flag tells the two apart. Buffs are kept in the hero's fields and
 * debuffs in those of the monsters reached, while the running time shown comes from the skill's
 * table row and the list from the stage window's slots. These are checked separately because they
 * do not always agree. All of this carries over from one press to the next, so the table tests
 * reset it before each case.
 */
#include "battle/base/MyCharManager.h"
#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/StageWindow.h"
#include "skills/SkillArena.h"

#include <algorithm>

namespace cobalt
{
namespace
{
/// The strike of the standard timeline comes 35/60 s after the press: in the eighteenth frame.
constexpr float kToStrike = 0.6f;
/// A buff set in the strike's frame has not yet been counted down; one set at the press has run to the strike.
constexpr float kTimeTolerance = 0.05f;

class BuffSkills : public SkillArena
{
protected:
    // Cleared so that a true straight after Cast means the press has started a timeline, and a
    // false that the buff was instant.
    BuffSkills() { base.m_isAttacking = false; }

    // Slots are matched by the table row they point to. The result is a count and not a yes or no,
    // because one skill can be listed more than once.
    static int ListedInHud(int index)
    {
        const auto& slots = Main::m_StageWindow->m_ActiveSkillSlot;
        return static_cast<int>(std::ranges::count_if(
            slots, [&](const Ref<ActiveSkillSlot>& slot) { return slot->m_pSKT == Tables().Find_SKT_Table(index); }));
    }
};

using DebuffSkills = BuffSkills;
using HeroField = float MyCharManager::*;
} // namespace

TEST_F(BuffSkills, EachBuffSetsItsTimeAndValueAndShowsHowLongItRuns)
{
    struct Case
    {
        int skill;
        int level;
        // Pointers to members let one loop read a different field of the hero for each row.
        HeroField time;
        float seconds;
        HeroField value; ///< Null for a buff without one.
        float amount;
        // Kept apart from the buff's own time because the two can differ: skill 35 at level 5 runs
        // for 20 s and shows 10, and skill 69 at level 4 runs for 10 and shows 30.
        float shown;
        bool listed;
    };
    using M = MyCharManager;
    // The time and the value in a row need not belong to the same buff. Skill 73 at level 3 is
    // checked by its move time of 15 and its attack value of 1.5, so one row covers two of the
    // buffs it sets. Levels 0 and 6 try what happens outside the usual range: skill 17 falls from
    // 12 s at level 2 to 1 s at level 6.
    const Case cases[] = {
        {15, 1, &M::m_MoveBuffTime, 10, &M::m_MoveBuffValue, 0.5f, 10, true},
        {15, 0, &M::m_MoveBuffTime, 10, &M::m_MoveBuffValue, 2, 10, true},
        {17, 2, &M::m_ShieldBuffTime, 12, nullptr, 0, 12, true},
        {17, 6, &M::m_ShieldBuffTime, 1, nullptr, 0, 1, true},
        {35, 5, &M::m_DamageReturnTime, 20, &M::m_DamageReturnValue, 10, 10, true},
        {43, 4, &M::m_AllyBuffTime, 15, nullptr, 0, 15, true},
        {55, 2, &M::m_TurretAttackSpeedBuffTime, 20, &M::m_TurretAttackSpeedBuffValue, 1.5f, 20, true},
        {56, 5, &M::m_NormalAttackSpeedBuffTime, 160, &M::m_NormalAttackSpeedBuffValue, 2, 160, false},
        {57, 0, &M::m_NormalAttackSpeedBuffTime, 10, &M::m_NormalAttackSpeedBuffValue, 3, 10, false},
        {58, 5, &M::m_TurretAttackBuffTime, 20, &M::m_TurretAttackBuffValue, 3, 20, true},
        {59, 3, &M::m_TurretAttackBuffTime, 10, &M::m_TurretAttackBuffValue, 3, 10, true},
        {60, 4, &M::m_NormalAttackBuffTime, 20, &M::m_NormalAttackBuffValue, 50, 20, false},
        {61, 3, &M::m_TurretAttackRangeBuffTime, 60, &M::m_TurretAttackRangeBuffValue, 3, 60, true},
        {62, 4, &M::m_NormalAttackRangeBuffTime, 80, &M::m_NormalAttackRangeBuffValue, 3, 80, false},
        {63, 1, &M::m_NormalAttackRangeBuffTime, 20, &M::m_NormalAttackRangeBuffValue, 4, 20, false},
        {68, 3, &M::m_NormalAttackHitInBuffTime, 10, &M::m_NormalAttackRangeBuffValue, 1, 10, true},
        {69, 4, &M::m_EnemyHItBackTime, 10, &M::m_EnemyHItBackValue, 6, 30, false},
        {70, 4, &M::m_SkinChangeTime, 8, &M::m_NormalAttackBuffValue, 10, 8, true},
        {72, 0, &M::m_NormalAttackSpeedBuffTime, 5, &M::m_NormalAttackSpeedBuffValue, 2, 5, true},
        {73, 3, &M::m_MoveBuffTime, 15, &M::m_NormalAttackBuffValue, 1.5f, 15, false},
        {73, 4, &M::m_NormalAttackSpeedBuffTime, 5, &M::m_NormalAttackSpeedBuffValue, 1.5f, 5, false},
        {77, 5, &M::m_MoveBuffTime, 30, &M::m_NormalAttackSpeedBuffValue, 5, 30, true},
        {79, 2, &M::m_FieldAttackBuffTime, 10, &M::m_FieldAttackBuffValue, 2, 10, false},
        {80, 1, &M::m_AllyBuffTime, 10, nullptr, 0, 10, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill << " at level " << c.level);
        base.ResetBuff();
        // ResetBuff leaves the damage return running, so it is cleared by hand here, and the field
        // attack's time with it.
        base.m_DamageReturnTime = base.m_FieldAttackBuffTime = 0;
        Main::m_StageWindow->ResetActiveSkill();
        Cast(c.skill, c.level);
        // An instant buff is already counting down. Waiting for a strike would take 0.6 s off it,
        // far more than the tolerance allows.
        if (base.m_isAttacking)
            game.Wait(kToStrike);

        EXPECT_NEAR(base.*c.time, c.seconds, kTimeTolerance);
        if (c.value)
        {
            EXPECT_FLOAT_EQ(base.*c.value, c.amount);
        }
        EXPECT_EQ(ShownSeconds(c.skill), c.shown);
        EXPECT_EQ(ListedInHud(c.skill), c.listed ? 1 : 0);
        game.Wait(1);
        EXPECT_FALSE(base.m_isAttacking);
    }
}

TEST_F(BuffSkills, HealsShieldsAndMPFollowTheBasesMaximum)
{
    MyStat& stat = *base.m_Stat;
    // Twice the maximum of the hit points, so a share taken from the wrong one would show: half of
    // the MP is 1000.
    stat.m_MaxMP = 2000;
    struct Case
    {
        int skill;
        int level;
        double hpBefore;
        double hpAfter;
        double shield;
        float mpBefore;
        float mpAfter;
    };
    // Shares are of the maximum of 1000 and stop there: skill 20 at level 3 gives 400, so 100
    // becomes 500, but 900 becomes 1000 and not 1300. MP is capped likewise, with 1900 + 1000
    // ending at 2000.
    const Case cases[] = {
        {20, 3, 100, 500, 0, 0, 0},    {20, 3, 900, 1000, 0, 0, 0},      {20, 9, 100, 150, 0, 0, 0},
        {81, 1, 100, 200, 0, 0, 0},    {26, 1, 500, 500, 300, 0, 0},     {26, 5, 500, 500, 1000, 0, 0},
        {78, 5, 500, 500, 0, 0, 1000}, {78, 5, 500, 500, 0, 1900, 2000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill << " at level " << c.level);
        // Otherwise the shield of 1000 from skill 26 could still stand when skill 78 expects none.
        base.ResetBuff();
        stat.m_CurHP = c.hpBefore;
        stat.m_CurMP = c.mpBefore;
        Cast(c.skill, c.level);
        game.Wait(1.1f);
        EXPECT_DOUBLE_EQ(stat.m_CurHP, c.hpAfter);
        EXPECT_NEAR(base.m_CurShieldHP, c.shield, 1e-3); // The shares are floats: 0.3f.
        EXPECT_FLOAT_EQ(stat.m_CurMP, c.mpAfter);
    }
}

TEST_F(BuffSkills, ALaterBuffReplacesARunningOneEvenWhenShorter)
{
    Cast(56, 5);
    game.Wait(1);
    // About 159 s of the first buff are left at this point. The new one neither adds to them nor
    // gives way to them: its own 20 s and its value of 3 take over.
    Cast(57, 1);
    game.Wait(kToStrike);
    EXPECT_NEAR(base.m_NormalAttackSpeedBuffTime, 20, kTimeTolerance);
    EXPECT_EQ(base.m_NormalAttackSpeedBuffValue, 3);

    game.Wait(20);
    EXPECT_EQ(base.m_NormalAttackSpeedBuffTime, 0);
    EXPECT_FALSE(base.m_NormalAttackSpeedBuffEffect->IsActive());
}

TEST_F(BuffSkills, TheKnockBackAtAnOddLevelSetsNoBuffYetShowsItsThirtySeconds)
{
    Cast(69, 0);
    game.Wait(1);
    // Nothing was set, so the time shown cannot be taken as a sign that the buff is running.
    EXPECT_EQ(base.m_EnemyHItBackTime, 0);
    EXPECT_EQ(base.m_EnemyHItBackValue, 1);
    EXPECT_EQ(ShownSeconds(69), 30);
}

TEST_F(BuffSkills, AnInstantBuffDuringAnotherCastLeavesThatCastHoldingTheBase)
{
    Cast(15, 1);
    // Skill 43 acts at the press and has no cast of its own to end. If it cleared the flags on its
    // way out, the hero could move while the first cast is still heading for its strike.
    Cast(43, 2);
    EXPECT_NEAR(base.m_AllyBuffTime, 7, kTimeTolerance);
    EXPECT_TRUE(base.m_isAttacking);
    EXPECT_TRUE(base.m_SkillCastingNoMove);
    game.Wait(1);
    EXPECT_FALSE(base.m_isAttacking);
}

TEST_F(BuffSkills, TwoCastsOfTheSameBuffListItTwiceAndRestartItsTime)
{
    Cast(15, 1);
    game.Wait(5);
    Cast(15, 1);
    game.Wait(kToStrike);
    // Five seconds of the first buff are left at the second strike. The time goes back to 10 and
    // does not add up to 15.
    EXPECT_NEAR(base.m_MoveBuffTime, 10, kTimeTolerance);
    EXPECT_EQ(ListedInHud(15), 2);
}

TEST_F(BuffSkills, ATransformationChangesTheSkinAtTheStrikeAndEndsWithItsTime)
{
    Cast(71, 1);
    EXPECT_EQ(base.m_SkinChaneIndex, -1);
    game.Wait(kToStrike);
    EXPECT_EQ(base.m_SkinChaneIndex, 1);
    EXPECT_NEAR(base.m_NormalAttackSpeedBuffTime, 5, kTimeTolerance);

    // Just past the five seconds, when the skin and the attack buff that came with it must both be
    // gone.
    game.Wait(5.1f);
    EXPECT_EQ(base.m_SkinChaneIndex, -1);
    EXPECT_EQ(base.m_NormalAttackBuffTime, 0);
}

TEST_F(BuffSkills, TheDamageReturnOutlivesAFloorThatEndsTheOtherBuffs)
{
    Cast(35, 1);
    Cast(56, 1);
    game.Wait(1);
    base.ResetBuff();
    // The strike came 0.6 s after the press, so 0.4 s of the 20 have run by now: 19.6. The reset
    // took nothing from it.
    EXPECT_NEAR(base.m_DamageReturnTime, 19.6f, kTimeTolerance);
    EXPECT_EQ(base.m_NormalAttackSpeedBuffTime, 0);
}

TEST_F(DebuffSkills, EachDebuffReachesItsRadiusWithItsTime)
{
    using StatusField = float MonsterCharManager::*;
    using M = MonsterCharManager;
    struct Case
    {
        int skill;
        int level;
        StatusField status;
        float nearSeconds; ///< On a monster just inside the reach.
        float reach;
        float shown;
        bool listed;
    };
    // The reach can depend on the level: skill 32 puts monsters to sleep within 700 at level 3 but
    // only within 100 at level 0.
    const Case cases[] = {
        {22, 5, &M::m_SlowdownTime, 10, 1000, 10, true},  {23, 2, &M::m_SlowAttackTime, 20, 600, 20, true},
        {24, 3, &M::m_ChaosTime, 8, 1000, 8, false},      {30, 2, &M::m_DamageAddTime, 10, 400, 10, true},
        {31, 0, &M::m_BloodDrainTime, 10, 700, 10, true}, {32, 3, &M::m_SleepTime, 10, 700, 10, true},
        {32, 0, &M::m_SleepTime, 10, 100, 10, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill << " at level " << c.level);
        enemies.RemoveInstant();
        Main::m_StageWindow->ResetActiveSkill();
        // The first two bracket the reach, which leaves out its own edge: a monster 0.1 short of
        // it is caught, one exactly on it is not. The partner makes two monsters caught, and the
        // skill must still be listed only once.
        MonsterCharManager& inside = AddMonster({c.reach - 0.1f, 0});
        MonsterCharManager& onTheEdge = AddMonster({0, -c.reach});
        MonsterCharManager& partner = AddMonster({-c.reach / 2, 0});
        Cast(c.skill, c.level);
        game.Wait(kToStrike);

        EXPECT_NEAR(inside.*c.status, c.nearSeconds, kTimeTolerance);
        EXPECT_NEAR(partner.*c.status, c.nearSeconds, kTimeTolerance);
        EXPECT_EQ(onTheEdge.*c.status, 0);
        EXPECT_EQ(ShownSeconds(c.skill), c.shown);
        EXPECT_EQ(ListedInHud(c.skill), c.listed ? 1 : 0);
        game.Wait(1);
        EXPECT_FALSE(base.m_isAttacking);
    }
}

TEST_F(DebuffSkills, TheBossCursesReachEveryBossAndSubBossAndListThemselvesOnce)
{
    // Both stand 3000 away, so rank decides here and not distance: the ordinary monster at 100 is
    // left alone.
    MonsterCharManager& boss = AddMonster({3000, 0}, 1000, MonsterRank::Boss);
    MonsterCharManager& subBoss = AddMonster({-3000, 0}, 1000, MonsterRank::SubBoss);
    MonsterCharManager& other = AddMonster({100, 0});
    Cast(48, 3);
    game.Wait(kToStrike);
    EXPECT_NEAR(boss.m_SlowdownTime, 40, kTimeTolerance);
    EXPECT_NEAR(subBoss.m_SlowdownTime, 40, kTimeTolerance);
    EXPECT_EQ(other.m_SlowdownTime, 0);
    EXPECT_EQ(ListedInHud(48), 1);

    Cast(49, 7);
    game.Wait(kToStrike);
    EXPECT_NEAR(boss.m_SlowAttackTime, 1, kTimeTolerance);
    EXPECT_EQ(ShownSeconds(49), 1);
}

TEST_F(DebuffSkills, ABossCurseOnAFloorWithoutBossesDoesNothingAtAll)
{
    MonsterCharManager& monster = AddMonster({100, 0});
    // The row would keep a time written earlier. Starting from 0 makes the check below show that
    // this cast wrote none.
    Tables().Find_SKT_Table(49)->m_LifeTime = 0;
    Cast(49, 3);
    game.Wait(1);
    EXPECT_EQ(monster.m_SlowAttackTime, 0);
    EXPECT_EQ(ShownSeconds(49), 0);
    EXPECT_EQ(ListedInHud(49), 0);
    EXPECT_FALSE(base.m_isAttacking);
}

TEST_F(DebuffSkills, TheFrailtyReachesLessFarThanItsMarkAndQuadruplesDamage)
{
    // The level 5 frailty reaches 650 but not 750, though both are below the mark's 900. The same
    // hit of 100 then costs the first 400 and the second only 100.
    MonsterCharManager& frail = AddMonster({650, 0}, 10000);
    MonsterCharManager& marked = AddMonster({-750, 0}, 10000);
    Cast(30, 5);
    EXPECT_FLOAT_EQ(base.m_AttackRangeMark->Scale().x, 900);
    game.Wait(kToStrike);

    frail.AddDamage(100, "hit-line-2", "", false);
    marked.AddDamage(100, "hit-line-2", "", false);
    EXPECT_EQ(HP(frail), 9600);
    EXPECT_EQ(HP(marked), 9900);
}

TEST_F(DebuffSkills, HitsOnADrainedMonsterHealTheBaseByATenth)
{
    MonsterCharManager& drained = AddMonster({300, 0}, 10000);
    // Low enough that the heal is not cut off by the maximum: a tenth of 5000 is 500, so 100
    // becomes 600.
    base.m_Stat->m_CurHP = 100;
    Cast(31, 1);
    game.Wait(kToStrike);
    drained.AddDamage(5000, "hit-line-2", "", false);
    EXPECT_NEAR(BaseHP(), 600, 1e-3); // The share is a float: 0.1f.
}

TEST_F(DebuffSkills, ASleeperWakesAtItsFirstHitAndTakesItsDamage)
{
    MonsterCharManager& sleeper = AddMonster({300, 0});
    Cast(32, 3);
    game.Wait(kToStrike);
    // Makes sure that it sleeps before the hit, so that the zero afterwards is the hit's doing.
    EXPECT_GT(sleeper.m_SleepTime, 9);
    sleeper.AddDamage(100, "hit-line-2", "", false);
    EXPECT_EQ(sleeper.m_SleepTime, 0);
    EXPECT_EQ(HP(sleeper), 900);
}
} // namespace cobalt
