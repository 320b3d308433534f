/*
 * Runs the skills that lay fields, bombs and turrets in a live arena and checks whom they strike,
 * how hard and when they end. A test either casts a skill through the registry, which lays its
 * effect only after part of a cast timeline, or lays a template itself and starts it with SetData.
 * Waits then move the game on, and the results are read from the monsters, the skill rows and the
 * children of the stage's effect root. Some tests write the stage state directly, because whether
 * an effect counts down, strikes or ages can depend on it.
 */
#include "battle/allies/Traps.h"
#include "battle/base/MyCharManager.h"
#include "battle/hud/StageWindow.h"
#include "core/GameSpeed.h"
#include "core/UserData.h"
#include "core/tables/BattleTables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "scene/skills/SkillsScene.h"
#include "skills/SkillArena.h"
#include "skills/effects/AreaFields.h"
#include "skills/effects/Bombs.h"
#include "skills/effects/Turrets.h"

namespace cobalt
{
namespace
{
/// Long enough for a field laid at 35/60 s to have acted once, and short of any field's second action.
constexpr float kOneAction = 0.7f;

class FieldSkills : public SkillArena
{
protected:
    /// A monster placed from the hero.
    MonsterCharManager& Near(Vec2 offset, double hp = 1000, int rank = MonsterRank::Normal)
    {
        // The offset counts from where the hero stands at this call, so it is also the distance to
        // a field laid on the hero.
        return AddMonster(base.Position() + offset, hp, rank);
    }

    /// Lays a field from its real template, straight on the stage's effect root.
    template <class T>
    T& Lay(T& (*build)(Node&), Vec2 place)
    {
        // No cast is involved, so there is no timeline to wait for, but the field stays idle until
        // the caller runs SetData. A test that wants another life than the template's writes it to
        // m_Effect first.
        return Prefab<T>(build).Instantiate(*stage.m_StageAbnormalRoot, place);
    }

