#include "battle/base/MyCharManager.h"
#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/StageWindow.h"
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
        Tables().Find_CAD_Table(34)->m_CurLevel = 0;
        Tables().Find_CAD_Table(35)->m_CurLevel = 0;
    }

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
        return LayAt(Prefab<T>(build), place);
    }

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
        float seconds;
        std::vector<double> hp;
    };
    constexpr int Boss = MonsterRank::Boss;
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
        base.m_CurTarget = placed.front();

        Cast(c.skill, c.level);
        game.Wait(c.seconds);
        for (size_t k = 0; k < placed.size(); ++k)
            EXPECT_NEAR(HP(*placed[k]), c.hp[k], 1e-3) << "monster " << k;

        enemies.RemoveInstant();
        stage.m_StageAbnormalRoot->DestroyChildren();
        game.Wait(2);
    }
}

TEST_F(AreaAndBladeSkills, ThePullBringsTheMonstersAndTheMPInToTheHero)
{
    const auto monsters = Place({{{300, 0}}, {{-200, 250}}, {{0, -400}}});
    Cast(14, 2);
    game.Wait(2);
    // Each is drawn to within 30 of the hero along each axis; there their bodies and the base's push one another apart.
    for (const MonsterCharManager* monster : monsters)
        EXPECT_LT(HeroDistance(*monster), 100);
}

TEST_F(AreaAndBladeSkills, ThePullWidensOnlyWithAPressAtARegularLevel)
{
    const auto monsters = Place({{{400, 0}, 5000}});
    Cast(14, 0);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 5000);

    Cast(14, 1);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 4900);

    monsters[0]->GetNode().SetPosition({450, 0});
    Cast(14, 6);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 4800);
}

TEST_F(AreaAndBladeSkills, TheSlowMotionBlastFlingsSurvivorsToItsEdgeAndTheFallenFarther)
{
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
    Place({{{5000, 0}}});
    User().m_isPayOnce = true;
    GameSpeed::Set(2);
    Cast(19, 1);
    game.Wait(0.3f); // 0.6 s of the game: the effect has come.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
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
    for (const Case c : {Case{1, 9, 2}, {5, 1, 0}, {2, 3, 1}, {1, 3, 0}, {0, 4, 1}, {5, 0, 0}})
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.monsters << " monsters");
        // A boss is never felled, nor counted: the wave never ends here.
        MonsterCharManager& boss = AddMonster({0, 300}, 1000, MonsterRank::Boss);
        std::vector<bool> fell;
        std::vector<MonsterCharManager*> placed;
        for (int k = 0; k < c.monsters; ++k)
            placed.push_back(&AddMonster({300, 100.f * k}, 1000, k % 2 ? MonsterRank::SubBoss : MonsterRank::Normal));

        Cast(36, c.level);
        game.Wait(1.5f);
        for (int k = 0; k < c.monsters; ++k)
        {
            EXPECT_EQ(placed[k]->isDie(), k < c.fallen) << "monster " << k;
            if (k < c.fallen)
                EXPECT_LT(placed[k]->GetNode().Scale().x, 0.5f); // Shrinking away.
        }
        EXPECT_EQ(HP(boss), 1000);
        enemies.RemoveInstant();
    }
}

TEST_F(AreaAndBladeSkills, PotionsLieAnywhereOnTheFloorAndOnlyWhileAMonsterLives)
{
    stage.m_pSST->m_iMobSpawnRange = 1500;
    Cast(46, 2);
    game.Wait(1);
    EXPECT_EQ(Laid<HpPotion>(), 0u);
    EXPECT_EQ(Row(46).m_LifeTime, 10);

    Place({{{5000, 5000}}});
    for (int k = 0; k < 6; ++k)
    {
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
    HpPotion& heal = Lay(BuildHpPotion, {50, 0});
    heal.SetData(20);
    AtkPotion& attack = Lay(BuildAtkPotion, {0, -49});
    attack.SetData(4);
    HpPotion& far = Lay(BuildHpPotion, {400, 0});
    far.SetData(20);
    const double bonus = base.m_AtKPotionValue;

    stage.m_StageState = STAGESTATE::KillAllMonster;
    heal.GetNode().SetPosition({49, 0});
    game.Wait(20);
    EXPECT_EQ(Laid<HpPotion>(), 2u);
    EXPECT_EQ(base.m_AtKPotionValue, bonus);

    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(0.1f);
    EXPECT_EQ(BaseHP(), 700);
    EXPECT_EQ(base.m_AtKPotionValue, bonus + 4);
    EXPECT_EQ(Laid<AtkPotion>(), 0u);
    ASSERT_EQ(Laid<HpPotion>(), 1u);

    game.Wait(10); // Its life was its template's.
    EXPECT_EQ(Laid<HpPotion>(), 0u);
}

TEST_F(AreaAndBladeSkills, APotionAtExactlyFiftyIsLeft)
{
    Lay(BuildHpPotion, {30, 40}).SetData(20);
    game.Wait(1);
    EXPECT_EQ(Laid<HpPotion>(), 1u);
}

TEST_F(AreaAndBladeSkills, APoisonTicksAtOnceThenEachSecondWhileItsMonsterLives)
{
    const auto monsters = Place({{{200, 0}, 1000}});
    PoisonDamage& poison = Prefab<PoisonDamage>(BuildPoisonDamage).Instantiate(*monsters[0]->m_AbnormalRoot);
    poison.SetData(monsters[0], 150);
    game.Wait(0.1f);
    EXPECT_EQ(HP(*monsters[0]), 850);
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 700);

    stage.m_StageState = STAGESTATE::KillAllMonster;
    const float life = poison.m_Effect.m_LifeTime;
    game.Wait(5);
    EXPECT_EQ(poison.m_Effect.m_LifeTime, life);
    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(1);
    EXPECT_EQ(HP(*monsters[0]), 550);
}

TEST_F(AreaAndBladeSkills, ABurnSortsItsFlamesWithItsMonsterAndTicksFromTheHeroOutwards)
{
    const auto monsters = Place({{{200, 30.5f}, 120}, {{0, 600}}});
    FireDamage& burn = Prefab<FireDamage>(BuildFireDamage).Instantiate(*monsters[0]->m_AbnormalRoot);
    burn.SetData(monsters[0], 100);
    const auto flames = burn.m_Effect.m_HitEffect->GetAllInChildren<ParticleSystem>();
    ASSERT_FALSE(flames.empty());
    for (const auto& particles : flames)
    {
        EXPECT_EQ(particles->Layer(), SortingLayer::Char);
        EXPECT_EQ(particles->Order(), -300);
    }

    game.Wait(1.1f);
    EXPECT_TRUE(monsters[0]->isDie());
    game.Wait(1.5f);
    EXPECT_GT(monsters[0]->Position().x, 700); // Thrown away from the hero.
    EXPECT_EQ(HP(*monsters[1]), 1000);
}
} // namespace
} // namespace cobalt
