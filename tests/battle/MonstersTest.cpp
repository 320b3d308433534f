/*
 * Drives monsters and the manager that spawns them through a running battle, checking strength,
 * walking, statuses, pushes, rewards, loot and the labels drawn over them. The tests share the
 * fixture's stage, base and enemy pool: AddMonster places a monster, a direct call or a field
 * changes it, and the game then runs for some frames or seconds before positions, HP or texts are
 * read. A plain monster and the base both begin at 1000 HP, so the expected numbers can be worked
 * out from that. Checks of what is drawn stop the clock first, and let a frame pass before they
 * measure where a label stands.
 */
#include "battle/Arena.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/EffectPack.h"
#include "battle/effects/Lifetimes.h"
#include "battle/hud/StageWindow.h"
#include "battle/loot/DropItemManager.h"
#include "battle/monsters/MonsterHPBar.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace cobalt
{
namespace
{
using Monsters = Arena;
using testing::ElementsAre;

// The spawn call is given the same 100 attack and 1000 HP in each row, so a row's result reads as
// a factor. Floor 1 leaves a fifth, 20 and 200, while floor 9000 gives the full 100 attack and, at
// rank 1, doubles the HP to 2000. The dungeon row keeps 100 and 1000 even on floor 1, so the floor
// does not weaken monsters there.
TEST_F(Monsters, StrengthFollowsTheFloorTheRankAndTheWeather)
{
    struct Case
    {
        StageType kind;
        int floor, rank, weather;
        double attack, hp;
    };
    stage.m_pSST->m_MonLevel = 4;
    for (const Case& c : {Case{StageType::Normal, 1, 0, 0, 20, 200},
                          {StageType::Normal, 3199, 0, 1, 97.5, 975},
                          {StageType::Normal, 9000, 1, 0, 100, 2000},
                          {StageType::Normal_Boss, 250, 2, 0, 50, 4000},
                          {StageType::Normal_Boss, 1, 2, 5, 30, 16000},
                          {StageType::RubyDungeon, 1, 0, 0, 100, 1000}})
    {
        // Stage type, floor, weather and rank have to be set before Spawn_Monster, which works out
        // the strength from them.
        stage.m_StageType = c.kind;
        User().m_CurStageIndex = c.floor;
        Main::m_BattleMapManager->SetWeather(c.weather);
        MonsterCharManager& monster = *enemies.GetEmptyEnemyChar();
        monster.m_isBoss = c.rank;
        monster.Spawn_Monster(0, 100, 1000);
        EXPECT_NEAR(monster.m_Stat->m_CurATK, c.attack, 0.01) << c.floor;
        EXPECT_NEAR(HP(monster), c.hp, 0.01) << c.floor;
    }
}

// The lists are windows of five kinds that move up with the floor. Where too few kinds are
// unlocked to fill the window, the lowest is repeated: at floor 150 the sub-boss list is 2, 2, 3,
// 4, 5. The lists are stored, so UpdateSpawnEnemyIndex has to run again after the floor changes.
TEST_F(Monsters, EachFloorSpawnsTheLastFiveKindsUnlocked)
{
    User().m_CurStageIndex = 150;
    enemies.UpdateSpawnEnemyIndex();
    EXPECT_THAT(enemies.m_SpawnNormalMonsterIndex, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(enemies.m_SpawnSubBossIndex, ElementsAre(2, 2, 3, 4, 5));

    User().m_CurStageIndex = 5000;
    enemies.UpdateSpawnEnemyIndex();
    EXPECT_THAT(enemies.m_SpawnBossIndex, ElementsAre(37, 38, 39, 40, 41));
}

// At 700 from the base the monster does not move until its detection range is widened to 800. It
// then stops near 400, its striking distance, and does not walk into the base.
TEST_F(Monsters, WaitUntilTheySeeTheBaseThenWalkUpAndStrike)
{
    MonsterCharManager& monster = AddMonster({700, 0});
    monster.m_MoveSpeed = 10;
    game.Wait(2);
    EXPECT_EQ(monster.Position(), Vec2(700, 0));

    monster.m_AutoDetectEnemyRange = 800;
    ASSERT_TRUE(game.WaitUntil([&] { return BaseHP() < 1000; }, 4));
    EXPECT_NEAR(monster.Position().x, 400, 10);
    // The first blow has landed by now. The further wait leaves the base at 980 in total, which
    // pins the pace of the blows as well as their strength.
    game.Wait(2.7f);
    EXPECT_EQ(BaseHP(), 980);
}

// The two in the crowd are 14 units apart on both axes, so their level texts collide, and the one
// with the lower y counts as being in front. A label that loses is switched off in the hierarchy,
// not just painted over, which is what the checks read.
TEST_F(Monsters, InACrowdOnlyTheLevelInFrontIsShownAndNoneShowsThroughTheBattleScreen)
{
    MonsterCharManager& back = AddMonster({300, 200});
    MonsterCharManager& front = AddMonster({314, 186});
    MonsterCharManager& apart = AddMonster({-200, 100});
    MonsterCharManager& under = AddMonster({0, 0});
    // With the clock stopped no monster walks out of the place it was given, while the labels are
    // still sorted out frame by frame.
    Time::SetScale(0);
    game.Frames(1);

    // Its level stands where the wave counter is.
    const Camera& field = *stage.m_BattleCamera;
    const Label& counter = *Main::m_StageWindow->m_LeftMonsterCntLabel;
    // The counter and the level are drawn by different cameras, so their positions can only be
    // compared after both are turned into screen coordinates.
    const auto onScreen = [](const Camera& camera, const Label& label) {
        return (camera.WorldToScreen() * label.GetNode().WorldTransform()).Apply(label.Layout().area).Centre();
    };
    const Vec2 shift = onScreen(*Main::m_UICamera, counter) - onScreen(field, *under.m_LevelLabel);
    // A distance on screen grows into a distance on the field by the camera's size, hence the
    // factor.
    under.GetNode().SetPosition(under.Position() + shift * field.Size());
    game.Wait(0.3f);

    const auto shown = [](const MonsterCharManager& monster) {
        return monster.m_LevelLabel->GetNode().IsActiveInHierarchy();
    };
    EXPECT_TRUE(shown(front));
    EXPECT_FALSE(shown(back));
    EXPECT_TRUE(shown(apart));
    EXPECT_FALSE(shown(under));
    EXPECT_EQ(front.m_LevelLabel->Text(), "Lv.1");
    game.ExpectLabelsFit();

    // Once the crowd parts, both are read, also after the battlefield's texts have been gathered again.
    back.GetNode().SetPosition({100, 300});
    game.Wait(3);
    EXPECT_TRUE(shown(back));
    EXPECT_TRUE(shown(front));
}

// The rule is wider than text against text: a tag also yields when its plate is cut by the plate
// or the bar of a monster in front. Both passes therefore build a place where the texts are apart
// and only the drawn shapes meet.
TEST_F(Monsters, ATagIsReadOnlyWhereNoPlateOrBarInFrontRunsAcrossIt)
{
    const Camera& field = *stage.m_BattleCamera;
    const auto seen = [&](const Node& node, const Rect& box) {
        return (field.WorldToScreen() * node.WorldTransform()).Apply(box);
    };
    const auto text = [&](const MonsterCharManager& monster) {
        return seen(monster.m_LevelLabel->GetNode(), monster.m_LevelLabel->Layout().area);
    };
    const auto plate = [&](const MonsterCharManager& monster) {
        return seen(monster.m_LevelLabel->GetNode(), monster.m_LevelLabel->GetNode().Get<Fill>()->Bounds());
    };
    const auto bar = [&](const MonsterCharManager& monster) {
        const Node& node = monster.m_HPBar->GetNode();
        return seen(node, node.Get<Fill>()->Bounds());
    };
    // Shapes count as crossing only if they share more than 3 units both in width and in height,
    // so edges that merely touch are no collision.
    const auto across = [](const Rect& one, const Rect& other) {
        const Vec2 shared = one.Intersection(other).Size();
        return shared.x > 3 && shared.y > 3;
    };
    const auto shown = [](const MonsterCharManager& monster) {
        return monster.m_LevelLabel->GetNode().IsActiveInHierarchy();
    };

    // The tag behind stands beside the one in front, whose plate cuts its glyphs though the two texts stand apart;
    // then where the bar of the one in front is drawn across it.
    for (const bool onTheBar : {false, true})
    {
        SCOPED_TRACE(onTheBar ? "the bar in front" : "the plate in front");
        // Each pass starts from an empty field, or the pair of the pass before would take part in
        // the sorting.
        enemies.RemoveInstant();
        MonsterCharManager& front = AddMonster({200, 0});
        MonsterCharManager& behind = AddMonster({-300, 300});
        Time::SetScale(0);
        game.Frames(1);
        // Beside the plate in front, or with its own plate's lower edge along the middle of the bar in front.
        const Vec2 to = onTheBar ? bar(front).Centre() + Vec2(0, plate(behind).Size().y / 2 - 1)
                                 : plate(front).Centre() + plate(front).Size() * Vec2(0.8f, 0.25f);
        behind.GetNode().SetPosition(behind.Position() + (to - plate(behind).Centre()) * field.Size());
        game.Frames(2);
        // These two guard the set-up: if the texts met, or the shapes did not, the hidden tag
        // below would prove nothing about plates and bars.
        ASSERT_FALSE(across(text(front), text(behind)));
        ASSERT_TRUE(across(onTheBar ? bar(front) : plate(front), plate(behind)));

        EXPECT_TRUE(shown(front));
        EXPECT_FALSE(shown(behind));
        game.ExpectLabelsFit();
    }
}

// When a damage number and the base's figures claim the same place, the number is hidden and the
// figures stay. The second number, far away, shows that numbers are not hidden in general.
TEST_F(Monsters, ANumberThatFloatsOverTheBasesAttackAndHPGivesWayToThem)
{
    MonsterCharManager& monster = AddMonster({600, 0});
    Time::SetScale(0);
    game.Frames(1);
    const Camera& field = *stage.m_BattleCamera;
    const auto onScreen = [&](const Label& label) {
        return (field.WorldToScreen() * label.GetNode().WorldTransform()).Apply(label.Layout().area).Centre();
    };
    const Label& stats = *base.m_LevelLabel;
    // An empty text could not collide with anything, so the test would have no meaning without
    // this.
    ASSERT_FALSE(stats.Text().empty());

    // A blow's number stands on the base's digits, another one far from them.
    MonsterCharManager& apart = AddMonster({-300, 300});
    monster.m_DamageTextManager->AddDamageText(20, false);
    apart.m_DamageTextManager->AddDamageText(30, false);
    // The number needs a frame to be laid out before its place can be measured; the monster is
    // then moved by the gap between the two texts and takes its number along.
    game.Frames(1);
    const Label& number = *monster.m_DamageTextManager->m_DamageTextList.at(0)->m_DamageText;
    monster.GetNode().SetPosition(monster.Position() + (onScreen(stats) - onScreen(number)) * field.Size());
    game.Frames(2);

    EXPECT_TRUE(stats.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(number.GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(apart.m_DamageTextManager->m_DamageTextList.at(0)->m_DamageText->GetNode().IsActiveInHierarchy());
    game.ExpectLabelsFit();
}

// Blows are counted by m_DMC over ten seconds for two weathers: about 10 under weather 0 and about
// 19 under weather 1, with one blow of tolerance for where the interval happens to begin and end.
TEST_F(Monsters, ABloodMoonBossLandsTwiceTheBlows)
{
    stage.m_StageType = StageType::Normal_Boss;
    // The base must outlive both passes, so its HP is raised far beyond what the boss can take
    // from it.
    base.m_Stat->m_CurHP = base.m_Stat->m_MaxHP = 1e6;
    for (const auto& [weather, blows] : {std::pair{0, 10}, {1, 19}})
    {
        enemies.RemoveInstant();
        Main::m_BattleMapManager->SetWeather(weather);
        // Activated by hand, the boss starts at once and no time of the measured ten seconds goes
        // into noticing the base.
        AddMonster({300, 0}, 1000, MonsterRank::Boss).m_Activate = true;
        // The counter is cleared only after the set-up, so that each pass counts its own blows.
        User().m_DMC = 0;
        game.Wait(10);
        EXPECT_NEAR(User().m_DMC, blows, 1);
    }
    EXPECT_EQ(User().m_MGD, 50);
}

// At speed 10, ten frames make 100 units for a healthy monster. Slowed it covers 50, frozen or
// asleep 0.
TEST_F(Monsters, StatusesChangeTheirWalk)
{
    MonsterCharManager& monster = AddMonster({3000, 0});
    monster.m_MoveSpeed = 10;
    monster.m_Activate = true;
    const auto walked = [&] {
        const float from = monster.Position().x;
        game.Frames(10);
        return from - monster.Position().x;
    };
    monster.SlowDown(0.5f);
    EXPECT_EQ(walked(), 50);
    monster.Frozen(0.5f);
    EXPECT_EQ(walked(), 0);
    // The slowdown has to be over before the sleep is tested, otherwise the last walk would come
    // to 50 instead of 100.
    game.Wait(0.5f);
    EXPECT_FALSE(monster.m_SlowDownEffect.IsActive());
    monster.Sleep(60);
    EXPECT_EQ(walked(), 0);
    // A single point of damage ends a sleep that was set for 60, and the monster walks at full
    // speed again.
    monster.AddDamage(1, "", "", false);
    EXPECT_EQ(walked(), 100);
}

// The confused monster turns on the neighbour 300 units away and takes 10 HP from it. When the
// confusion ends it is no longer activated, so it goes back to waiting until it notices the base.
TEST_F(Monsters, AConfusedOneStrikesItsNeighbourAndThenWaits)
{
    MonsterCharManager& confused = AddMonster({900, 0});
    MonsterCharManager& neighbour = AddMonster({1200, 0});
    confused.Chaos(1);
    game.Wait(1.2f);
    EXPECT_EQ(HP(neighbour), 990);
    EXPECT_FALSE(confused.m_Activate);
}

TEST_F(Monsters, VulnerabilitiesAddUpAndDrainHealsTheBase)
{
    MonsterCharManager& monster = AddMonster({900, 0});
    // Damage below one still costs one HP, so 1000 becomes 999 and not 999.6.
    monster.AddDamage(0.4, "", "", false);
    EXPECT_EQ(HP(monster), 999);

    base.m_Stat->m_CurHP = 100;
    // The percentages are added, not multiplied: 50 and 20 turn 100 damage into 170, and 999
    // becomes 829. Multiplied they would give 180. The drain takes half of the damage actually
    // dealt, 85, so the base rises from 100 to 185. Note that the two calls take percentage and
    // duration in opposite order.
    monster.DamageFieldBuff(5, 50);
    monster.DamageAddPer(20, 5);
    monster.BloodDrain(5, 0.5f);
    monster.AddDamage(100, "", "", false);
    EXPECT_EQ(HP(monster), 829);
    EXPECT_EQ(BaseHP(), 185);
}

// A kill is paid when the monster dies, but the wave ends only when no living monster is left.
TEST_F(Monsters, AKillPaysOnceAndTheLastOneEndsTheWave)
{
    MonsterCharManager& small = AddMonster({900, 0});
    MonsterCharManager& large = AddMonster({1200, 0}, 1000, MonsterRank::SubBoss);
    User().m_Reward_KillGetRuby = base.m_Stat->m_CurMP = 0;
    Tables().Find_RLT_Table(6)->m_HaveCnt = 2;
    Tables().Find_CAD_Table(2)->m_CurLevel = 5;

    small.TakeHit({.damage = 5000}, {0, 0});
    // A second death of the same monster must not pay again, so the reward stays at 1.
    small.Die();
    EXPECT_EQ(User().m_Reward_KillGetRuby, 1);
    EXPECT_FLOAT_EQ(base.m_Stat->m_CurMP, 3.5f);
    game.Wait(1.2f);
    EXPECT_FALSE(small.m_Enable);
    // The body is flung away from the base before it is taken off the field: it started at 900.
    EXPECT_GT(small.Position().x, 1300);
    EXPECT_TRUE(stage.IsPlaying());

    large.Die();
    // The sub-boss adds 5 to the 1 already earned, and as the last one alive it also changes the
    // stage's state.
    EXPECT_EQ(User().m_Reward_KillGetRuby, 6);
    EXPECT_EQ(stage.m_StageState, STAGESTATE::KillAllMonster);
}

// The base's buff triples a push, so 100 becomes 300 and the plain monster goes from -900 to
// -1200, away from the point of the push. HitBack and HitIn leave a boss where it stands;
// HitBack_ForBoss moves it, with the same tripling, from 900 to 1200.
TEST_F(Monsters, OnlyTheHeavyPushMovesALivingBoss)
{
    MonsterCharManager& boss = AddMonster({900, 0}, 1000, MonsterRank::Boss);
    MonsterCharManager& monster = AddMonster({-900, 0});
    base.EnemyHItBackBuff(5, 3);
    boss.HitBack({0, 0}, 100);
    boss.HitIn({0, 0}, 100);
    monster.HitBack({0, 0}, 100);
    game.Wait(0.6f);
    EXPECT_EQ(boss.Position().x, 900);
    EXPECT_EQ(monster.Position().x, -1200);

    boss.HitBack_ForBoss({0, 0}, 100);
    game.Wait(0.6f);
    EXPECT_EQ(boss.Position().x, 1200);
}

// Monsters are reused, so whatever one life sets must be cleared before the next. The first life
// is loaded with a dummy target, a lure, confusion and a damage bonus, the last two long enough
// that they cannot have run out by themselves.
TEST_F(Monsters, OneFromThePoolCarriesNothingOfItsLastLife)
{
    MonsterCharManager& first = AddMonster({900, 0});
    first.m_TargetDummy = AddUnit(145, {2000, 0});
    first.m_TimeBombAggroObj = stage.m_StageAbnormalRoot->AddChild("Lure", {500, 500});
    first.Chaos(60);
    first.DamageFieldBuff(60, 100);
    game.Frames(1);
    enemies.RemoveInstant();
    Main::m_MonsterHPBar->Reset();

    MonsterCharManager& second = AddMonster({900, 0});
    // A neighbour gives a leftover confusion something to aim at, which would show in GetEnemyPos.
    AddMonster({1500, 0});
    // Without the same object coming back from the pool, the checks after this would pass for no
    // reason.
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.GetEnemyPos(), Vec2(0, 0));
    second.AddDamage(100, "", "", false);
    // A leftover bonus of 100 percent would have made this 800.
    EXPECT_EQ(HP(second), 900);
    game.Frames(1);
    EXPECT_TRUE(Main::m_MonsterHPBar->IsActiveInHierarchy());

    // Nor does it keep the small bar and numbers of a boss.
    enemies.RemoveInstant();
    enemies.CreateNormalBossMonster();
    enemies.RemoveInstant();
    MonsterCharManager& third = AddMonster({900, 0});
    ASSERT_EQ(&third, &first);
    EXPECT_EQ(third.m_HPBar->GetNode().Scale(), Vec2(1));
    EXPECT_EQ(third.m_DamageTextManager->GetNode().Scale(), Vec2(1));
}

// The dead monster at 100 would be nearest but is passed over. The two at 500 are equally near and
// the one placed first wins. The range includes its limit: 500 finds a target, 499 none.
TEST_F(Monsters, SearchesTakeTheNearestLivingOneInBounds)
{
    MonsterCharManager& right = AddMonster({500, 0});
    MonsterCharManager& left = AddMonster({-500, 0});
    MonsterCharManager& far = AddMonster({900, 0}, 1000, MonsterRank::SubBoss);
    AddMonster({100, 0}).Die();
    const Node& from = base.GetNode();
    EXPECT_EQ(enemies.SearchNearTarget(from, 500), &right);
    EXPECT_EQ(enemies.SearchNearTarget(from, 499), nullptr);
    // The searching monster is left out by its index, or it would find itself.
    EXPECT_EQ(enemies.SearchNearTargetForEnemy(from, right.m_Index), &left);
    EXPECT_EQ(enemies.SearchNearTargetListPass(from, {right.m_Index, left.m_Index}), &far);
    // The lower limit of 501 shuts out both at 500, so the one at 900 is found.
    EXPECT_EQ(enemies.SearchNearTargetMinDistance(from, 2000, 501), &far);
    EXPECT_EQ(enemies.SearchBossTarget(), &far);
}

// Killing the only monster refills the field with 30 at once. The jewels drop where it died and
// are counted only when they arrive, between 2 and 3.7 seconds later, even though the stage has
// been stopped.
TEST_F(Monsters, ADungeonsLastKillStartsTheNextWaveAndItsJewelsReachTheBag)
{
    stage.m_StageType = StageType::RubyDungeon;
    AddMonster({900, 0}).TakeHit({.damage = 5000}, {0, 0});
    EXPECT_EQ(enemies.m_CurMonCnt, 30);
    EXPECT_EQ(Main::m_DropItemManager->m_DropItemList.at(0)->GetNode().Position(), Vec2(900, 0));

    stage.SetState(STAGESTATE::NONE);
    game.Wait(2);
    EXPECT_EQ(game.Jewels(), 0);
    game.Wait(1.7f);
    EXPECT_EQ(game.Jewels(), 2);
}

// An item is added when it is created and must not be added again when it is collected; gold is
// added only on collection. By the end every drop is disabled.
TEST_F(Monsters, EveryKindOfLootLandsAndOnlyAnItemIsCreditedAtOnce)
{
    const double gold = User().m_Gold->m_Value;
    const int held = Tables().Find_ITM_Table(1)->m_CurCnt;
    DropItemManager& loot = *Main::m_DropItemManager;
    for (int kind = 0; kind <= int(DropItemType::Item); ++kind)
        loot.CreateDropItem(DropItemType(kind), 1, {0, -500});
    EXPECT_EQ(Tables().Find_ITM_Table(1)->m_CurCnt, held + 1);
    EXPECT_EQ(User().m_Gold->m_Value, gold);

    game.Wait(5.7f);
    EXPECT_EQ(User().m_Gold->m_Value, gold + 1);
    EXPECT_EQ(Tables().Find_ITM_Table(1)->m_CurCnt, held + 1);
    EXPECT_TRUE(std::ranges::none_of(loot.m_DropItemList, [](const DropItem* drop) { return drop->m_Enable; }));
}

// The front bar falls to the new value quickly while the second one follows. When the front first
// reads 0.5, the other has covered a quarter of the gap from 1: 1 - 0.5 / 4 = 0.875.
TEST_F(Monsters, TheTargetBarTrailsBehindAHit)
{
    MonsterHPBar& bar = *Main::m_MonsterHPBar;
    MonsterCharManager& monster = AddMonster({900, 0});
    game.Wait(0.6f);
    EXPECT_EQ(bar.m_MonsterNameLabel->Text(), "Lv.1 " + monster.m_pMon->m_MonsterName.Current());

    monster.AddDamage(500, "", "", false);
    ASSERT_TRUE(game.WaitUntil([&] { return bar.m_FrontHPBar->Value() == 0.5f; }, 0.4f));
    EXPECT_EQ(bar.m_FrontHPBarLerp->Value(), 0.875f);
}

// The first text object is kept by reference, so each later number that appears in it proves the
// reuse. A reused text has to drop the critical image of its earlier use, and neither a repeated
// effect nor an unknown name may enlarge the effect list.
TEST_F(Monsters, NumbersAndSparksAreMadeOnceAndReused)
{
    MonsterCharManager& monster = AddMonster({900, 0});
    DamageTextManager& texts = *monster.m_DamageTextManager;
    monster.AddDamage(100, "hit-red-1", "", true);
    const DamageText& text = *texts.m_DamageTextList.at(0);
    EXPECT_TRUE(text.m_CriImgObj->IsActive());
    const size_t effects = monster.m_HitEffectPack->m_Effects.size();
    // The number must have run its course before its object is free for the next text.
    game.Wait(2.1f);
    texts.AddDamageText("Guard");
    EXPECT_EQ(text.m_DamageText->Text(), "Guard");
    game.Wait(2.1f);

    monster.AddDamage(100, "hit-red-1", "", false);
    monster.m_HitEffectPack->PlayEffect("no such effect");
    EXPECT_THAT(text.m_DamageText->Text(), testing::StartsWith("100"));
    EXPECT_FALSE(text.m_CriImgObj->IsActive());
    EXPECT_EQ(monster.m_HitEffectPack->m_Effects.size(), effects);
}

TEST_F(Monsters, TimedEffectsHideOrDestroyThemselves)
{
    // This node is destroyed, so it is held by a Ref that turns false; the other is only switched
    // off and a plain reference to it stays valid.
    const Ref<Node> passing = stage.m_StageAbnormalRoot->AddChild("Passing");
    Node& blinking = stage.m_StageAbnormalRoot->AddChild("Blinking");
    passing->Add<SelfDestruct>(1.f);
    blinking.Add<SelfDisable>(1.f);
    game.Wait(0.9f);
    EXPECT_TRUE(passing && blinking.IsActive());
    game.Wait(0.3f);
    EXPECT_FALSE(passing || blinking.IsActive());
}
} // namespace
} // namespace cobalt