    // The overlay is a single object of the stage window, shared by the blizzard fields, so it
    // cannot tell which of them switched it on or off.
    bool SnowShows() const { return Main::m_StageWindow->m_SnowEffect->IsActive(); }
};

// A row gives one cast and what it does to two monsters. Skill 9 at level 2 takes 20 from the one
// at 599, a fifth of the attack of 100, and nothing from the one at 601. Skill 34 reaches
// everywhere, so its row expects 950 for both.
struct StrikeCase
{
    int skill;
    int level;
    // The diagonal row of skill 11 tells a circle from a square. {-500, 500} lies 707 away and
    // {700, 700} lies 990 away, on either side of an edge at 900, while a square of that
    // half-width would hold both.
    Vec2 inside;  ///< From the hero: struck.
    Vec2 outside; ///< From the hero: untouched, unless the field has no edge.
    double struckHP;
    double outsideHP;
    // Read from the skill's row after the cast. It is 0 for skill 11, whose cast leaves the row's
    // time as it was.
    float shownSeconds;
};

// One action of each damaging field, on a hero whose attack is 100 and monsters of 1000 HP.
const StrikeCase kStrikes[] = {
    {.skill = 9,
     .level = 2,
     .inside = {0, 599},
     .outside = {0, 601},
     .struckHP = 980,
     .outsideHP = 1000,
     .shownSeconds = 10},
    {.skill = 9,
     .level = 0,
     .inside = {-600, 0},
     .outside = {601, 0},
     .struckHP = 900,
     .outsideHP = 1000,
     .shownSeconds = 10},
    {.skill = 11,
     .level = 2,
     .inside = {900, 0},
     .outside = {0, 901},
     .struckHP = 900,
     .outsideHP = 1000,
     .shownSeconds = 0},
    {.skill = 11,
     .level = 5,
     .inside = {-500, 500},
     .outside = {700, 700},
     .struckHP = 700,
     .outsideHP = 1000,
     .shownSeconds = 0},
    {.skill = 34,
     .level = 5,
     .inside = {0, 100},
     .outside = {5000, 3000},
     .struckHP = 950,
     .outsideHP = 950,
     .shownSeconds = 21},
    {.skill = 42,
     .level = 3,
     .inside = {700, 0},
     .outside = {-701, 0},
     .struckHP = 970,
     .outsideHP = 1000,
     .shownSeconds = 5},
    {.skill = 21,
     .level = 1,
     .inside = {0, -300},
     .outside = {0, -301},
     .struckHP = 500,
     .outsideHP = 1000,
     .shownSeconds = 9},
};

TEST_F(FieldSkills, EachFieldStrikesWithinItsRadiusAtItsLevel)
{
    for (const StrikeCase& c : kStrikes)
    {
        SCOPED_TRACE("Skill" + std::to_string(c.skill) + " at level " + std::to_string(c.level));
        // A field left from the case before would go on striking the new pair, so both effect
        // roots and the monsters are emptied before anything is placed.
        stage.ClearFieldAbnormal();
        base.m_AbnormalRoot->DestroyChildren();
        enemies.RemoveInstant();
        game.Frames(1);
        // The row outlives a case. Without this reset the second case of skill 9 would find the 10
        // that the first one left, even if its own cast wrote nothing.
        Tables().Find_SKT_Table(c.skill)->m_LifeTime = 0;
        MonsterCharManager& inside = Near(c.inside);
        MonsterCharManager& outside = Near(c.outside);

        Cast(c.skill, c.level);
        game.Wait(kOneAction);

        EXPECT_NEAR(HP(inside), c.struckHP, 1e-3);
        EXPECT_NEAR(HP(outside), c.outsideHP, 1e-3);
        EXPECT_EQ(ShownSeconds(c.skill), c.shownSeconds);
    }
}

const int kFamily[] = {9, 11, 12, 13, 16, 21, 25, 33, 34, 40, 41, 42};

TEST_F(FieldSkills, AStageLoadTakesAwayWhatTheFamilyLaid)
{
    for (int i = 0; i < 6; ++i)
        Near({-300 + 100 * i, 50}, 1e6);
    for (int skill : kFamily)
        Cast(skill, 3);
    game.Wait(0.7f);
    // Proves that the casts laid something. Otherwise the checks for zero after the load would
    // pass on a stage that had been empty all along.
    ASSERT_GT(stage.m_StageAbnormalRoot->Children().size(), 8u);

    stage.SetState(STAGESTATE::LOADING);
    ASSERT_TRUE(game.WaitUntil([&] { return stage.IsPlaying(); }, 10));
    EXPECT_EQ(Laid<Ice_Field>() + Laid<Blackhole_Field>() + Laid<TimeBomb_Field>() + Laid<Meteor_Field>() +
                  Laid<TimeBombAggro_Field>() + Laid<Snow_Field>() + Laid<AtkBuff_Field>() + Laid<AtkSlowBuff_Field>() +
                  Laid<ArrowRain_Field>(),
              0u);
    // Laid counts on the stage's effect root alone, so what hangs on the hero needs a check of its
    // own.
    EXPECT_TRUE(base.m_AbnormalRoot->Children().empty());
    EXPECT_FALSE(SnowShows());
}

TEST_F(FieldSkills, ALevelWithNoSetUpLaysFieldsAndBombsThatNeverAct)
{
    MonsterCharManager& monster = Near({0, 50});
    // Level 6 has no set-up for these six skills. The cast still lays the field, but nothing
    // starts it.
    for (int skill : {11, 16, 25, 33, 34, 42})
        Cast(skill, 6);
    game.Wait(12);

    EXPECT_EQ(HP(monster), 1000);
    // All six still lie there after 12 s, although a working time bomb would have gone off and an
    // aggro bomb would have left the stage by then. An idle field neither strikes nor ages.
    EXPECT_EQ(Laid<Ice_Field>() + Laid<TimeBomb_Field>() + Laid<Meteor_Field>() + Laid<TimeBombAggro_Field>() +
                  Laid<Snow_Field>() + Laid<ArrowRain_Field>(),
              6u);
    EXPECT_FALSE(monster.m_TimeBombAggroObj);
}

TEST_F(FieldSkills, TheFrostFieldFreezesBossesToo)
{
    MonsterCharManager& boss = Near({300, 0}, 5000, MonsterRank::Boss);
    Cast(11, 1);
    game.Wait(kOneAction);
    EXPECT_EQ(HP(boss), 4950);
    // The field was laid at 35/60 s, so about 0.1 s of the freeze has already run off when it is
    // read.
    EXPECT_GT(boss.m_FrozenTime, 1.3f);
}

TEST_F(FieldSkills, TheSpringHealsFromTheGreatestHPAtTheCast)
{
    base.m_Stat->m_CurHP = 500;
    Cast(12, 2);
    game.Wait(kOneAction);
    EXPECT_EQ(BaseHP(), 520);
    EXPECT_EQ(ShownSeconds(12), 10);

    // The greatest HP rises after the cast, yet the next heal is again 20, so the amount was fixed
    // when the spring was cast. The new cast at level 0 sees 5000 and gives 75, which is 1.5
    // percent of it.
    base.m_Stat->m_MaxHP = 5000;
    game.Wait(5.2f);
    EXPECT_EQ(BaseHP(), 540);

    Cast(12, 0);
    game.Wait(kOneAction);
    EXPECT_EQ(BaseHP(), 540 + 75);
}

TEST_F(FieldSkills, TheMarkingFieldsRenewTheirStatusEveryInterval)
{
    MonsterCharManager& marked = Near({600, 0});
    MonsterCharManager& slowed = Near({0, -600});
    MonsterCharManager& far = Near({0, 601});
    Cast(40, 4);
    Cast(41, 0);
    game.Wait(kOneAction);

    EXPECT_EQ(marked.m_DamageFieldValue, 100);
    EXPECT_NEAR(marked.m_DamageFieldTime, 1.23f, 0.1f);
    EXPECT_NEAR(slowed.m_AtkSlowFieldValue, 2.1f, 1e-6);
    EXPECT_EQ(far.m_DamageFieldTime, 0);
    EXPECT_EQ(ShownSeconds(40), 8);
    EXPECT_EQ(ShownSeconds(41), 20);

    // The mark lapses for the rest of each interval of 2 s.
    game.Wait(1.5f);
    // The mark set near 0.58 s has about 1.23 s left at 0.7 s, so it is gone at 2.2 s. The field
    // acts again near 2.58 s, and at 2.9 s the renewed mark still has about a second to run.
    EXPECT_LE(marked.m_DamageFieldTime, 0);
    game.Wait(0.7f);
    EXPECT_GT(marked.m_DamageFieldTime, 0.5f);
}

TEST_F(FieldSkills, TheBlackHoleSwallowsAllButBosses)
{
    MonsterCharManager& ordinary = Near({0, 400});
    MonsterCharManager& subBoss = Near({-600, 0}, 1000, MonsterRank::SubBoss);
    MonsterCharManager& boss = Near({500, 0}, 5000, MonsterRank::Boss);
    MonsterCharManager& far = Near({601, 0});
    // Kept to show that a boss is not pulled: it loses 100 HP but must stand exactly where it
    // stood.
    const Vec2 bossPlace = boss.Position();
    Cast(13, 3);
    game.Wait(kOneAction);

    EXPECT_TRUE(ordinary.isDie());
    EXPECT_TRUE(subBoss.isDie());
    EXPECT_EQ(HP(ordinary), 1000); // It dies without damage.
    EXPECT_EQ(HP(boss), 4900);
    EXPECT_EQ(boss.Position(), bossPlace);
    EXPECT_FALSE(far.isDie());
    EXPECT_EQ(ShownSeconds(13), 6);

    game.Wait(1);
    // The swallowed monster started 400 away, and its body is drawn to the middle of the field
    // after its death.
    EXPECT_NEAR(Distance(ordinary.Position(), base.Position()), 0, 1);
}

TEST_F(FieldSkills, TheTrapOpensABlackHoleThatKillsWithin100)
{
    MonsterCharManager& near = Near({100, 0});
    MonsterCharManager& beyond = Near({0, -101});
    TrapManager& traps = *Main::m_TrapManager;
    Trap& trap = traps.m_TrapPrefab[0].Instantiate(*traps.m_StageTrapRoot);
    trap.Init(TrapType::BlackHole);
    trap.GetNode().SetPosition(base.Position());
    // A trap opens its field without a cast timeline, so 0.2 s is enough here, where a cast would
    // need 35/60 s. Its reach is 100, edge included, against 600 for the cast skill.
    game.Wait(0.2f);

    ASSERT_EQ(Laid<Blackhole_Field>(), 1u);
    EXPECT_TRUE(near.isDie());
    EXPECT_FALSE(beyond.isDie());
}

TEST_F(FieldSkills, ThePulseSetsSurvivorsOnItsRingAndThrowsTheDeadFurther)
{
    // The pulse takes 500 at level 1, so 10000 HP survive it and 100 do not. The survivor is moved
    // from 100 out to 300, the skill's own radius, and the dead one from 200 out to 800, each
    // along its own direction.
    MonsterCharManager& survivor = Near({100, 0}, 10000);
    MonsterCharManager& killed = Near({0, -200}, 100);
    Cast(21, 1);
    game.Wait(2.5f);

    EXPECT_NEAR(survivor.Position().x - base.Position().x, 300, 1);
    // Back in the pool 1.1 s after its death, when the throw has all but ended.
    EXPECT_NEAR(killed.Position().y - base.Position().y, -800, 2);
}

TEST_F(FieldSkills, TheBlizzardShowsTheOverlayUntilTheLastFieldThatShowedItEnds)
{
    Snow_Field& first = Lay(BuildSnowField, base.Position());
    Snow_Field& second = Lay(BuildSnowField, base.Position());
    // The lives differ so that one field ends while the other still strikes. They are set before
    // SetData starts the fields.
    first.m_Effect.m_LifeTime = 1;
    second.m_Effect.m_LifeTime = 3;
    first.SetData(10);
    second.SetData(10);
    MonsterCharManager& monster = Near({0, 0});
    game.Wait(0.1f);
    // Both fields strike at once: 1000 - 2 x 10.
    EXPECT_EQ(HP(monster), 980);
    EXPECT_TRUE(SnowShows());

    // The first to end takes the overlay with it, though the second still strikes.
    game.Wait(2.3f);
    EXPECT_EQ(Laid<Snow_Field>(), 1u);
    EXPECT_FALSE(SnowShows());
    // Only one more blow of 10 has landed by 2.4 s, and it comes from the second field, since the
    // first ended at 1 s.
    EXPECT_EQ(HP(monster), 970);
}

TEST_F(FieldSkills, TheBlizzardsOverlayGoesWithTheFieldWhenTheNextWaveClearsIt)
{
    // The test needs SPAWN_NMONSTER to follow the cleared wave, so the toggle has to be off before
    // the last monster dies.
    if (Main::m_StageWindow->m_BossAutoToggleBtn->IsOn())
        game.Tap("StageWindow.m_BossAutoToggleBtn");
    // At level 5 the blizzard takes 50, so its first blow kills this monster and the wave is
    // cleared while the field still has most of its life left.
    Near({0, 100}, 10);
    Cast(34, 5);
    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_StageState == STAGESTATE::KillAllMonster; }, 5));
    EXPECT_TRUE(SnowShows());

    ASSERT_TRUE(game.WaitUntil([&] { return stage.m_StageState == STAGESTATE::SPAWN_NMONSTER; }, 10));
    game.Frames(2);
    EXPECT_EQ(Laid<Snow_Field>(), 0u);
    EXPECT_FALSE(SnowShows());
}

