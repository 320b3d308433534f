/*
 * Casts skills in a simulated arena and checks damage, places, timing and bookkeeping after
 * measured stretches of game time. The strike tests set up monsters, cast by skill number and
 * level, then read monster HP and the hero's flags, place and stats. The summon tests read the
 * units that appear under the stage's dummy root. Both groups use one fixture under two names,
 * which only changes the suite a test is listed in. Waits add up, so a check belongs to the total
 * time since the cast. Several loops clear the stage between cases, because leftovers would be
 * struck or counted again.
 */
#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/StageWindow.h"
#include "core/tables/Card.h"
#include "skills/SkillArena.h"
#include "skills/effects/FireDamageField.h"
#include "skills/effects/Turrets.h"
#include "skills/strikes/StrikeSkills.h"

namespace cobalt
{
namespace
{
using StrikeSkills = SkillArena;
using SummonSkills = SkillArena;

// The any-level test casts each of these at levels 0 to 6, 56 casts in all, so a skill added here
// must also hand the hero back within that test's 3.3 seconds.
constexpr int kStrikes[] = {0, 1, 2, 4, 5, 6, 50, 51};

// Searches the stage afresh on each call, so a list taken earlier does not show units that spawn
// later.
std::vector<Ref<Dummy>> Units()
{
    return Main::m_StageManager->m_DummmyRoot->GetAllInChildren<Dummy>();
}

/// A monster that the base can dash through without shoving it aside.
MonsterCharManager& Ghost(MonsterCharManager& monster)
{
    monster.m_CircleCollider2D->SetEnabled(false);
    return monster;
}

// Allows half a unit of slack on each axis, because a move advanced frame by frame need not stop
// on the exact coordinate.
void ExpectAt(Vec2 place, Vec2 expected)
{
    EXPECT_NEAR(place.x, expected.x, 0.5f);
    EXPECT_NEAR(place.y, expected.y, 0.5f);
}
} // namespace

// The HP lost divided by the attack of 100 gives the multiple a case expects: skill 1 at level 2
// takes 350, which is 3.5 times, and skill 50 at level 3 takes 600, which is 6 times. Cases left
// at 100000 pin down levels at which the skill deals nothing.
TEST_F(StrikeSkills, EachStrikesItsTargetByItsLevel)
{
    struct Case
    {
        int skill;
        int level;
        double hpLeft;
    };
    // The hero's attack is 100. A boss stands 500 to the right of the hero, its target; bosses are never pushed.
    for (const Case& c : {Case{0, 1, 99599.999994039536}, // 20 shots of 20, in single precision: 0.2f
                          {0, 5, 98000},
                          {1, 2, 99650},
                          {1, 6, 99900},
                          {2, 3, 98000},
                          {5, 5, 99000},
                          {6, 4, 97500}, // and its shock wave, 5 times the attack
                          {6, 0, 100000},
                          {50, 3, 99400},
                          {50, 6, 100000},
                          {51, 2, 96000}}) // 80 times the table's multiple of 0.5
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill << " at level " << c.level);
        // The dashes and leaps move the hero, so each case puts it back; otherwise the boss would
        // not be 500 away.
        base.GetNode().SetPosition({0, 0});
        MonsterCharManager& boss = AddMonster({500, 0}, 100000, MonsterRank::Boss);
        base.m_CurTarget = boss;
        // With the multiple at 0.5, skill 51 deals 80 * 0.5 * 100 = 4000, which leaves the 96000
        // of the last case.
        Tables().Find_SKT_Table(51)->m_SkillATKMultiple = 0.5f;
        Cast(c.skill, c.level);
        game.Wait(2.5f);
        // Compared as a double to within a few units in the last place, so the rounding of 0.2f
        // shows: 20 shots of 20.000000298 take 400.00000596, not 400.
        EXPECT_DOUBLE_EQ(HP(boss), c.hpLeft);
        // Without this, the next case would start with two bosses in the arena.
        enemies.RemoveInstant();
    }
}

// A cast raises m_isAttacking and must lower it again by itself, even when no hit ever comes to
// end it. A flag left up would keep the hero locked in the cast.
TEST_F(StrikeSkills, EveryCastHandsTheHeroBackAtAnyLevelEvenWithNoMonsterToStrike)
{
    for (const int skill : kStrikes)
    {
        for (int level = 0; level <= 6; ++level)
        {
            SCOPED_TRACE(testing::Message() << "Skill" << skill << " at level " << level);
            // Both flags are cleared by hand, so that the check after the cast sees what this cast
            // set and not what an earlier one left.
            base.m_isAttacking = base.m_SkillCastingNoMove = false;
            Cast(skill, level);
            EXPECT_TRUE(base.m_isAttacking);
            game.Wait(3.3f);
            EXPECT_FALSE(base.m_isAttacking);
            EXPECT_FALSE(base.m_SkillCastingNoMove);
        }
    }
    // The line dashes run to the origin; the leaps, with nothing to land on, stay put.
    ExpectAt(base.Position(), {0, 0});
}

