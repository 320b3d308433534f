/*
 * Presses area, blade, arrow, poison and potion skills, lets the game run for a set time and
 * compares hit points, positions and running times with worked-out values. A test takes one of two
 * ways in: Cast sends a skill and level through its whole course, while Lay puts one effect object
 * on the floor, which SetData then gives its figures. Either way game.Wait is what moves the fight
 * on, so results are read after it. Laid objects hang under the stage's abnormal root, where tests
 * count them or fetch them. The stage state is shared by them, and switching it away from PLAYING
 * shows what stands still outside the fight.
 */
#include "battle/base/MyCharManager.h"
#include "battle/field/StagePotions.h"
#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/StageWindow.h"
#include "battle/loot/DropMpManager.h"
#include "core/GameSpeed.h"
#include "core/tables/BattleTables.h"
#include "engine/animation/ParticleSystem.h"
#include "scene/skills/SkillsScene.h"
#include "skills/SkillArena.h"
#include "skills/effects/Blades.h"
#include "skills/effects/DamageOverTime.h"
#include "skills/effects/Potions.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
// The defaults let a test give a position alone: with 1000 hit points, one plain hit of the hero's
// 100 leaves 900.
struct Placed
{
    Vec2 position;
    double hp = 1000;
    int rank = MonsterRank::Normal;
};

/// The hero's attack is 100 and it stands at the origin; the great blade's two cards are at level 0.
class AreaAndBladeSkills : public SkillArena
{
protected:
    AreaAndBladeSkills()
    {
        // Card 34 lengthens the great blade's reach and card 35 raises its damage. At level 0
        // neither adds anything, so tests can count on the plain 150 and 100.
        Tables().Find_CAD_Table(34)->m_CurLevel = 0;
        Tables().Find_CAD_Table(35)->m_CurLevel = 0;
    }

    // The pointers come back in the order given, so monsters[0] is the first one listed. The count
    // is set and not added to: a second call in one test would leave the first call's monsters out
    // of it.
    std::vector<MonsterCharManager*> Place(std::initializer_list<Placed> monsters)
    {
        std::vector<MonsterCharManager*> placed;
        for (const Placed& monster : monsters)
            placed.push_back(&AddMonster(monster.position, monster.hp, monster.rank));
        // As a wave would count them.
        enemies.m_CurMonCnt = static_cast<int>(placed.size());
        return placed;
    }

    /// Lays an object from its real template where no skill would, to watch it alone.
    template <class T>
    static T& Lay(T& (*build)(Node&), Vec2 place)
    {
        // The object has no figures of its own until the test calls SetData. One that ends by
        // being destroyed leaves the returned reference dangling, so tests then ask Laid for a
        // count instead.
        return LayAt(Prefab<T>(build), place);
    }

    // A cast writes its running time into this row, and the row keeps it afterwards.
    static SkillTable& Row(int index) { return *Tables().Find_SKT_Table(index); }

    double HeroDistance(const MonsterCharManager& monster) const
    {
        return Distance(monster.Position(), base.Position());
    }
};