TEST_F(FieldSkills, TheStormStrikesEverywhereAndEndsWithoutALastBlow)
{
    Node& node = stage.m_StageAbnormalRoot->AddChild("Storm");
    Rain_Field& storm = node.Add<Rain_Field>();
    storm.m_Effect.m_LifeTime = 2;
    storm.SetData(50);
    MonsterCharManager& boss = Near({4000, 0}, 5000, MonsterRank::Boss);
    MonsterCharManager& monster = Near({-4000, 0});
    // Both flags are raised by hand, so a lowered one can only come from the blow. It lowers an
    // ordinary monster's flag and leaves a boss's alone.
    monster.m_Activate = boss.m_Activate = true;
    game.Wait(0.1f);
    EXPECT_EQ(HP(boss), 4950);
    EXPECT_FALSE(monster.m_Activate);
    EXPECT_TRUE(boss.m_Activate);

    // Its life runs out at 2 s, no later than its next blow would come: it is gone without it.
    game.Wait(2.5f);
    EXPECT_EQ(Laid<Rain_Field>(), 0u);
    EXPECT_EQ(HP(monster), 950);
}

TEST_F(FieldSkills, AHiddenFieldWhoseLifeRunsOutStillActsInThatFrame)
{
    ArrowRain_Field& field = Lay(BuildArrowRainField, base.Position());
    // With no life left, the first frame both ends the field and lets it act, which gives one blow
    // of 10 and no more in 3 s. The field is still read afterwards, so it has to be hidden at its
    // end and not destroyed.
    field.m_Effect.m_LifeTime = 0;
    field.SetData(10);
    MonsterCharManager& monster = Near({0, 0});
    game.Wait(3);
    EXPECT_EQ(HP(monster), 990);
    EXPECT_FALSE(field.m_Effect.m_HitEffect->IsActive());
}

