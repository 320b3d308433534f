/*
 * Casts single skills and checks the model they share: the hero is held until the cast's end step,
 * the steps follow game time, and a laid field acts at once and then at its interval, but only
 * while the stage plays.
 */
#include "battle/base/MyCharManager.h"
#include "skills/SkillArena.h"
#include "skills/effects/AreaFields.h"

namespace cobalt
{
namespace
{
using SkillModel = SkillArena;
} // namespace

TEST_F(SkillModel, ACastHoldsTheHeroFromThePressToItsEndStep)
{
    base.m_isAttacking = false;
    Cast(3, 1);
    EXPECT_TRUE(base.m_isAttacking);
    EXPECT_TRUE(base.m_SkillCastingNoMove);

    game.Wait(50.f / 60);
    EXPECT_TRUE(base.m_isAttacking);
    // The end step falls between 50/60 s and 60/60 s after the press.
    game.Wait(10.f / 60);
    EXPECT_FALSE(base.m_isAttacking);
    EXPECT_FALSE(base.m_SkillCastingNoMove);
}

TEST_F(SkillModel, AStandingStillGameHoldsACastBetweenItsSteps)
{
    MonsterCharManager& monster = AddMonster({100, 0});
    Time::SetScale(0);
    Cast(3, 1);
    // The wait itself still passes at scale 0, while the cast stands before its blow.
    game.Wait(2);
    EXPECT_EQ(HP(monster), 1000);

    Time::SetScale(1);
    game.Wait(1);
    EXPECT_EQ(HP(monster), 700);
}

TEST_F(SkillModel, TheBlastStrikesInsideItsRadiusAndThrowsBack)
{
    MonsterCharManager& inside = AddMonster({499, 0});
    MonsterCharManager& edge = AddMonster({-500, 0});
    Cast(3, 2);
    game.Wait(1.5f);

    // The radius of 500 excludes its edge. The monster at 499 loses 400 and is thrown back 200, to
    // 699.
    EXPECT_EQ(HP(inside), 600);
    EXPECT_NEAR(inside.Position().x, 699, 1);
    EXPECT_EQ(HP(edge), 1000);
    EXPECT_EQ(edge.Position().x, -500);
}

TEST_F(SkillModel, ALaidFieldActsAtOnceThenAtItsIntervalWhileTheStagePlays)
{
    MonsterCharManager& near = AddMonster({599, 0});
    MonsterCharManager& far = AddMonster({601, 0});
    Cast(7, 1);
    game.Wait(0.7f);
    ASSERT_EQ(Laid<ElectricDamage_Field>(), 1u);
    EXPECT_NEAR(HP(near), 980, 1e-3); // The share is a float: 0.2f.
    EXPECT_EQ(HP(far), 1000);
    EXPECT_EQ(Tables().Find_SKT_Table(7)->m_LifeTime, 10);

    game.Wait(2);
    EXPECT_NEAR(HP(near), 960, 1e-3);

    stage.m_StageState = STAGESTATE::KillAllMonster;
    // Longer than the interval, so a running countdown would have struck again.
    game.Wait(4);
    EXPECT_NEAR(HP(near), 960, 1e-3);
}

TEST_F(SkillModel, ALevelWithNoSetUpLaysAFieldThatNeverActs)
{
    MonsterCharManager& monster = AddMonster({0, 100});
    Cast(7, 0);
    game.Wait(3);
    EXPECT_EQ(Laid<ElectricDamage_Field>(), 1u);
    EXPECT_EQ(HP(monster), 1000);
}
} // namespace cobalt