// What each skill's cast does to the monsters around the hero, a while after the press.
TEST_F(AreaAndBladeSkills, EachCastStrikesWhatItReaches)
{
    struct Case
    {
        int skill;
        int level;
        std::vector<Placed> monsters;
        // Long enough for the strike to arrive, yet short enough to fix the number of ticks: the
        // poison's 1.5 s hold one tick of 300, which takes the boss from 1000 to 700.
        float seconds;
        // Expected hit points, in the order of the monsters above.
        std::vector<double> hp;
    };
    constexpr int Boss = MonsterRank::Boss;
    // The monsters stand where a wrong edge or angle would show. In the first row 3 x 100 takes
    // 300 from the one at 299, and the one at exactly 300 keeps its 1000. For six blades the
    // directions are 60 degrees apart starting from straight up, so (-260, -150), at 210 degrees,
    // is hit, while (300, 0) lies midway between two blades and is missed.
    const Case cases[] = {
        // The blast: factor 3 within 300, strictly.
        {3, 1, {{{299, 0}}, {{0, -300}}}, 1, {700, 1000}},
        // The pull: its radius is 500 from the first press at a regular level, the edge included.
        {14, 1, {{{500, 0}}, {{0, 501}}}, 1, {900, 1000}},
        {14, 5, {{{0, -300}, 2500}}, 1, {1500}},
        // The slow-motion blast: factor 1 at level 2, within 900 strictly.
        {19, 2, {{{100, 0}}, {{0, 900}}}, 3, {900, 1000}},
        // The touch deals 1 wherever the monster stands, however strong the hero.
        {82, 3, {{{5000, 0}}, {{-3000, 4000}, 1000, Boss}}, 0.1f, {999, 999}},
        // Small blades: 4, 6 and 8 of them at half, once and thrice the attack, each striking a monster once.
        {27, 1, {{{0, 300}}, {{300, 0}}, {{212, 212}}}, 2, {950, 950, 1000}},
        {28, 2, {{{0, 300}}, {{-260, -150}}, {{300, 0}}}, 2, {900, 900, 1000}},
        {29, 5, {{{212, 212}}, {{0, -300}}}, 2, {700, 700}},
        // The great blade flies at the hero's target with the plain attack and a reach of 150.
        {39, 3, {{{400, 0}}, {{0, -500}}}, 3, {900, 1000}},
        // Arrows: twice, ten and thirty times the attack, striking at once and then a quarter second later.
        {52, 1, {{{300, 0}, 5000}}, 1.5f, {4600}},
        {53, 1, {{{300, 0}, 5000}}, 1.5f, {3000}},
        {54, 2, {{{300, 0}, 10000}}, 1.5f, {4000}},
        // The poison takes the boss first, at thrice the attack a second.
        {47, 3, {{{100, 0}}, {{500, 0}, 1000, Boss}}, 1.5f, {1000, 700}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "Skill" << c.skill << " at level " << c.level);
        std::vector<MonsterCharManager*> placed;
        for (const Placed& monster : c.monsters)
            placed.push_back(&AddMonster(monster.position, monster.hp, monster.rank));
        enemies.m_CurMonCnt = static_cast<int>(placed.size());
        // The great blade flies at this target, so the first monster listed is the one it must
        // hit.
        base.m_CurTarget = placed.front();

        Cast(c.skill, c.level);
        game.Wait(c.seconds);
        for (size_t k = 0; k < placed.size(); ++k)
            EXPECT_NEAR(HP(*placed[k]), c.hp[k], 1e-3) << "monster " << k;

        // Monsters and laid objects outlive a case, and a blade or arrow still in flight would
        // strike the next case's monsters. The field is therefore emptied, and two seconds pass
        // before the next press.
        enemies.RemoveInstant();
        stage.m_StageAbnormalRoot->DestroyChildren();
        game.Wait(2);
    }
}

TEST_F(AreaAndBladeSkills, ThePullBringsTheMonstersAndTheMPInToTheHero)
{
    // Their distances are 300, about 320 and 400, all inside the pull.
    const auto monsters = Place({{{300, 0}}, {{-200, 250}}, {{0, -400}}});
    const auto dropMP = [](Vec2 place) -> StageMpPotionMini& {
        StageMpPotionMini& mp = *Main::m_DropMpManager->GetEmptyMPItem();
        mp.Enable();
        mp.Init(place);
        return mp;
    };
    // The two potions stand on either side of the pull's reach for MP: 750 is still drawn in, 751
    // is not.
    StageMpPotionMini& near = dropMP({0, 750});
    StageMpPotionMini& far = dropMP({-751, 0});
    Cast(14, 2);
    game.Wait(2);
    EXPECT_FALSE(near.m_Enable); // Taken.
    EXPECT_TRUE(far.m_Enable);
    // An exact comparison, because a potion out of reach must not have been moved at all.
    EXPECT_EQ(far.GetNode().Position(), Vec2(-751, 0));
    // Each is drawn to within 30 of the hero along each axis; there their bodies and the base's push one another apart.
    for (const MonsterCharManager* monster : monsters)
        EXPECT_LT(HeroDistance(*monster), 100);
}