TEST_F(FieldSkills, ASwordFieldWithNoSpeedNeverStrikes)
{
    Sword_Field& field = Lay(BuildSwordField, {0, 0});
    // The 5 is a marker. It must be replaced by kInterval, and after 2 s the value still stands
    // there, with no blow struck.
    field.m_Effect.m_CurAttackInterval = 5;
    field.SetData(10, 10, 0, 600);
    MonsterCharManager& monster = Near({0, 0});
    game.Wait(2);
    EXPECT_EQ(field.m_Effect.m_CurAttackInterval, Sword_Field::kInterval);
    EXPECT_EQ(HP(monster), 1000);
}

TEST_F(FieldSkills, OutsidePlayNothingCountsDownYetFieldsKeepSorting)
{
    ArrowRain_Field& field = Lay(BuildArrowRainField, base.Position() + Vec2(0, 40));
    field.SetData(10);
    MonsterCharManager& monster = Near({0, 0});
    stage.m_StageState = STAGESTATE::KillAllMonster;
    game.Wait(1);
    EXPECT_EQ(HP(monster), 1000);
    // An exact comparison works because not one frame has been taken off the life. Sorting goes on
    // regardless, so the depth equals the field's y.
    EXPECT_EQ(field.m_Effect.m_LifeTime, 5);
    EXPECT_EQ(field.GetNode().Depth(), field.GetNode().Position().y);
}

