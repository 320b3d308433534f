/*
 * Puts units, a character, a pet and traps on the empty field of Arena and lets game time run
 * until positions and HP show what they did. The base stands at the origin and holds its fire, so
 * the HP a monster loses is the work of the ally under test. Tests set attack values and card
 * levels beforehand, so that the loss can be checked as an exact number.
 */
#include "battle/Arena.h"
#include "battle/allies/DummyChar.h"
#include "battle/allies/PetCharManager.h"
#include "battle/allies/Traps.h"

namespace cobalt
{
namespace
{
using Allies = Arena;
constexpr int kSummon = 145;

TEST_F(Allies, AUnitWalksUpStrikesAndDrawsTheMonsterToItself)
{
    MonsterCharManager& monster = AddMonster({1000, 0});
    Dummy& unit = AddUnit(kSummon, {500, 0});
    ASSERT_TRUE(game.WaitUntil([&] { return HP(monster) < 1000; }, 4));
    EXPECT_EQ(HP(monster), 990);
    EXPECT_NEAR(unit.GetNode().Position().x, 800, 6);
    game.Wait(0.5f);
    EXPECT_EQ(unit.m_CurHP, 90);

    base.m_AllyBuffTime = 60;
    ASSERT_TRUE(game.WaitUntil([&] { return HP(monster) < 990; }, 0.5f));
    EXPECT_EQ(HP(monster), 960);
}

TEST_F(Allies, AHeroDiesOnceAndItsMonsterTurnsBackToTheBase)
{
    stage.m_iHeroUnitCnt[0] = 1;
    // Kept as a Ref, which turns false once the unit is gone; the last check relies on that.
    const Ref<Dummy> hero = AddUnit(0, {700, 0});
    const Dummy& plain = AddUnit(0, {-2000, 0});
    EXPECT_DOUBLE_EQ(hero->m_MaxHP / plain.m_MaxHP, 3);

    MonsterCharManager& monster = AddMonster({900, 0});
    monster.m_TargetDummy = hero;
    hero->AddDamage(1e9, false, &monster);
    // The second blow lands on a unit that is already dying and must not be counted: one of the
    // two units is left, not none.
    hero->AddDamage(1e9, false, &monster);
    EXPECT_EQ(stage.m_UnitSpawnCnt[0], 1);
    EXPECT_EQ(stage.m_iCurSpawnHeroUnitCnt[0], 0);
    EXPECT_EQ(monster.GetEnemyPos(), Vec2(0, 0));
    game.Wait(1.1f);
    EXPECT_NEAR(hero->GetNode().Position().x, -100, 1);
    game.Wait(2);
    EXPECT_FALSE(hero);
}

TEST_F(Allies, AUnitThatHitsOnceNeverReturnsToAMonster)
{
    MonsterCharManager& first = AddMonster({1000, 0});
    MonsterCharManager& second = AddMonster({1100, 0});
    AddUnit(kSummon, {850, 0}, true);
    game.Wait(5);
    EXPECT_EQ(HP(first), 990);
    EXPECT_EQ(HP(second), 990);
}

TEST_F(Allies, AShellBurstsWhereItsTargetStood)
{
    MonsterCharManager& target = AddMonster({1000, 0});
    MonsterCharManager& bystander = AddMonster({1090, 0});
    Dummy& bombardier = AddUnit(2, {820, 0});
    bombardier.m_CurATK = 10;
    Tables().Find_CAD_Table(81)->m_CurLevel = 100;
    ASSERT_TRUE(game.WaitUntil([&] { return !stage.m_StageAbnormalRoot->Children().empty(); }, 1));
    // With the shell in the air, its bombardier is removed so that no second shell can follow, and
    // the target steps away. The burst still happens at 1000 and reaches the bystander 90 further
    // on.
    bombardier.DieEnd();
    target.GetNode().SetX(1500);
    game.Wait(2.2f);
    EXPECT_EQ(HP(target), 1000);
    EXPECT_EQ(HP(bystander), 980);
    EXPECT_TRUE(stage.m_StageAbnormalRoot->Children().empty());
}

TEST_F(Allies, ACharacterFollowsTheBaseAndDefendsIt)
{
    Tables().Find_RLT_Table(5)->m_HaveCnt = 50;
    // Its second level adds one to its base level.
    Tables().m_CHT[6]->m_CurLevel = 2;
    // Base level 1 plus the one from the second level leads to row 2 of the level table, which is
    // why the attack is set there.
    Tables().m_CHT[6]->m_ATKLv = 1;
    Tables().Find_LVT_Table(2)->m_CHT_Atk = 150;
    base.m_Stat->m_CurATK = 10;
    DummyChar& ally = Prefab<DummyChar>(BuildDummyChar).Instantiate(*stage.m_DummmyRoot, {600, 0});
    ally.SetData(6, true, 3);
    ally.m_CriPercent = -1;
    MonsterCharManager& monster = AddMonster({400, 0});
    game.Wait(4);
    EXPECT_NEAR(ally.GetNode().Position().x, 150, 10);
    EXPECT_EQ(HP(monster), 1000);

    // The ally stands near 150. At 400 the monster was 250 away and left alone; at 290 it is 140
    // away and gets struck.
    monster.GetNode().SetX(290);
    ASSERT_TRUE(game.WaitUntil([&] { return HP(monster) < 1000; }, 2));
    EXPECT_EQ(HP(monster), 980);
    EXPECT_EQ(monster.GetEnemyPos(), ally.GetNode().Position());
}

TEST_F(Allies, APetRunsAfterTheBaseAndAnEmptySlotShowsNone)
{
    User().m_SelectedPetDeckIndex = 1;
    User().m_PetDeckList[10] = 0;
    PetCharManager& pet = Prefab<PetCharManager>(BuildPet).Instantiate(*stage.m_DummmyRoot, {500, 0});
    pet.SpawnMyPet();
    game.Wait(7);
    EXPECT_NEAR(Distance(pet.GetNode().Position(), pet.m_vFollowPosOffset), 100, 3);
    EXPECT_FALSE(pet.m_isMoving);

    User().m_PetDeckList[10] = -1;
    pet.SpawnMyPet();
    EXPECT_FALSE(pet.IsActiveInHierarchy());
}

TEST_F(Allies, TrapsArePlacedByChanceAndSprungByTheBase)
{
    TrapManager& traps = *Main::m_TrapManager;
    Tables().Find_PST_Table(5)->m_CurLevel = 3;
    for (int i = 0; i < 1000; ++i)
        traps.CreateNormalStageTrap();
    // Were each call a draw with chance 0.16, the count would scatter by about 11.6, so 35 allows
    // three standard deviations.
    EXPECT_NEAR(traps.m_StageTrapRoot->Children().size(), 160, 35);
    traps.ClearFieldTrap();

    for (const TrapType type : {TrapType::BlackHole, TrapType::TimeBomb})
    {
        stage.ClearFieldAbnormal();
        const Ref<Trap> trap = traps.m_TrapPrefab[int(type)].Instantiate(*traps.m_StageTrapRoot);
        trap->Init(type);
        // At exactly 50 from the base the trap has to stay; 49.9 springs it.
        trap->GetNode().SetPosition({50, 0});
        game.Frames(2);
        ASSERT_TRUE(trap);
        trap->GetNode().SetX(49.9f);
        game.Frames(1);
        EXPECT_FALSE(trap);
        EXPECT_EQ(stage.m_StageAbnormalRoot->Children().size(), 1u);
    }
}
} // namespace
} // namespace cobalt