TEST_F(AreaAndBladeSkills, ThePullWidensOnlyWithAPressAtARegularLevel)
{
    const auto monsters = Place({{{400, 0}, 5000}});
    // Level 0 is not a regular level, so the pull still has its first, shorter radius and misses a
    // monster at 400.
    Cast(14, 0);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 5000);

    Cast(14, 1);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 4900);

    // The last pull drew the monster in, so it has to be put back out. At 450 it lies beyond the
    // 400 already tried but within 500.
    monsters[0]->GetNode().SetPosition({450, 0});
    // Level 6 widens nothing itself, but the radius gained by the press at level 1 is kept, so
    // this one reaches 450 and takes another 100.
    Cast(14, 6);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 4800);
}

TEST_F(AreaAndBladeSkills, TheSlowMotionBlastFlingsSurvivorsToItsEdgeAndTheFallenFarther)
{
    // One survives the blast, one has only 50 hit points and falls, and one stands far outside.
    // The survivor ends on the blast's edge at 900, the fallen one near 700, each still on the
    // axis it started from, and the third must not stir.
    const auto monsters = Place({{{100, 0}}, {{0, -100}, 50}, {{2000, 0}}});
    Cast(19, 1);
    game.Wait(4);
    EXPECT_NEAR(monsters[0]->Position().x, 900, 1);
    EXPECT_NEAR(monsters[0]->Position().y, 0, 1);
    EXPECT_NEAR(monsters[1]->Position().x, 0, 1);
    // It goes back to the pool a moment before its fling has quite ended.
    EXPECT_NEAR(monsters[1]->Position().y, -700, 2);
    EXPECT_EQ(monsters[2]->Position(), Vec2(2000, 0));
}

TEST_F(AreaAndBladeSkills, TheSlowMotionGivesThePlayersSpeedBackEvenWhenTwoCastsOverlap)
{
    // It stands well outside the blast's 900, so no strike touches it.
    Place({{{5000, 0}}});
    User().m_isPayOnce = true;
    GameSpeed::Set(2);
    Cast(19, 1);
    game.Wait(0.3f); // 0.6 s of the game: the effect has come.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // This press comes while the scale is already 0.1. If the cast took that for the player's
    // speed, the game would stay slow after both had ended. The last check wants the 2 that was
    // set before the first.
    Cast(19, 1);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    game.Wait(0.6f); // The first cast has struck; the second still gathers.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    game.Wait(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(base.m_isAttacking);
}

TEST_F(AreaAndBladeSkills, TheCullingFellsAShareOfTheMonstersThatAreNotBossesFirstInTheListFirst)
{
    struct Case
    {
        int level;
        int monsters;
        int fallen;
    };
    // The share is rounded down: at level 1 nine monsters lose two but three lose none, and at
    // level 5 a lone monster is spared. The last case has no monster but the boss.
    for (const Case c : {Case{1, 9, 2}, {5, 1, 0}, {2, 3, 1}, {1, 3, 0}, {0, 4, 1}, {5, 0, 0}})
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.monsters << " monsters");
        // A boss is never felled, nor counted: the wave never ends here.
        MonsterCharManager& boss = AddMonster({0, 300}, 1000, MonsterRank::Boss);
        std::vector<bool> fell;
        std::vector<MonsterCharManager*> placed;
        // Every second one is a sub-boss. With nine monsters at level 1 the fallen are a normal
        // one and a sub-boss, which shows that sub-bosses are not spared as the boss is.
        for (int k = 0; k < c.monsters; ++k)
            placed.push_back(&AddMonster({300, 100.f * k}, 1000, k % 2 ? MonsterRank::SubBoss : MonsterRank::Normal));

        Cast(36, c.level);
        game.Wait(1.5f);
        for (int k = 0; k < c.monsters; ++k)
        {
            EXPECT_EQ(placed[k]->isDie(), k < c.fallen) << "monster " << k;
            if (k < c.fallen)
            {
                EXPECT_LT(placed[k]->GetNode().Scale().x, 0.5f); // Shrinking away.
            }
        }
        EXPECT_EQ(HP(boss), 1000);
        // The boss and the monsters still standing must go, or the next case would count them in
        // its share.
        enemies.RemoveInstant();
    }
}