// Levels 0 and 6 are the two ends of the range used in the any-level test. Here a monster is
// within reach, and the cast must still be over after 1.6 seconds.
TEST_F(StrikeSkills, BurningShotsAtAnOddLevelStillEnd)
{
    AddMonster({300, 0});
    for (const int level : {0, 6})
    {
        base.m_isAttacking = false;
        Cast(4, level);
        game.Wait(1.6f);
        EXPECT_FALSE(base.m_isAttacking);
        EXPECT_FALSE(base.m_SkillCastingNoMove);
    }
}

// The monsters stand 300, 600 and 900 away but are added in another order. The cast runs through
// all three, lists each once and ends with the farthest as the hero's target.
TEST_F(StrikeSkills, BurningShotsTakeEachMonsterOnceAndEndAfterTheLast)
{
    const MonsterCharManager& far = AddMonster({900, 0});
    AddMonster({300, 0});
    AddMonster({-600, 0});
    base.m_isAttacking = false;
    Cast(4, 2);
    // Read before any time is waited, so this is the value the cast itself wrote.
    EXPECT_EQ(Tables().Find_SKT_Table(4)->m_LifeTime, 5);
    // The two waits bracket the end of the cast: still attacking after 125 sixtieths of a second,
    // finished after 135. A change to the pace of the shots shows up here first.
    game.Wait(125.f / 60);
    EXPECT_TRUE(base.m_isAttacking);
    game.Wait(10.f / 60);
    EXPECT_FALSE(base.m_isAttacking);
    EXPECT_EQ(Main::m_MyStageSkillManager->m_Skill4.As<Skill4>()->m_AttackedMonsterList.size(), 3u);
    EXPECT_EQ(base.m_CurTarget.Get(), &far);
}

// A cast swaps in its own range of 900 and speed of 0 and gives the hero's values back at its end.
// If the second cast saved what it found, it would save 900 and 0 and the hero would keep them for
// good.
TEST_F(StrikeSkills, OverlappingRapidFireGivesBackTheHerosOwnRangeAndSpeed)
{
    // Values unlike those of the skill, so that a restore from the wrong source cannot pass
    // unnoticed.
    base.m_Stat->m_AttackRange = 250;
    base.m_Stat->m_CurMoveSpeed = 7;
    Cast(0, 1);
    game.Wait(0.5f);
    Cast(0, 1);
    EXPECT_EQ(base.m_Stat->m_AttackRange, 900);
    game.Wait(1.4f); // The first cast has ended, the second runs on.
    EXPECT_EQ(base.m_Stat->m_AttackRange, 900);
    EXPECT_EQ(base.m_Stat->m_CurMoveSpeed, 0);
    // This is 2.4 seconds after the first cast and 1.9 after the second, so both are over.
    game.Wait(0.5f);
    EXPECT_EQ(base.m_Stat->m_AttackRange, 250);
    EXPECT_EQ(base.m_Stat->m_CurMoveSpeed, 7);
}

// The lines to the right and to the left hold two monsters each. The right one wins the tie
// because its monsters were added first, so the order of the AddMonster calls below matters.
TEST_F(StrikeSkills, TheLineDashTakesTheFirstOfTwoEqualLinesAndStaysAtItsEnd)
{
    MonsterCharManager& near = AddMonster({300, 0});
    MonsterCharManager& far = AddMonster({600, 0});
    const MonsterCharManager& behind = AddMonster({-300, 0});
    const MonsterCharManager& behindFar = AddMonster({-600, 0});
    // 260 from the line to the right; its own line holds the near monster too, but comes later.
    const MonsterCharManager& aside = AddMonster({300, 260});
    Cast(1, 1);
    game.Wait(1.3f);
    ExpectAt(base.Position(), {600, 0});
    // Both monsters on the chosen line lose 300, three times the attack, and the ones behind and
    // aside lose nothing.
    EXPECT_EQ(HP(near), 700);
    EXPECT_EQ(HP(far), 700);
    EXPECT_EQ(HP(behind), 1000);
    EXPECT_EQ(HP(behindFar), 1000);
    EXPECT_EQ(HP(aside), 1000);

    // The extra second would show a hero that drifts or is sent back after the dash.
    game.Wait(1);
    ExpectAt(base.Position(), {600, 0});
    EXPECT_FALSE(base.m_isAttacking);
    EXPECT_NE(base.m_CurTarget.Get(), nullptr);
}

