/*
 * Tries what lies on the field and around it: the mine, the chest, potions, the camera and the
 * windows at a stage's end. The base stays at the origin, so a test moves an object to a chosen
 * distance, lets frames or seconds pass and reads the effect. Levels set in the tables beforehand
 * fix the amounts.
 */
#include "battle/Arena.h"
#include "battle/field/Mine.h"
#include "battle/field/SkillChest.h"
#include "battle/hud/StageWindow.h"
#include "battle/hud/UIJoystick.h"
#include "battle/loot/DropMpManager.h"
#include "battle/stage/CameraRig.h"
#include "battle/stage/StageEndWindows.h"
#include "core/tables/Card.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{

template <class T>
T& InScene()
{
    return *Scene::Current().Root().GetInChildren<T>();
}

} // namespace

using Field = Arena;

TEST_F(Field, TheMinePaysItsStockOncePerFloor)
{
    Mine& mine = *stage.m_StageMine.at(0);
    mine.m_Enable = true;
    User().m_CurStageIndex = 2;
    stage.ResetMine();
    game.Wait(70);
    EXPECT_EQ(game.Jewels(), 12);

    // The same floor again does not refill the mine. The stock goes with the floor, 12 on floor 2
    // and 13 on floor 3.
    stage.ResetMine();
    EXPECT_EQ(mine.m_DiaLeftCntLabel->Text(), "0");
    User().m_CurStageIndex = 3;
    stage.ResetMine();
    EXPECT_EQ(mine.m_DiaLeftCntLabel->Text(), "13");

    stage.m_StageType = StageType::PvP;
    stage.ResetMine();
    game.Wait(10);
    EXPECT_EQ(game.Jewels(), 12);
}

TEST_F(Field, AChestAddsUpTheTimeSpentNearItAndGrowsBack)
{
    Tables().m_CAD[Card::ChestRegenTime]->m_CurLevel = 30;
    SkillChest& chest = *stage.m_SkillChest.at(0);
    chest.m_OnlyBox = true;
    chest.Reset();
    // Only the 1.5 seconds at 99.9 count; the 5 seconds at 100 neither add to them nor wipe them
    // out. The 0.6 seconds that follow bring the sum to 2.1, enough to open the chest.
    for (const auto& [x, seconds] : {std::pair{99.9f, 1.5f}, {100.f, 5.f}})
    {
        chest.GetNode().SetPosition({x, 0});
        game.Wait(seconds);
        EXPECT_TRUE(chest.m_Enable);
    }

    chest.GetNode().SetX(50);
    game.Wait(0.6f);
    EXPECT_FALSE(chest.m_Enable);
    EXPECT_EQ(chest.m_RegenTime, 170);
    EXPECT_TRUE(game.CanTap("SkillSlot_Chest.ClickBtn"));

    // Grown back at once, it is not hidden by what its opening had put off.
    chest.GetNode().SetX(500);
    chest.m_RegenTime = 0;
    stage.RegenSkillChest();
    game.Wait(3);
    EXPECT_TRUE(chest.m_Enable && chest.IsActiveInHierarchy());
}

TEST_F(Field, APotionNeedsItsPassiveSkillAndIsTakenOnce)
{
    auto& potion = InScene<StageHpPotion2>();
    Tables().m_PST[6]->m_CurLevel = 0;
    potion.init();
    EXPECT_FALSE(potion.IsActiveInHierarchy());

    Tables().m_PST[6]->m_CurLevel = 3;
    potion.init();
    EXPECT_EQ(potion.m_TextLabel->Text(), "HP 6%");
    base.m_Stat->m_CurHP = 500;
    // Level 3 heals 6% of 1000, so 500 becomes 560. Three frames within reach would make it 680 if
    // the potion could be taken again.
    for (const auto& [x, hp] : {std::pair{50.f, 500}, {49.9f, 560}})
    {
        potion.GetNode().SetPosition({x, 0});
        game.Frames(3);
        EXPECT_EQ(BaseHP(), hp);
    }
}

TEST_F(Field, TheFirstMPPotionKeepsOffTheAxes)
{
    auto& potion = InScene<StageMpPotion>();
    Tables().m_PST[1]->m_CurLevel = 1;
    // The place is drawn anew by each init, so one try would prove little.
    for (int i = 0; i < 200; ++i)
    {
        potion.init();
        const Vec2 place = glm::abs(potion.GetNode().Position());
        EXPECT_TRUE((place.x == 0 || place.x > 300) && (place.y == 0 || place.y > 300));
    }
}

TEST_F(Field, ASmallDropIsTakenAfterTheLastKillButNotOutsideAFight)
{
    StageMpPotionMini& drop = *Main::m_DropMpManager->GetEmptyMPItem();
    drop.Init({99, 0});
    // NONE comes first because the drop is gone once it has been taken.
    for (const auto& [state, lies] : {std::pair{STAGESTATE::NONE, true}, {STAGESTATE::KillAllMonster, false}})
    {
        stage.SetState(state);
        game.Frames(2);
        EXPECT_EQ(drop.m_Enable, lies);
    }
    EXPECT_THAT(game.Sounds(), testing::Contains("getmp"));
}

TEST_F(Field, TheCameraPansWithinItsReachAndAShakeEndsWhereItBegan)
{
    Node& camera = stage.m_BattleCamera->GetNode();
    Vec2& stick = Main::m_StageWindow->m_Joystick->position;
    stick = {1, 0};
    game.Frames(5);
    EXPECT_EQ(camera.Position(), Vec2(0, 0));
    stick = {1, -1};
    // A hundred frames are enough to run into the limits on both axes, so the place reached is
    // exact.
    game.Frames(100);
    stick = {0, 0};
    EXPECT_EQ(camera.Position(), Vec2(1180, -68));

    camera.Get<ShakeCamera>()->Shake();
    game.Wait(0.5f);
    EXPECT_NE(camera.Position(), Vec2(1180, -68));
    // 1.2 seconds after it began the shake is over, and the camera is back at the panned place,
    // not at the origin.
    game.Wait(0.7f);
    EXPECT_EQ(camera.Position(), Vec2(1180, -68));
}

TEST_F(Field, TheStageEndWindowsLeadBackToTheTower)
{
    User().m_CurStageIndex = 50;
    Tables().m_CHT[0]->m_CurLevel = Tables().m_CHT[0]->m_HaveCardCnt = 1;
    Main::m_NormalStageClearWindow->UpdateGotchaCharInfo(0);
    Main::m_NormalStageClearWindow->OpenWindow();
    EXPECT_TRUE(game.Shows("Reward for floor 49") && game.Shows("NEW"));
    InScene<TimeOverWindow>().OpenWindow();
    game.ExpectLabelsFit();

    for (const char* button : {"TimeOverWindow.ClickEnd", "NormalStageClearWindow.ClickNextStage"})
    {
        // Set anew for both buttons, so that the change to Normal and LOADING can only come from
        // the tap.
        stage.m_StageType = StageType::RubyDungeon;
        stage.SetState(STAGESTATE::NONE);
        game.Tap(button);
        EXPECT_EQ(stage.m_StageType, StageType::Normal);
        EXPECT_EQ(stage.m_StageState, STAGESTATE::LOADING);
    }
}

} // namespace cobalt