TEST_F(AreaAndBladeSkills, TheCullingFellsNothingOnceTheFightIsOver)
{
    const auto monsters = Place({{{300, 0}}, {{0, 300}}});
    Cast(36, 5);
    // The state changes after the press and before the strike, so the skill has to look at it when
    // it strikes and not only when it is pressed.
    stage.m_StageState = STAGESTATE::KillAllMonster;
    game.Wait(1.5f);
    EXPECT_EQ(HP(*monsters[0]), 1000);
    EXPECT_EQ(HP(*monsters[1]), 1000);
}

TEST_F(AreaAndBladeSkills, PotionsLieAnywhereOnTheFloorAndOnlyWhileAMonsterLives)
{
    // Half the side of the floor on which the potions may land: each coordinate falls from -1500
    // up to, but not including, 1500.
    stage.m_pSST->m_iMobSpawnRange = 1500;
    // With no monster alive nothing is laid, yet the row still gets its ten seconds.
    Cast(46, 2);
    game.Wait(1);
    EXPECT_EQ(Laid<HpPotion>(), 0u);
    EXPECT_EQ(Row(46).m_LifeTime, 10);

    // Any living monster will do, even one far beyond the floor the potions land on.
    Place({{{5000, 5000}}});
    for (int k = 0; k < 6; ++k)
    {
        // Skills 45 and 46 take turns, three presses each, so half of the six potions are attack
        // potions. The six seconds this takes are shorter than a potion's life, so the first still
        // lies there at the count.
        Cast(45 + k % 2, 1);
        game.Wait(1);
    }
    std::vector<Vec2> places;
    for (Node* potion : {stage.m_StageAbnormalRoot.Get()})
    {
        for (const auto& child : potion->Children())
            places.push_back(child->Position());
    }
    ASSERT_EQ(places.size(), 6u);
    EXPECT_EQ(Laid<AtkPotion>(), 3u);
    for (const Vec2 place : places)
    {
        EXPECT_GE(std::min(place.x, place.y), -1500);
        EXPECT_LT(std::max(place.x, place.y), 1500);
    }
    EXPECT_GT(std::ranges::max(places, {}, [](Vec2 p) { return Length(p); }).x, 0);
}

TEST_F(AreaAndBladeSkills, APotionIsTakenWithinFiftyOfTheHeroAndOnlyWhileTheFightIsOn)
{
    base.m_Stat->m_CurHP = 500;
    // Laid at exactly 50, where it would not be taken; it moves to 49 only once the fight has
    // stopped.
    HpPotion& heal = Lay(BuildHpPotion, {50, 0});
    heal.SetData(20);
    AtkPotion& attack = Lay(BuildAtkPotion, {0, -49});
    attack.SetData(4);
    HpPotion& far = Lay(BuildHpPotion, {400, 0});
    far.SetData(20);
    const double bonus = base.m_AtKPotionValue;

    stage.m_StageState = STAGESTATE::KillAllMonster;
    heal.GetNode().SetPosition({49, 0});
    // Twenty seconds are longer than a potion's life. That both heals still lie there shows that
    // outside the fight a potion neither runs out nor is picked up.
    game.Wait(20);
    EXPECT_EQ(Laid<HpPotion>(), 2u);
    EXPECT_EQ(base.m_AtKPotionValue, bonus);

    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(0.1f);
    // A heal of 20 gives back 20 percent of the maximum of 1000: 500 + 200 = 700.
    EXPECT_EQ(BaseHP(), 700);
    EXPECT_EQ(base.m_AtKPotionValue, bonus + 4);
    EXPECT_EQ(Laid<AtkPotion>(), 0u);
    ASSERT_EQ(Laid<HpPotion>(), 1u);

    game.Wait(10); // Its life was its template's.
    EXPECT_EQ(Laid<HpPotion>(), 0u);
}