TEST_F(FieldSkills, OnlyAnEnabledFieldSorts)
{
    ArrowRain_Field& idle = Lay(BuildArrowRainField, base.Position() + Vec2(0, 40));
    // The 7 is a marker that sorting would overwrite with the field's y. It must last until
    // SetData enables the field.
    idle.GetNode().SetDepth(7);
    game.Wait(1);
    EXPECT_EQ(idle.GetNode().Depth(), 7);

    idle.SetData(10);
    game.Wait(1);
    EXPECT_EQ(idle.GetNode().Depth(), idle.GetNode().Position().y);
}

// The bombs

std::string DigitOf(const Ref<SpriteRenderer>& sprite)
{
    // Finds the digit by comparing the shown sprite with each of the ten digit sprites. This
    // relies on Sprites::Find giving an equal result each time for the same name.
    for (char digit = '0'; digit <= '9'; ++digit)
    {
        if (sprite->GetSprite() == Sprites::Find(std::string("timebomb_") + digit))
            return {digit};
    }
    // No expected string contains this character, so a missing or foreign sprite fails the
    // comparison and still shows which place was wrong.
    return "?";
}

TEST_F(FieldSkills, TheTimeBombGoesOffOnceAfterItsCountdown)
{
    Tables().Find_SKT_Table(16)->m_SkillATKMultiple = 1.5f;
    MonsterCharManager& inside = Near({0, 500});
    MonsterCharManager& outside = Near({-501, 0});
    Cast(16, 2);
    game.Wait(kOneAction);
    TimeBomb_Field& bomb = *stage.m_StageAbnormalRoot->GetInChildren<TimeBomb_Field>();
    EXPECT_TRUE(bomb.m_Countdown.m_TimePanel->IsActive());

    // This brings the clock to 5.4 s after the press, just before the blow, and the next wait to
    // 5.8 s, just after it.
    game.Wait(4.7f);
    EXPECT_EQ(HP(inside), 1000);
    game.Wait(0.4f);
    EXPECT_EQ(HP(inside), 550); // 100 x 1.5 x 3
    EXPECT_EQ(HP(outside), 1000);
    EXPECT_FALSE(bomb.m_Countdown.m_TimePanel->IsActive());
    EXPECT_TRUE(bomb.m_ExplotionEffect->IsActive());

    // The bomb stays on the effect root after its blow, which also keeps the reference above
    // valid. A second countdown would show as further lost HP.
    game.Wait(6);
    EXPECT_EQ(HP(inside), 550);
    EXPECT_EQ(Laid<TimeBomb_Field>(), 1u);
}