// The first fire lies at the start and one follows for each further full 70 before the end. A dash
// cut to 1000 gives 1000 / 70 = 14 fires, the last at 13 * 70 = 910; 350 gives 5, the last at 280;
// 60 is too short for any.
TEST_F(StrikeSkills, TheFireDashGoesAtMost1000AndLaysAFireEvery70)
{
    struct Case
    {
        Vec2 end;
        size_t fires;
        Vec2 stop;
    };
    for (const Case& c : {Case{{2000, 0}, 14, {1000, 0}}, {{0, 60}, 0, {0, 60}}, {{0, -350}, 5, {0, -350}}})
    {
        base.GetNode().SetPosition({0, 0});
        // The HP of a million keeps the monster alive through the blow, and Ghost lets the hero
        // reach its exact place.
        Ghost(AddMonster(c.end, 1e6));
        Cast(5, 1);
        game.Wait(1.1f);
        ExpectAt(base.Position(), c.stop);
        const auto fires = stage.m_StageAbnormalRoot->GetAllInChildren<FireDamage_Field>();
        ASSERT_EQ(fires.size(), c.fires);
        // An empty list has no back(), and the case of 60 lays no fire. The check also relies on
        // the fires being listed in the order they were laid.
        if (!fires.empty())
            ExpectAt(fires.back()->GetNode().Position(), Normalized(c.end) * 70.f * static_cast<float>(c.fires - 1));
        // Monsters and fires both have to go, or the next case would count the old fires with its
        // own. The short wait lets the removal take effect.
        enemies.RemoveInstant();
        stage.ClearFieldAbnormal();
        game.Wait(0.1f);
    }
}

// The monster at 350 stands exactly on a fire, since 5 * 70 = 350. The one at 2000 is struck
// although the dash stops at 1000, and the one 110 off the line is touched by neither blow nor
// fire.
TEST_F(StrikeSkills, TheFireDashStrikesNearestFirstAndItsFiresBurnEverySecond)
{
    MonsterCharManager& onFire = Ghost(AddMonster({350, 0}, 10000));
    MonsterCharManager& end = Ghost(AddMonster({2000, 0}, 10000));
    const MonsterCharManager& offTheLine = Ghost(AddMonster({350, 110}, 10000));
    Cast(5, 1);
    // At 0.62 seconds the blow has reached the near monster but not the far one, which proves the
    // order.
    game.Wait(0.62f);
    EXPECT_LT(HP(onFire), 10000);
    EXPECT_EQ(HP(end), 10000);
    game.Wait(0.28f);
    EXPECT_EQ(HP(onFire), 9800); // The blow, and the first burn of the fire laid where it stands.
    EXPECT_EQ(HP(end), 9900);
    EXPECT_EQ(Tables().Find_SKT_Table(5)->m_LifeTime, 5);

    // Two more seconds bring two more burns of 100, from 9800 to 9600. The far monster has no fire
    // under it and stays at 9900.
    game.Wait(2);
    EXPECT_EQ(HP(onFire), 9600);
    EXPECT_EQ(HP(end), 9900);
    EXPECT_EQ(HP(offTheLine), 10000);
}

// The boss is added last and stands farthest away, so neither list order nor distance could lead
// the hero to it by chance.
TEST_F(StrikeSkills, TheBossLeapLandsOnTheBossWhereverItIsInTheList)
{
    MonsterCharManager& plain = AddMonster({200, 0});
    MonsterCharManager& subBoss = AddMonster({-400, 0}, 1000, MonsterRank::SubBoss);
    MonsterCharManager& boss = AddMonster({700, 300}, 1000, MonsterRank::Boss);
    Cast(50, 1);
    game.Wait(2);
    ExpectAt(base.Position(), {700, 300});
    EXPECT_EQ(base.m_CurTarget.Get(), &boss);
    EXPECT_EQ(HP(boss), 800);
    EXPECT_EQ(HP(plain), 1000);
    EXPECT_EQ(HP(subBoss), 1000);
}

// The blow must take all 500 HP and still throw the body: it starts at 400 and has to end beyond
// 1000, on the side away from the hero.
TEST_F(StrikeSkills, AChargeKillsAndThrowsItsTargetFromTheSkillsPlace)
{
    MonsterCharManager& target = AddMonster({400, 0}, 500);
    base.m_CurTarget = target;
    Cast(2, 1);
    game.Wait(2.5f);
    EXPECT_TRUE(target.isDie());
    EXPECT_GT(target.Position().x, 1000);
}