TEST_F(AreaAndBladeSkills, APotionAtExactlyFiftyIsLeft)
{
    // (30, 40) is exactly 50 from the hero, so the distance has to be less than 50, not equal to
    // it.
    Lay(BuildHpPotion, {30, 40}).SetData(20);
    game.Wait(1);
    EXPECT_EQ(Laid<HpPotion>(), 1u);
}

TEST_F(AreaAndBladeSkills, APoisonTicksAtOnceThenEachSecondWhileItsMonsterLives)
{
    const auto monsters = Place({{{200, 0}, 1000}});
    // The poison hangs on the monster's own root and not on the stage's, so it goes where the
    // monster goes.
    PoisonDamage& poison = Prefab<PoisonDamage>(BuildPoisonDamage).Instantiate(*monsters[0]->m_AbnormalRoot);
    poison.SetData(monsters[0], 150);
    game.Wait(0.1f);
    EXPECT_EQ(HP(*monsters[0]), 850);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 700);

    stage.m_StageState = STAGESTATE::KillAllMonster;
    const float life = poison.m_Effect.m_LifeTime;
    // Five seconds outside the fight cost the poison none of its life. Over the 2.1 s of fight in
    // this test it ticks three times, at 0, 1 and 2 s: 850, 700, 550.
    game.Wait(5);
    EXPECT_EQ(poison.m_Effect.m_LifeTime, life);
    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 550);
}

TEST_F(AreaAndBladeSkills, ABurnSortsItsFlamesWithItsMonsterAndTicksFromTheHeroOutwards)
{
    // The half in 30.5 shows how the sorting order is rounded: y is cut to 30 and then multiplied
    // by -10, which gives -300 and not -305.
    const auto monsters = Place({{{200, 30.5f}, 120}, {{0, 600}}});
    FireDamage& burn = Prefab<FireDamage>(BuildFireDamage).Instantiate(*monsters[0]->m_AbnormalRoot);
    burn.SetData(monsters[0], 100);
    const auto flames = burn.m_Effect.m_HitEffect->GetAllInChildren<ParticleSystem>();
    // Without any flames the loop below would pass without checking a thing.
    ASSERT_FALSE(flames.empty());
    for (const auto& particles : flames)
    {
        EXPECT_EQ(particles->Layer(), SortingLayer::Char);
        EXPECT_EQ(particles->Order(), -300);
    }

    // Two ticks of 100 meet 120 hit points: the first leaves 20 and the second, a second later,
    // fells it.
    game.Wait(1.1f);
    EXPECT_TRUE(monsters[0]->isDie());
    game.Wait(1.5f);
    EXPECT_GT(monsters[0]->Position().x, 700); // Thrown away from the hero.
    EXPECT_EQ(HP(*monsters[1]), 1000);
}

TEST_F(AreaAndBladeSkills, AOnceAttackBladeStrikesOneMonsterInAllAndIsGone)
{
    // The first two are both close to the blade's start. The one at (40, 10) is nearer, about 41
    // against 60, yet the single strike goes to the first one listed.
    const auto monsters = Place({{{60, 0}}, {{40, 10}}, {{0, 80}}});
    Lay(BuildMiniDirectSwordField, {0, 0}).SetData(100, {1, 0}, true);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 900);
    EXPECT_EQ(HP(*monsters[1]), 1000);
    EXPECT_EQ(HP(*monsters[2]), 1000);
    EXPECT_EQ(Laid<MiniDirectSword_Field>(), 0u);
}

TEST_F(AreaAndBladeSkills, AStraightBladeFliesOnlyWhileTheFightIsOnAndEndsWithItsTemplatesLife)
{
    BigDirectSword_Field& blade = Lay(BuildBigDirectSwordField, {0, 0});
    blade.SetData(100, {0, -1}, 300);
    // A reach of 300 is twice the plain 150, and the blade is drawn at twice its size to match.
    EXPECT_EQ(blade.GetNode().Scale(), Vec2(2));
    // Unturned, the blade points up. Straight down can come out as 180 or -180, so the sign is
    // dropped.
    EXPECT_FLOAT_EQ(std::abs(blade.m_RotRoot->Rotation()), 180);

    stage.m_StageState = STAGESTATE::KillAllMonster;
    game.Wait(1);
    EXPECT_EQ(blade.GetNode().Position(), Vec2(0, 0));

    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(1);
    EXPECT_NEAR(blade.GetNode().Position().y, -200, 10);
    // By now it has flown for 6.5 s of the fight, which is past its life.
    game.Wait(5.5f);
    EXPECT_EQ(Laid<BigDirectSword_Field>(), 0u);
}

