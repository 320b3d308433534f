#include "battle/base/MyCharManager.h"
#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/tables/GameTableManager.h"
#include "engine/widgets/Button.h"
#include "game/TestGame.h"
#include "skills/bar/MyStageSkillManager.h"
#include "skills/bar/SkillSlot.h"
#include "skills/bar/SkillSlot_Chest.h"

namespace cobalt
{
namespace
{
/// Takes a skill's place in the registry, and counts its casts.
struct CountedSkill final : Component
{
    // The registry must already exist, so a TestGame has to be built first. The new component
    // lives on the registry's own node, which keeps the returned reference good for as long as
    // that node stands.
    static CountedSkill& Replacing(int index)
    {
        auto& skill = Main::m_MyStageSkillManager->GetNode().Add<CountedSkill>();
        Main::m_MyStageSkillManager->Entry(index).Hold(skill);
        return skill;
    }

    void SetData(SkillTable*) {}
    void UseSkill() { ++casts; }

    int casts = 0;
};
} // namespace

TEST(SkillBar, APressNeedsTheFightRoomUnderTheCapTheCoolTimeAndTheMP)
{
    TestGame game = TestGame::InBattle();
    const CountedSkill& skill = CountedSkill::Replacing(10);
    SkillSlot& button = *Main::m_MyStageSkillManager->m_SkillSlot[0];
    StageManager& stage = *Main::m_StageManager;
    // A reference, so that writing it for each case changes the hero's own MP.
    float& mp = Main::m_MyCharManager->m_Stat->m_CurMP;
    button.m_pSKT->m_DefaultNeedMP = 10;
    button.m_pSKT->m_fDefaultCoolTime = 3;
    stage.m_UnitMaxSpawnCnt[0] = 2;

    struct Case
    {
        STAGESTATE state;
        int units;
        float coolTime;
        float mp;
        int casts;
    };
    using enum STAGESTATE;
    // The count runs on across the cases, so the four refusals come first, each with a single
    // condition unmet. The last case is met at its limits: one unit under a cap of 2, a cool time
    // long past, and exactly the 10 MP needed.
    for (const Case& c : {Case{KillAllMonster, 0, 0, 50, 0},
                          {PLAYING, 2, 0, 50, 0},
                          {PLAYING, 0, 0.1f, 50, 0},
                          {PLAYING, 0, 0, 9.9f, 0},
                          {PLAYING, 1, -40, 10, 1}})
    {
        stage.m_StageState = c.state;
        stage.m_UnitSpawnCnt[0] = c.units;
        button.m_pSKT->m_fLeftCoolTime = c.coolTime;
        mp = c.mp;
        button.ClickBtn();
        EXPECT_EQ(skill.casts, c.casts);
    }
    EXPECT_EQ(mp, 0);
    // The cool time restarts at the full 3 and is not reduced by the 40 s it was overdue.
    EXPECT_EQ(button.m_pSKT->m_fLeftCoolTime, 3);
}

TEST(SkillBar, AnAutoSwitchFiresItsButtonAtEachCoolTime)
{
    TestGame game = TestGame::InBattle();
    const CountedSkill& skill = CountedSkill::Replacing(83);
    Tables().Find_SKT_Table(83)->m_DefaultNeedMP = 1;
    Tables().Find_SKT_Table(83)->m_fDefaultCoolTime = 1;
    Main::m_StageManager->m_UnitMaxSpawnCnt[1] = 5;
    game.Settle();
    EXPECT_EQ(skill.casts, 0);
    game.Tap("StageWindow.m_AutoSpwanUnit", 1);
    // The first cast comes at once and the others after 1 s and 2 s, which makes three.
    game.Wait(2.5f);
    EXPECT_EQ(skill.casts, 3);
}

TEST(ChestSkills, ThreeAreHeldAndEachFiresOnceByTapOrByItself)
{
    TestGame game = TestGame::InBattle();
    StageWindow& hud = *Main::m_StageWindow;
    const CountedSkill& held = CountedSkill::Replacing(3);
    const CountedSkill& lost = CountedSkill::Replacing(4);
    // Three fill the buttons and the fourth finds no room. It is dropped, not queued, so its count
    // stays 0 even after buttons are freed.
    for (const int index : {3, 3, 3, 4})
        hud.SetChestSkillSlot(Tables().Find_SKT_Table(index));
    EXPECT_FALSE(hud.isExistEmptyChestSkillSlot());

    game.Tap("SkillSlot_Chest.ClickBtn");
    EXPECT_EQ(held.casts, 1);
    game.Tap("StageWindow.m_AutoUseRandomSkillToggle");
    game.Wait(3.1f);
    EXPECT_EQ(held.casts, 3);
    EXPECT_EQ(lost.casts, 0);
}

TEST(ChestSkills, ChestsWeighTheUsableSkillsByDropLevelAndKillsSeldomSupplyOne)
{
    TestGame game = TestGame::InLobby();
    StageWindow& hud = *Main::m_StageWindow;
    for (SkillTable& skill : Tables().m_SKT)
    {
        skill.m_isUse = skill.m_Index < 3;
        // Levels 0, 1 and 2 weigh 1, 2 and 3 for chests, so 3000 draws give about 500, 1000 and
        // 1500. A level of 0 still leaves a chance.
        skill.m_CurSpawnLevel = skill.m_Index;
    }
    const auto tally = [&hud](void (StageWindow::*supply)(), int times) {
        std::map<int, int> supplied;
        for (int i = 0; i < times; ++i)
        {
            (hud.*supply)();
            if (SkillSlot_Chest& button = *hud.m_SkillSlot_Chest[0]; button.m_isActive)
            {
                ++supplied[button.m_SkillIndex];
                // Frees the button again, so the next supply also lands in the first one, the only
                // one looked at.
                button.Disable();
            }
        }
        EXPECT_EQ(supplied.size(), 3u);
        return supplied;
    };
    auto fromChests = tally(&StageWindow::SetChestSkill, 3000);
    EXPECT_NEAR(fromChests[0], 500, 90);
    EXPECT_NEAR(fromChests[2], 1500, 110);
    auto fromKills = tally(&StageWindow::AddMonsterSkillAddRandomSkill, 300000);
    // About 1.1 percent of the kills supply a skill, and each of the three gets a third of that
    // whatever its level. The draws are random, so the bounds leave several standard deviations.
    EXPECT_NEAR(fromKills[0] + fromKills[1] + fromKills[2], 3300, 200);
    EXPECT_NEAR(fromKills[0], 1100, 130);
}

TEST(RunningSkills, ASlotIsFreeAgainWhenItsTimeIsUp)
{
    TestGame game = TestGame::InBattle();
    StageWindow& hud = *Main::m_StageWindow;
    SkillTable* skill = Tables().Find_SKT_Table(7);
    skill->m_LifeTime = 1;
    // Goes one past the number of slots, so the last call comes when there may be no free slot
    // left.
    for (size_t i = 0; i <= hud.m_ActiveSkillSlot.size(); ++i)
        hud.AddActiveSkill(skill);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows(skill->m_Name.Current()));
    game.Wait(0.6f);
    EXPECT_EQ(hud.m_ActiveSkillSlot[0]->m_pSKT, nullptr);
    EXPECT_FALSE(game.Shows(skill->m_Name.Current()));
}
} // namespace cobalt