TEST_F(FieldSkills, TheDigitsShowTheCountdownRoundedToTenthsInEveryState)
{
    struct Shown
    {
        float seconds;
        const char* digits;
    };
    // The seconds are taken in tenths and rounded: 9.96 gives 99.6 and shows 100, 7.46 gives 74.6
    // and shows 075, 0.04 shows 000. 99.99 would round to 1000, which three digits cannot hold, so
    // it shows 999.
    for (const Shown& c : {Shown{9.96f, "100"}, Shown{7.46f, "075"}, Shown{0.04f, "000"}, Shown{99.99f, "999"}})
    {
        // Outside play the life stands still, so it can be compared exactly below, while the
        // digits are still drawn.
        stage.m_StageState = STAGESTATE::KillAllMonster;
        TimeBomb_Field& bomb = Lay(BuildTimeBombField, base.Position());
        bomb.m_Effect.m_LifeTime = c.seconds;
        bomb.SetData(10);
        game.Frames(1);
        const BombCountdown& shown = bomb.m_Countdown;
        EXPECT_EQ(DigitOf(shown.m_Sprite000) + DigitOf(shown.m_Sprite00) + DigitOf(shown.m_Sprite0), c.digits)
            << c.seconds;
        EXPECT_EQ(bomb.m_Effect.m_LifeTime, c.seconds);
    }
}

TEST_F(FieldSkills, TheAggroBombDrawsTheMonstersAroundItAndLetsThemGoWhenItBlows)
{
    // The bomb lands at x 700 on the hero's height, not on the hero, so the monsters are placed in
    // absolute terms. Two are exactly 500 from it and drawn, and one is 501 away and ignored.
    const float y = base.Position().y;
    MonsterCharManager& drawn = AddMonster({700, y + 500});
    MonsterCharManager& boss = AddMonster({1200, y}, 5000, MonsterRank::Boss);
    MonsterCharManager& beyond = AddMonster({700, y - 501});
    Cast(33, 1);
    game.Wait(kOneAction);

    TimeBombAggro_Field& bomb = *stage.m_StageAbnormalRoot->GetInChildren<TimeBombAggro_Field>();
    EXPECT_EQ(bomb.GetNode().Position(), Vec2(700, y));
    EXPECT_EQ(drawn.m_TimeBombAggroObj.Get(), &bomb.GetNode());
    EXPECT_TRUE(drawn.m_Activate);
    EXPECT_EQ(boss.m_TimeBombAggroObj.Get(), &bomb.GetNode());
    EXPECT_FALSE(beyond.m_TimeBombAggroObj);

    game.Wait(5.1f);
    EXPECT_EQ(HP(drawn), 900);
    EXPECT_EQ(HP(boss), 4900);
    // The blow stops the ordinary monster but not the boss, which goes on with the bomb as its
    // goal until the bomb leaves the stage.
    EXPECT_FALSE(drawn.m_Activate);
    EXPECT_TRUE(boss.m_Activate);

    game.Wait(1.1f);
    EXPECT_EQ(Laid<TimeBombAggro_Field>(), 0u);
    EXPECT_FALSE(boss.m_TimeBombAggroObj);
}