TEST_F(AreaAndBladeSkills, ABouncingBladeStaysInItsSquareAndFollowsTheHero)
{
    const auto monsters = Place({{{-150, -150}, 100000}});
    FlowSword_Field& blade = Lay(BuildFlowSwordField, {0, 0});
    blade.SetData(100, 15);
    // A square and not a circle, so the larger of the two offsets counts. It is measured from
    // where the hero stands now, which is what lets the check hold after the hero moves.
    const auto inSquare = [&] {
        const Vec2 offset = blade.GetNode().Position() - base.Position();
        return std::max(std::abs(offset.x), std::abs(offset.y)) <= FlowSword_Field::kHalfSize;
    };
    for (int k = 0; k < 40; ++k)
    {
        game.Wait(0.1f);
        EXPECT_TRUE(inSquare()) << "after " << (k + 1) / 10.f << " s";
    }
    // It has passed the monster more than once, striking it each time its interval ran out on the way.
    EXPECT_LT(HP(*monsters[0]), 100000 - 200);

    base.GetNode().SetPosition({1500, 800});
    // The blade gets six seconds to catch up with the moved hero. At 10 s in all it is still
    // within its 15; the next six take it past them.
    game.Wait(6);
    EXPECT_TRUE(inSquare());
    game.Wait(6);
    EXPECT_FALSE(blade.m_Effect.m_Enable);
    EXPECT_EQ(Laid<FlowSword_Field>(), 1u); // Hidden, not destroyed.
}

TEST_F(AreaAndBladeSkills, AShockWaveGrowsInEveryStateAndPassesByWhatItReachedOutsideTheFight)
{
    const auto monsters = Place({{{100, 0}}, {{0, 400}}, {{600, 0}}});
    stage.m_StageState = STAGESTATE::KillAllMonster;
    ShockWave_Field& wave = Lay(BuildShockWaveField, {0, 0});
    wave.SetData(100, 500);
    game.Wait(0.15f);
    // The range has to lie between the first two monsters when the fight resumes. The one at 100
    // has then been passed without harm, and the one at 400 is still to be struck.
    EXPECT_GT(wave.m_CurRange, 100);
    EXPECT_LT(wave.m_CurRange, 400);

    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 1000);
    EXPECT_EQ(HP(*monsters[1]), 900);
    // At 600 it stands beyond the wave's full range of 500.
    EXPECT_EQ(HP(*monsters[2]), 1000);
    EXPECT_EQ(Laid<ShockWave_Field>(), 0u);

    // A wave with no range to grow through ends almost at once instead of staying on the floor.
    Lay(BuildShockWaveField, {0, 0}).SetData(100, 0);
    game.Wait(0.05f);
    EXPECT_EQ(Laid<ShockWave_Field>(), 0u);
}

TEST_F(AreaAndBladeSkills, ATornadoHuntsTheNearestStrikesEachSecondAndDrawsItIn)
{
    const auto monsters = Place({{{300, 0}}, {{-600, 0}, 1000, MonsterRank::Boss}});
    Tornado& tornado = Lay(BuildTornado, {0, 0});
    tornado.SetData(50, 30, 12);
    // At 30 frames a second those 200 units take 17 frames, about 0.57 s. The first strike
    // therefore falls inside this wait, and the second, at about 1.57 s, inside the next.
    game.Wait(0.8f); // 200 units at 12 a frame.
    EXPECT_EQ(HP(*monsters[0]), 950);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 900);
    EXPECT_LT(Distance(monsters[0]->Position(), tornado.GetNode().Position()), Tornado::kReach);
    EXPECT_EQ(tornado.GetNode().Depth(), tornado.GetNode().Position().y + 10);

    // A boss is only struck.
    monsters[0]->m_Stat->m_CurHP = 0;
    monsters[0]->Die();
    game.Wait(4);
    EXPECT_LT(HP(*monsters[1]), 1000);
    EXPECT_EQ(monsters[1]->Position(), Vec2(-600, 0));

    // That makes 35.8 s in all, past the 30 it was given. Its node can still be asked because the
    // tornado is hidden, not destroyed.
    game.Wait(30);
    EXPECT_FALSE(tornado.GetNode().IsActive());
}