// Each kind has its own cards for moving speed, attack speed and range. They are raised to level
// 10 before the first cast, because the expected numbers hold for that level.
TEST_F(SummonSkills, EachUnitKindComesWithThePaceAndReachOfItsCards)
{
    struct Case
    {
        int skill;
        int kind;
        float attackSpeed;
        float range;
    };
    for (const Card::UnitCards& cards : Card::kUnits)
    {
        for (const int row : {cards.moveSpeed, cards.attackSpeed, cards.range})
            Tables().Find_CAD_Table(row)->m_CurLevel = 10;
    }
    // Away from the origin, so a unit placed without regard to the hero would miss the expected
    // spot.
    base.GetNode().SetPosition({100, 50});
    for (const Case& c : {Case{10, 0, 1.1f, 330},
                          {83, 1, 1.1f, 330},
                          {84, 2, 0.22f, 660},
                          {85, 3, 1.1f, 330},
                          {86, 4, 1.1f, 330},
                          {87, 5, 1.1f, 330}})
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill);
        Cast(c.skill, 1);
        // The unit appears between 0.5 and 0.7 seconds after the cast; the empty check pins the
        // lower bound.
        game.Wait(0.5f);
        EXPECT_TRUE(Units().empty());
        game.Wait(0.2f);
        const auto units = Units();
        ASSERT_EQ(units.size(), 1u);
        const Dummy& unit = *units[0];
        EXPECT_EQ(unit.m_MasterCharIndex, c.kind);
        EXPECT_EQ(stage.m_UnitSpawnCnt[c.kind], 1);
        EXPECT_FLOAT_EQ(unit.m_CurMoveSpeed, 6.6f);
        EXPECT_FLOAT_EQ(unit.m_AttackSpeed, c.attackSpeed);
        EXPECT_FLOAT_EQ(unit.m_AttackRangeOri, c.range);
        EXPECT_TRUE(unit.m_Aggro);
        const Vec2 place = unit.GetNode().Position();
        // The unit may stand on either side of the hero, 170 across and 69 below: 50 - 69 = -19.
        EXPECT_EQ(std::abs(place.x - 100), 170);
        EXPECT_EQ(place.y, -19);
        units[0]->GetNode().Destroy();
        game.Wait(0.1f);
    }
}

// The attack is a multiple of the hero's 100 that depends on the level and need not grow with it:
// skill 66 gives 7500 at level 3 but 5000 at level 4.
TEST_F(SummonSkills, CharactersTakeTheHerosAttackByLevel)
{
    struct Case
    {
        int skill;
        int level;
        int row;
        size_t units;
        double attack;
        float shownSeconds;
        bool inHud;
        bool hitsOnce = false;
    };
    StageWindow& hud = *Main::m_StageWindow;
    for (const Case& c : {Case{37, 5, 146, 1, 20000, 40, false},
                          {37, 0, 146, 1, 100, 10, false},
                          {38, 2, 145, 1, 1000, 10, false, true},
                          {64, 1, 203, 3, 500, 20, true},
                          {65, 5, 204, 3, 1000, 20, true},
                          {66, 3, 205, 4, 7500, 60, false},
                          {66, 4, 205, 4, 5000, 60, false},
                          {67, 5, 206, 5, 20000, 60, false}})
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill << " at level " << c.level);
        Cast(c.skill, c.level);
        game.Wait(0.7f);
        const auto units = Units();
        ASSERT_EQ(units.size(), c.units);
        for (const Ref<Dummy>& unit : units)
        {
            EXPECT_EQ(unit->m_MasterCharIndex, c.row);
            EXPECT_DOUBLE_EQ(unit->m_CurATK, c.attack);
            EXPECT_DOUBLE_EQ(unit->m_MaxHP, 100.00000149011612); // A tenth, in single precision, of 1000.
            EXPECT_EQ(unit->m_Pursuit.m_OnceAttack, c.hitsOnce);
            EXPECT_LE(Distance(unit->GetNode().Position(), base.Position()), 283);
        }
        // Compared with an all-zero count: these characters do not use up the places that the unit
        // kinds have.
        EXPECT_EQ(stage.m_UnitSpawnCnt, StageManager::ByUnitKind<int>{});
        SkillTable& row = *Tables().Find_SKT_Table(c.skill);
        EXPECT_EQ(row.m_LifeTime, c.shownSeconds); // None of these is on the bar, which would count it down.
        // Slot 0 holds the skill's own table row, or must not hold it. The address is compared, so
        // a copy of the row would fail.
        EXPECT_EQ(hud.m_ActiveSkillSlot[0]->m_pSKT == &row, c.inHud);
        for (const Ref<Dummy>& unit : units)
            unit->GetNode().Destroy();
        // Emptied by hand, so the next case does not find this skill still shown.
        hud.m_ActiveSkillSlot[0]->Clear();
        game.Wait(0.1f);
    }
}