TEST_F(FieldSkills, TheMeteorFallsAnywhereAndStrikesTheInnerCircleTwice)
{
    Cast(25, 1);
    game.Wait(kOneAction);
    Meteor_Field& meteor = *stage.m_StageAbnormalRoot->GetInChildren<Meteor_Field>();
    // The place is random, x from -500 up to but not including 500 and y from -1000 up to but not
    // including 200, so the monsters can be set around it only once it is known.
    const Vec2 place = meteor.GetNode().Position();
    EXPECT_GE(place.x, -500);
    EXPECT_LT(place.x, 500);
    EXPECT_GE(place.y, -1000);
    EXPECT_LT(place.y, 200);

    MonsterCharManager& inner = AddMonster(place + Vec2(99, 0), 1e7);
    MonsterCharManager& edge = AddMonster(place + Vec2(0, 100), 1e7);
    MonsterCharManager& outer = AddMonster(place + Vec2(-300, 0), 1e7);
    MonsterCharManager& beyond = AddMonster(place + Vec2(0, -301), 1e7);
    game.Wait(10.3f);

    // The inner blow of 500000 reaches less than 100, so the monster at 99 takes both blows and
    // the one at exactly 100 only the outer 1000. The outer circle does include its edge at 300.
    EXPECT_EQ(HP(inner), 1e7 - 500000 - 1000);
    EXPECT_EQ(HP(edge), 1e7 - 1000);
    EXPECT_EQ(HP(outer), 1e7 - 1000);
    EXPECT_EQ(HP(beyond), 1e7);
}

// The turrets

class Turrets : public FieldSkills
{
protected:
    Turret& LayTurret(Vec2 place) { return Lay(BuildTurret, place); }
};

TEST_F(Turrets, AFastTurretFiresAtMostOnceAFrame)
{
    MonsterCharManager& target = Near({100, 0}, 1e6);
    Turret& turret = LayTurret(base.Position());
    // The countdown of 0.05 s spans two frames of 1/30 s, so a second holds 15 shots, or 150
    // damage. Carrying the remainder over would give 20 shots.
    turret.SetData(0.05f, 10, 300, 10, false, 1);
    game.Wait(1);
    // A shot every second frame: the countdown restarts at the full interval.
    EXPECT_NEAR(HP(target), 1e6 - 150, 10);

    const double before = HP(target);
    User().m_isPayOnce = true; // The paid speed lasts.
    // At double speed each frame brings 1/15 s, more than the whole interval. The turret still
    // fires once a frame, which makes 30 shots and 300 damage.
    GameSpeed::Set(2);
    game.Wait(1);
    GameSpeed::Set(1);
    EXPECT_NEAR(before - HP(target), 300, 10);
}

TEST_F(Turrets, ATurretKeepsItsTargetAndTakesTheHerosTurretBuffs)
{
    MonsterCharManager& target = Near({200, 0}, 1e6);
    // At 250 it is the farther of the two when the turret chooses, and becomes the nearer one only
    // when the target is moved away.
    MonsterCharManager& nearer = Near({250, 0}, 1e6);
    Turret& turret = LayTurret(base.Position());
    turret.SetData(1, 10, 300, 30, false, 1);
    game.Wait(1.5f);
    EXPECT_EQ(HP(target), 1e6 - 10);

    // Out of range, but alive: it is still the target.
    target.GetNode().SetPosition(base.Position() + Vec2(2000, 0));
    // A buff of 1 adds the whole value again, so the next shot takes 20. The speed buff of 1
    // likewise doubles the rate, and 2 s then hold four shots instead of two.
    base.TurretAttackBuff(10, 1);
    game.Wait(1);
    EXPECT_EQ(HP(target), 1e6 - 30);
    EXPECT_EQ(HP(nearer), 1e6);

    base.TurretAttackSpeedBuff(10, 1);
    game.Wait(2);
    EXPECT_EQ(HP(target), 1e6 - 30 - 4 * 20);
}

TEST_F(Turrets, ATurretEndsWithItsLifeAndOnlyWhileTheStagePlays)
{
    Turret& turret = LayTurret(base.Position());
    turret.SetData(1, 10, 300, 1, false, 1);
    // The turret's life is 1 s, yet it outlasts these 2 s because it ages only in PLAYING.
    stage.m_StageState = STAGESTATE::KillAllMonster;
    game.Wait(2);
    EXPECT_EQ(Laid<Turret>(), 1u);
    stage.m_StageState = STAGESTATE::PLAYING;
    game.Wait(1.2f);
    EXPECT_EQ(Laid<Turret>(), 0u);
}