TEST_F(AreaAndBladeSkills, TheBasesTornadoBuffLoosesAWhirlwindFromTheBase)
{
    base.MakeTornado();
    ASSERT_EQ(Laid<Tornado>(), 1u);
    const auto tornado = stage.m_StageAbnormalRoot->GetAllInChildren<Tornado>().front();
    // No frame has passed since it was made, so its life is still whole.
    EXPECT_EQ(tornado->m_Effect.m_CurATK, 10);
    EXPECT_EQ(tornado->m_Effect.m_LifeTime, 10);
}

TEST_F(AreaAndBladeSkills, AnArrowStrikesEachMonsterOnceARoundAndRestsWhenNoneIsLeft)
{
    // From the origin the nearest is at 200, and from there the one at 400. The one at -300 comes
    // last, 700 away from the arrow's second hit, and has hit points enough for a second round.
    const auto monsters = Place({{{200, 0}}, {{400, 0}}, {{-300, 0}, 5000}});
    OneAttackArrow& arrow = Lay(BuildOneAttackArrow, {0, 0});
    arrow.SetData(100, 5);
    // The first round, nearest first: each struck once, the last 1.3 s after the arrow was loosed.
    game.Wait(1.4f);
    for (const MonsterCharManager* monster : monsters)
        EXPECT_EQ(monster->m_Stat->m_MaxHP - HP(*monster), 100);
    EXPECT_FLOAT_EQ(arrow.m_Effect.m_CurAttackInterval, 1);
    // The second begins with the nearest, where the arrow now is.
    game.Wait(0.5f);
    EXPECT_EQ(HP(*monsters[2]), 4800);
    EXPECT_EQ(HP(*monsters[0]), 900);

    enemies.RemoveInstant();
    game.Wait(0.1f);
    EXPECT_FALSE(arrow.m_Effect.m_Enable);
    EXPECT_FALSE(arrow.GetNode().IsActive());
}

TEST_F(AreaAndBladeSkills, TheLongArrowLivesLongerWithTheLevelAtTheSameDamage)
{
    struct Case
    {
        int level;
        float seconds;
    };
    // Life grows by five seconds a level up to 15 and goes no higher at level 4. Levels 1 to 3 all
    // deal thirty times the attack, 3000.
    for (const Case c : {Case{1, 5}, {2, 10}, {3, 15}, {4, 15}, {0, 5}})
    {
        Cast(54, c.level);
        game.Wait(0.6f);
        EXPECT_EQ(Row(54).m_LifeTime, c.seconds);
        const auto arrows = stage.m_StageAbnormalRoot->GetAllInChildren<OneAttackArrow>();
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_NEAR(arrows.front()->m_Effect.m_LifeTime, c.seconds, 0.1f);
        EXPECT_EQ(arrows.front()->m_Effect.m_CurATK, c.level == 4 ? 30000 : c.level == 0 ? 100 : 3000);
        // An arrow left from this level would be counted in the next case, which expects exactly
        // one.
        stage.m_StageAbnormalRoot->DestroyChildren();
        game.Wait(0.1f);
    }
}