// Follows MP as a ledger at 10 per unit: 100, then 90 after one tap, 70 at the cap of three, and
// 60 once a fallen unit is replaced.
TEST_F(SummonSkills, TheBarSummonsByTapAndByItsSwitchWithinMPCoolTimeAndCap)
{
    SkillTable& row = *Tables().Find_SKT_Table(10);
    row.m_DefaultNeedMP = 10;
    row.m_fDefaultCoolTime = 1;
    stage.m_UnitMaxSpawnCnt[0] = 3;
    // A reference to the live stat, so writing it changes what the hero can pay and reading it
    // shows what was spent.
    float& mp = base.m_Stat->m_CurMP;
    mp = 5;
    game.Settle();
    EXPECT_FALSE(game.CanTap("SkillSlot.ClickBtn"));

    mp = 100;
    game.Wait(0.1f);
    game.Tap("SkillSlot.ClickBtn");
    game.Tap("SkillSlot.ClickBtn"); // Still cooling.
    game.Wait(0.7f);
    EXPECT_EQ(Units().size(), 1u);
    EXPECT_EQ(mp, 90);

    game.Tap("StageWindow.m_AutoSpwanUnit", 0);
    // Five seconds at a cool time of one second would allow more than two further units, so it is
    // the cap that stops the count at 3.
    game.Wait(5);
    EXPECT_EQ(Units().size(), 3u);
    EXPECT_EQ(stage.m_UnitSpawnCnt[0], 3);
    EXPECT_EQ(mp, 70);

    // A death frees a place, and the switch fills it again.
    Units()[0]->AddDamage(1e9, false, nullptr);
    game.Wait(1.5f);
    EXPECT_EQ(stage.m_UnitSpawnCnt[0], 3);
    EXPECT_EQ(mp, 60);
}

// Covers two ways for a unit to go: killed by damage, and its node destroyed outright. In both
// cases the monster that was after it must aim at the hero again.
TEST_F(SummonSkills, AUnitDiesOnceHoweverManyHitsAndItsMonsterTurnsBackWhenItIsGone)
{
    Cast(10, 1);
    Cast(10, 1);
    game.Wait(0.7f);
    const auto units = Units();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(stage.m_UnitSpawnCnt[0], 2);
    MonsterCharManager& first = AddMonster({900, 0});
    MonsterCharManager& second = AddMonster({-900, 0});
    first.m_TargetDummy = units[0];
    second.m_TargetDummy = units[1];

    // Three deadly hits on one unit. If each counted as a death, the spawn count would go from 2
    // to -1 instead of 1.
    for (int hit = 0; hit < 3; ++hit)
        units[0]->AddDamage(1e9, false, &first);
    EXPECT_EQ(stage.m_UnitSpawnCnt[0], 1);
    // Checked with no wait in between, so the monster turns back at once when its unit dies.
    EXPECT_EQ(first.GetEnemyPos(), base.Position());
    EXPECT_EQ(second.GetEnemyPos(), units[1]->GetNode().Position());

    units[1]->GetNode().Destroy();
    game.Wait(0.1f);
    EXPECT_EQ(second.GetEnemyPos(), base.Position());
}
} // namespace cobalt

namespace cobalt
{
// The monster has a million HP so that it outlives all the fire, and the last check asks for any
// loss rather than a certain number.
TEST_F(SummonSkills, TurretSkillsSetTheirTurretsAndTheEscortAndTheyFire)
{
    MonsterCharManager& monster = AddMonster({150, 0}, 1e6);
    for (int skill : {74, 75, 76})
    {
        Cast(skill, 1);
        game.Wait(1);
    }
    EXPECT_EQ(Laid<Turret>(), 3u);

    Cast(44, 1);
    game.Wait(1);
    EXPECT_EQ(stage.m_DummmyRoot->GetAllInChildren<MyTurret>().size(), 1u);
    // The escort is already standing when the hero gets its target, so it has to pick up a target
    // set later.
    base.m_CurTarget = monster;
    game.Wait(2);
    EXPECT_LT(HP(monster), 1e6);
}
} // namespace cobalt
