/*
 * Strikes the base directly, or lets it and its turret fire at standing monsters, then compares
 * HP, stage state and buff times with numbers worked out beforehand. Arena gives the base 1000 HP
 * and keeps gunner and turret silent, so a test that wants shots has to enable them first.
 */
#include "battle/Arena.h"
#include "engine/render/SpriteRenderer.h"

namespace cobalt
{
namespace
{
using Base = Arena;

TEST_F(Base, ReturnGuardAndShieldComeBeforeItsHP)
{
    MonsterCharManager& attacker = AddMonster({900, 0});
    User().m_DMC = 0;
    base.DamageReturnBuff(5, 2);
    base.ShieldBuff(0.5f);
    base.HPShieldBuff(100);
    // The blow of 50 goes back doubled, which takes 100 from the attacker, while the half-second
    // guard keeps it from the 100 points of the HP shield.
    base.AddDamage(50, false, &attacker);
    EXPECT_EQ(HP(attacker), 900);
    EXPECT_EQ(base.m_CurShieldHP, 100);

    game.Wait(0.6f);
    // The guard has run out, so the HP shield takes this blow. It breaks, yet swallows the whole
    // 500 and not just its own 100.
    base.AddDamage(500, false, nullptr);
    EXPECT_FALSE(base.m_HPShieldEffect->IsActive());
    EXPECT_EQ(BaseHP(), 1000);
    base.AddDamage(500, false, nullptr);
    EXPECT_EQ(BaseHP(), 500);
    EXPECT_EQ(User().m_DMC, 1);
    EXPECT_TRUE(Main::m_MainTurretManager->m_BuildingSprite[2]->IsActive());
}

TEST_F(Base, ItsFallEndsTheStageByItsKind)
{
    for (const auto& [kind, state] : {std::pair{StageType::Normal_Boss, STAGESTATE::GAMEOVER},
                                      {StageType::SpecialBoss, STAGESTATE::SpecialBossEnd},
                                      {StageType::RubyDungeon, STAGESTATE::RubyDungeonEnd},
                                      {StageType::InfinityDungeon, STAGESTATE::InfinityDungeonEnd},
                                      {StageType::DefenceTower, STAGESTATE::DefenceTowerEnd},
                                      {StageType::DPSDungeon, STAGESTATE::PLAYING}})
    {
        stage.m_StageType = kind;
        stage.SetState(STAGESTATE::PLAYING);
        // 11 against 10 HP would leave -1, so this checks the floor at 0 too. The healing after it
        // must not raise a fallen base, even in the DPSDungeon, where the stage goes on.
        base.m_Stat->m_CurHP = 10;
        base.AddDamage(11, false, nullptr);
        base.AddHP(5);
        EXPECT_EQ(stage.m_StageState, state);
        EXPECT_EQ(BaseHP(), 0);
    }
}

TEST_F(Base, ItsGunnerFiresHarderFasterAndMoreOftenWithBuffs)
{
    MonsterCharManager& monster = AddMonster({900, 0}, 1e5);
    base.m_isAttacking = false;
    base.m_Stat->m_CurATK = 10;
    base.m_Stat->m_CriPer = -1;
    const auto dealtInFourSeconds = [&] {
        const double before = HP(monster);
        game.Wait(4);
        return before - HP(monster);
    };
    game.Frames(2);
    EXPECT_EQ(dealtInFourSeconds(), 40);
    base.NormalAttackBuff(60, 0.5f);
    base.NormalAttackSpeedBuff(60, 1);
    base.ChangeSkinBuff(60, 2);
    EXPECT_EQ(dealtInFourSeconds(), 480);
}

TEST_F(Base, BuffsRunOnlyInAFightAndOnlySomeOutliveIt)
{
    base.MoveBuff(1, 0.5f);
    base.NormalAttackBuff(60, 1);
    base.DamageReturnBuff(60, 1);
    stage.SetState(STAGESTATE::INTRO);
    // Two seconds outside the fight take nothing from the one-second buff; the 1.1 seconds inside
    // it use it up.
    game.Wait(2);
    EXPECT_EQ(base.m_MoveBuffTime, 1);
    stage.SetState(STAGESTATE::PLAYING);
    game.Wait(1.1f);
    EXPECT_FALSE(base.m_MoveBuffEffect->IsActive());

    base.ResetBuff();
    EXPECT_EQ(base.m_NormalAttackBuffTime, 0);
    // About 58.9 of its 60 seconds are left, as ResetBuff keeps this one.
    EXPECT_GT(base.m_DamageReturnTime, 58);
}

TEST_F(Base, TheMPCeilingFollowsTheCardAndTheSkin)
{
    Tables().Find_LVT_Table(1)->m_MP = 100;
    Tables().Find_CAD_Table(9)->m_CurLevel = 5;
    base.m_Stat->CalcuateCharStat();
    base.m_Stat->AddMP(1000);
    EXPECT_EQ(base.m_Stat->m_CurMP, 150);
    User().m_SelectedCharIndex = 5;
    // The skin triples the ceiling from 150 to 450, and AddMP heeds it without a new
    // CalcuateCharStat.
    base.m_Stat->AddMP(1000);
    EXPECT_EQ(base.m_Stat->m_CurMP, 450);
}

TEST_F(Base, TheTurretFiresAtWhatIsInRangeWhenTheTargetIsNot)
{
    base.m_Stat->m_CurATK = 10;
    Main::m_MainTurretManager->init();
    MonsterCharManager& target = AddMonster({2000, 0});
    game.Wait(1);
    MonsterCharManager& near = AddMonster({-1500, 179});
    game.Wait(2);
    EXPECT_EQ(base.m_CurTarget, &target);
    EXPECT_EQ(HP(target), 1000);
    EXPECT_NEAR(HP(near), 905, 15);
    // The angle may lie outside a single turn; remainder folds it into -180 to 180, so 450 reads
    // as 90.
    EXPECT_NEAR(std::remainder(Main::m_MainTurretManager->m_MainTurret->m_RotRoot->Rotation(), 360), 90, 1);
}

TEST_F(Base, WhatStandsLowerIsDrawnInFront)
{
    const auto order = [](Node& node) { return node.GetInChildren<SpriteRenderer>()->Order(); };
    MonsterCharManager& behind = AddMonster({900, 50});
    MonsterCharManager& inFront = AddMonster({900, -50});
    game.Frames(2);
    const int building = order(*Main::m_MainTurretManager->m_BuildingSprite[0]);
    EXPECT_LT(order(*behind.m_MonObj), building);
    EXPECT_GT(order(*inFront.m_MonObj), building);
}
} // namespace
} // namespace cobalt
