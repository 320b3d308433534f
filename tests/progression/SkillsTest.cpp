/*
 * Checks the skill window: learning, levelling, raising the drop step, filling decks and keeping
 * levels over a restart. The fixture prepares the first row of the skill table with known prices,
 * and the tests open the window, tap and compare the row with the purse and the labels. The window
 * opens on that first cell, so the buttons act on it until another cell is clicked. Deck entries
 * and skill levels are changed directly in the shared user data and tables.
 */
#include "core/Msg.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/learning/SkillWindows.h"

namespace cobalt
{
namespace
{
class Skills : public testing::Test
{
protected:
    /// Row 0, the first cell of the list, at that level with prices of its own.
    SkillTable& FirstSkill(int level, int needMyLevel = 0)
    {
        // Level 0 means not learned. The price for the next step is found at the index of the
        // current level, so learning costs 100 and going from level 1 to 2 costs 200.
        SkillTable& skill = *Tables().m_SKT[0];
        skill.m_CurLevel = level;
        skill.m_NeedMyLevel = needMyLevel;
        skill.m_iNeedRuby3 = {100, 200, 300, 400, 500};
        return skill;
    }

    bool Shows(const Ref<Node>& button) const { return button->IsActiveInHierarchy(); }

    // Has to stay above the window reference: members are initialised in the order they are
    // declared, and the window is reached through the running game.
    TestGame game = TestGame::InLobby();
    MySkillSettingWindow& window = *Main::m_MySkillSettingWindow;
};
} // namespace

TEST_F(Skills, LearningAsksJewelsFirstThenThePlayerLevel)
{
    // Both conditions fail at first, with 99 jewels of 100 and player level 2 of 3. The message
    // about jewels therefore shows which check comes first, and the one about the level follows
    // once the jewels suffice.
    SkillTable& skill = FirstSkill(0, 3);
    User().m_CurLevel = 2;
    User().m_Jewel->SetValue(99);
    window.OpenWindow();
    EXPECT_TRUE(Shows(window.m_SkillbuybtnObj));
    EXPECT_FALSE(Shows(window.m_SkilllevelupbtnObj));
    EXPECT_EQ(window.m_BuyNeedRubyLabel->Text(), "100");

    game.Tap("MySkillSettingWindow.ClickBuyBtn");
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughJewels));
    User().m_Jewel->SetValue(1000);
    game.Tap("MySkillSettingWindow.ClickBuyBtn");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::NeedMyLevel));
    EXPECT_EQ(skill.m_CurLevel, 0);
    EXPECT_EQ(game.Jewels(), 1000);

    User().m_CurLevel = 3;
    game.Tap("MySkillSettingWindow.ClickBuyBtn");
    EXPECT_EQ(skill.m_CurLevel, 1);
    EXPECT_EQ(game.Jewels(), 900);
    EXPECT_FALSE(Shows(window.m_SkillbuybtnObj));
    EXPECT_EQ(window.m_LevelUpNeedRubyLabel->Text(), "200");
    EXPECT_EQ(window.m_LastClickSkillListSlot->m_LevelLabel->Text(), "Lv.1");
}

TEST_F(Skills, LevelsStopAtFiveAndTakeNothingPastIt)
{
    SkillTable& skill = FirstSkill(1);
    User().m_Jewel->SetValue(10000);
    window.OpenWindow();
    for (int step = 0; step < 4; ++step)
        game.Tap("MySkillSettingWindow.ClickLevelUpBtn");
    EXPECT_EQ(skill.m_CurLevel, 5);
    // The price of 100 for learning is not among these, because the skill starts at level 1.
    EXPECT_EQ(game.Jewels(), 10000 - 200 - 300 - 400 - 500);
    EXPECT_FALSE(Shows(window.m_SkillbuybtnObj));
    EXPECT_FALSE(Shows(window.m_SkilllevelupbtnObj));
    EXPECT_EQ(window.m_SkillInfoSlot->m_CurLevelLabel->Text(), "Level: Lv.5");

    // The buttons are hidden by now, so the handlers are called directly. They have to refuse
    // without taking jewels.
    window.ClickLevelUpBtn();
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::MaxLevel));
    window.ClickBuyBtn();
    EXPECT_EQ(skill.m_CurLevel, 5);
    EXPECT_EQ(game.Jewels(), 8600);
}

TEST_F(Skills, EachDropStepCostsTenThousandJewels)
{
    SkillTable& skill = FirstSkill(0);
    // Enough for two steps of 10000. The third press finds 5000 left and is refused. The skill is
    // still at level 0, so raising its drop step does not require learning it.
    User().m_Jewel->SetValue(25000);
    window.OpenWindow();
    for (int press = 0; press < 3; ++press)
        game.Tap("MySkillSettingWindow.ClickDropPerUpBtn");
    EXPECT_EQ(skill.m_CurSpawnLevel, 2);
    EXPECT_EQ(game.Jewels(), 5000);
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughJewels));
    EXPECT_EQ(window.m_LastClickSkillListSlot->m_SkillIndexLabel->Text(), "Drop +2");
}

TEST_F(Skills, ADeckTakesALearnedSkillOnce)
{
    FirstSkill(1);
    std::array<int, 70>& decks = User().m_SkillDeckList;
    // Deck n starts at entry n * 10, so these are places 7 and 2 of deck 1, holding skills 5 and
    // 9.
    decks[17] = 5;
    decks[12] = 9;
    window.OpenWindow();
    game.Tap("MySkillSettingWindow.ClickSkillSetting0");
    game.Tap("MySkillSettingWindow.ClickSkillSetting3");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::AlreadyInDeck));
    EXPECT_EQ(decks[0], 0);
    EXPECT_EQ(decks[3], -1);

    // Deck 1 already holds skill 5 in an entry that the window does not show.
    game.Tap("MySkillSettingWindow.ClickSlot1");
    EXPECT_TRUE(window.m_SkillList[2]->GetNode().IsActive());
    EXPECT_FALSE(window.m_SkillList[0]->GetNode().IsActive());
    // Skill 5 is given a level so that its hidden entry in the deck is the one reason left to
    // refuse it.
    Tables().m_SKT[5]->m_CurLevel = 2;
    window.ClickSkillSlot(*window.m_SlotList.m_SlotList[5]);
    game.Tap("MySkillSettingWindow.ClickSkillSetting0");
    EXPECT_EQ(decks[10], -1);

    // Skill 6 is not in the deck, so this refusal comes from its level of 0.
    Tables().m_SKT[6]->m_CurLevel = 0;
    window.ClickSkillSlot(*window.m_SlotList.m_SlotList[6]);
    game.Tap("MySkillSettingWindow.ClickSkillSetting0");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::NotLearned));
    EXPECT_EQ(decks[10], -1);

    game.Tap("MySkillSettingWindow.CloseWindow");
    EXPECT_EQ(User().m_SelectedSkillDeckIndex, 1);
}

TEST_F(Skills, LevelsOutlastARestart)
{
    FirstSkill(2);
    User().m_Jewel->SetValue(1000);
    window.OpenWindow();
    game.Tap("MySkillSettingWindow.ClickLevelUpBtn");
    // The level is saved before the restart, and Settle lets the save finish being handled first.
    User().SaveUserData();
    game.Settle();

    game.Restart();
    game.LogIn();
    // The row is looked up again after the restart and not through a reference kept from before
    // it.
    EXPECT_EQ(Tables().m_SKT[0]->m_CurLevel, 3);
}
} // namespace cobalt