TEST_F(Turrets, TheEscortRidesWithTheHeroAndFiresAtItsChoiceOrItsOwnNearest)
{
    MonsterCharManager& monster = Near({0, 200}, 1e6);
    MonsterCharManager& far = Near({3000, 0}, 1e6);
    game.Frames(1);
    // The escort fires at the hero's target first, so the hero must have chosen the near monster
    // before the escort appears.
    ASSERT_EQ(base.m_CurTarget.Get(), &monster);

    MyTurret& escort = Prefab<MyTurret>(BuildMyTurret).Instantiate(*stage.m_DummmyRoot);
    escort.SetData(0.5f, 1, 10, 400, 30, false);
    base.TurretAttackBuff(10, 5);
    game.Wait(1);
    // It fires on its first frame, and no turret buff helps it.
    EXPECT_EQ(HP(monster), 1e6 - 20);
    EXPECT_EQ(escort.GetNode().WorldPosition(),
              base.GetNode().WorldPosition() + escort.GetNode().Get<FollowTarget>()->offset);

    // The hero's choice is out of its reach: it fires at its own nearest instead.
    base.m_CurTarget = far;
    game.Wait(1);
    EXPECT_EQ(HP(far), 1e6);
    EXPECT_EQ(HP(monster), 1e6 - 40);
}

TEST_F(Turrets, AGuardianStrikesNearTheHeroAndAgesInEveryState)
{
    MonsterCharManager& monster = Near({0, 90}, 1e6);
    Node& node = stage.m_DummmyRoot->AddChild("Guardian", base.Position() + Vec2(0, 600));
    Guardian& guardian = node.Add<Guardian>();
    // It starts 510 from the monster, and eight steps of 40 bring it to 190, within its striking
    // distance.
    guardian.SetData(25, 3, 120);
    // It walks 40 a frame to within 200 of its target, then strikes it once a second.
    game.Wait(1);
    EXPECT_LE(Distance(node.Position(), monster.Position()), 200);
    EXPECT_EQ(HP(monster), 1e6 - 25);

    // Its 3 s run on in this state, so it is gone at 3.1 s, but it strikes nobody meanwhile.
    stage.m_StageState = STAGESTATE::KillAllMonster;
    game.Wait(2.1f);
    EXPECT_EQ(HP(monster), 1e6 - 25);
    EXPECT_EQ(stage.m_DummmyRoot->GetAllInChildren<Guardian>().size(), 0u);
}

TEST_F(Turrets, ABulletStrikesEachMonsterOnceOrEndsWithItsFirstHit)
{
    MonsterCharManager& first = Near({50, 0}, 1e6);
    MonsterCharManager& second = Near({-50, 0}, 1e6);
    auto shoot = [&](bool once) -> TurretBullet& {
        Node& node = stage.m_StageAbnormalRoot->AddChild("Bullet", base.Position());
        TurretBullet& bullet = node.Add<TurretBullet>();
        bullet.m_Effect.m_LifeTime = 5;
        bullet.m_Effect.m_CurAttackInterval = 0.1f;
        bullet.SetData(10, {0, 0}, once);
        return bullet;
    };
    // The bullet acts about every 0.1 s and stays between the two monsters, so only its memory of
    // whom it has struck limits each to one blow.
    shoot(false);
    game.Wait(1);
    EXPECT_EQ(HP(first), 1e6 - 10);
    EXPECT_EQ(HP(second), 1e6 - 10);

    shoot(true);
    game.Wait(0.2f);
    // Either monster may be the one hit first, so the sum is checked: two blows from the first
    // bullet and one from the second. The bullet still counted is the first, whose 5 s are not
    // over.
    EXPECT_EQ(HP(first) + HP(second), 2e6 - 30);
    EXPECT_EQ(Laid<TurretBullet>(), 1u);
}
} // namespace
} // namespace cobalt