TEST_F(AreaAndBladeSkills, TheBladeSkillsLayTheirBladesAndShowTheirRunningTimes)
{
    Cast(8, 2);
    game.Wait(0.6f);
    const auto tornadoes = stage.m_StageAbnormalRoot->GetAllInChildren<Tornado>();
    ASSERT_EQ(tornadoes.size(), 3u);
    for (const auto& tornado : tornadoes)
    {
        // Written with 0.2f because the factor is a float: widened to double it is slightly more
        // than 0.2, and a plain 20 would not compare equal.
        EXPECT_DOUBLE_EQ(tornado->m_Effect.m_CurATK, 100 * double(0.2f));
        // They land in a square reaching 300 from the hero along each axis, so the farthest spot
        // is a corner, about 424 away.
        EXPECT_LE(Distance(tornado->GetNode().Position(), base.Position()), 300 * std::sqrt(2.f));
    }
    EXPECT_EQ(Row(8).m_LifeTime, 0);

    Cast(18, 4);
    game.Wait(0.7f);
    ASSERT_EQ(Laid<FlowSword_Field>(), 1u);
    EXPECT_EQ(stage.m_StageAbnormalRoot->GetAllInChildren<FlowSword_Field>().front()->m_Effect.m_CurATK, 250);
    EXPECT_EQ(Row(18).m_LifeTime, 15);
    EXPECT_EQ(Main::m_StageWindow->m_ActiveSkillSlot.front()->m_pSKT, &Row(18));

    Cast(29, 0);
    game.Wait(0.7f);
    const auto blades = stage.m_StageAbnormalRoot->GetAllInChildren<MiniDirectSword_Field>();
    ASSERT_EQ(blades.size(), 8u);
    EXPECT_EQ(blades.front()->m_Effect.m_CurATK, 100);
    // Eight blades are 45 degrees apart, so the third would be at 90, but it flies at 91, turning
    // left from straight up: about (-0.9998, -0.0175).
    EXPECT_NEAR(blades[2]->m_vDir.x, -std::sin(91 * kRadiansPerDegree), 1e-5);
    EXPECT_NEAR(blades[2]->m_vDir.y, std::cos(91 * kRadiansPerDegree), 1e-5);
}

TEST_F(AreaAndBladeSkills, TheGreatBladeTakesItsCardsAndWithNoTargetTheWayTheHeroHeads)
{
    // Card 34 adds one unit of reach a level, 150 + 50 = 200. Card 35 adds a thousandth of the
    // attack a level, so 500 levels make 100 into about 150.
    Tables().Find_CAD_Table(34)->m_CurLevel = 50;
    Tables().Find_CAD_Table(35)->m_CurLevel = 500;
    // With neither a target nor a heading the direction is zero, and the blade stays where it was
    // laid, on the hero.
    base.m_CurTarget = nullptr;
    base.m_vMoveDir = {0, 0};
    Cast(39, 1);
    game.Wait(0.7f);
    const auto blades = stage.m_StageAbnormalRoot->GetAllInChildren<BigDirectSword_Field>();
    ASSERT_EQ(blades.size(), 1u);
    EXPECT_EQ(blades.front()->m_vDir, Vec2(0));
    EXPECT_EQ(blades.front()->m_fAttackRange, 200);
    EXPECT_DOUBLE_EQ(blades.front()->m_Effect.m_CurATK, 100 * double(1 + 0.001f * 500));
    EXPECT_EQ(blades.front()->GetNode().Position(), base.Position());
}

TEST_F(AreaAndBladeSkills, ThePoisonShowsItsMinuteAndThePotionsTheirsEvenWithNoMonster)
{
    Cast(47, 2);
    game.Wait(1);
    EXPECT_EQ(Row(47).m_LifeTime, 60);
    EXPECT_EQ(Main::m_StageWindow->m_ActiveSkillSlot.front()->m_pSKT, &Row(47));
    EXPECT_TRUE(stage.m_StageAbnormalRoot->GetAllInChildren<PoisonDamage>().empty());

    // At a level with no set-up the poison rides on its monster and does nothing.
    const auto monsters = Place({{{100, 0}}});
    Cast(47, 7);
    game.Wait(3);
    EXPECT_EQ(monsters[0]->m_AbnormalRoot->GetAllInChildren<PoisonDamage>().size(), 1u);
    EXPECT_EQ(HP(*monsters[0]), 1000);
}
} // namespace
} // namespace cobalt
