/*
 * Checks how passives and pets are learned and levelled, and how a pet is put into a deck. The
 * tests set prices and purses so that a refusal falls at a known step, then tap the buttons and
 * read the row, the purse and the labels. Once a button is hidden it can no longer be tapped, so
 * its handler is called directly to show that it refuses by itself.
 */
#include "core/Msg.h"
#include "engine/widgets/Label.h"
#include "game/TestGame.h"
#include "progression/learning/PassiveWindows.h"
#include "progression/learning/PetWindows.h"

namespace cobalt
{
namespace
{
// Looks at the whole hierarchy, so a button under a hidden parent counts as hidden even if its own
// flag is on.
bool Shows(const Ref<Node>& button)
{
    return button->IsActiveInHierarchy();
}
} // namespace

TEST(Passives, LearnAndLevelToFiveThenNeitherButton)
{
    TestGame game = TestGame::InLobby();
    PassiveSkillTable& potion = *Tables().m_PST[1];
    // Learning takes the first price and the four levels take the rest: 10 + 20 + 30 + 40 + 50 =
    // 150, which leaves 850 of 1000.
    potion.m_iNeedRuby3 = {10, 20, 30, 40, 50};
    potion.m_NeedMyLevel = 2;
    User().m_Jewel->SetValue(1000);
    MyPassiveSkillWindow& window = *Main::m_MyPassiveSkillWindow;
    game.Tap("MainMenuWindow.ClickSubMenuBtn");
    game.Tap("MainMenuWindow.ClickPassiveBtn");
    // The buttons act on the chosen passive, so the test first makes sure the window opens on the
    // row it has priced.
    ASSERT_EQ(window.m_pCurPST, &potion);

    game.Tap("MyPassiveSkillWindow.ClickBuyBtn");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::NeedMyLevel));
    User().m_CurLevel = 2;
    game.Tap("MyPassiveSkillWindow.ClickBuyBtn");
    for (int step = 0; step < 4; ++step)
        game.Tap("MyPassiveSkillWindow.ClickLevelUpBtn");
    EXPECT_EQ(potion.m_CurLevel, 5);
    EXPECT_EQ(game.Jewels(), 850);
    EXPECT_FALSE(Shows(window.m_SkillbuybtnObj));
    EXPECT_FALSE(Shows(window.m_SkilllevelupbtnObj));
    EXPECT_EQ(window.m_CurPassiveSkillSlot->m_LevelLabel->Text(), "Lv.5");
    // The description of the level reached is opaque, and the one for level 1 is faded.
    EXPECT_EQ(window.m_PassiveSkillInfoSlot->m_SkillDescriptionLabel[4]->GetColor().a, 255);
    EXPECT_EQ(window.m_PassiveSkillInfoSlot->m_SkillDescriptionLabel[0]->GetColor().a, 96);

    // Both buttons are hidden at level 5. The handlers must still leave the jewels and the level
    // alone.
    window.ClickLevelUpBtn();
    window.ClickBuyBtn();
    EXPECT_EQ(game.Jewels(), 850);
    EXPECT_EQ(potion.m_CurLevel, 5);
}

TEST(Pets, PetsAreLearnedWithJewelsAndLevelledWithSilver)
{
    TestGame game = TestGame::InLobby();
    PetTable& puppy = *Tables().m_PET[0];
    // The first price is paid in jewels and the later two in silver.
    puppy.m_iNeedRuby3 = {500, 100, 300};
    User().m_Jewel->SetValue(500);
    // Enough for the step of 100, which leaves 299, one short of the 300 asked for next.
    User().m_Silver->SetValue(399);
    MyPetSettingWindow& window = *Main::m_MyPetSettingWindow;
    game.Tap("MainMenuWindow.ClickSubMenuBtn");
    game.Tap("MainMenuWindow.ClickMyPetBtn");

    game.Tap("MyPetSettingWindow.ClickBuyBtn");
    EXPECT_EQ(game.Jewels(), 0);
    EXPECT_EQ(window.m_LevelUpNeedRubyLabel->Text(), "100");
    game.Tap("MyPetSettingWindow.ClickLevelUpBtn");
    EXPECT_EQ(puppy.m_CurLevel, 2);
    EXPECT_EQ(User().m_Silver->m_Value, 299);
    game.Tap("MyPetSettingWindow.ClickLevelUpBtn");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::NotEnoughSilver));
    EXPECT_EQ(puppy.m_CurLevel, 2);

    User().m_Silver->SetValue(300);
    game.Tap("MyPetSettingWindow.ClickLevelUpBtn");
    EXPECT_EQ(puppy.m_CurLevel, 3);
    EXPECT_FALSE(Shows(window.m_PetbuybtnObj));
    EXPECT_FALSE(Shows(window.m_PetlevelupbtnObj));
    // The info panel numbers the three steps of the description the same way in every language.
    EXPECT_EQ(window.m_PetInfoSlot->m_PetDescriptionLabel[1]->Text().substr(0, 5), "LV2. ");
    window.ClickLevelUpBtn();
    window.ClickBuyBtn();
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::MaxLevel));
    EXPECT_EQ(puppy.m_CurLevel, 3);
    EXPECT_EQ(User().m_Silver->m_Value, 0);
}

TEST(Pets, APetEntersADeckOnce)
{
    TestGame game = TestGame::InLobby();
    Tables().m_PET[0]->m_CurLevel = 1;
    Tables().m_PET[1]->m_CurLevel = 0;
    std::array<int, 70>& decks = User().m_PetDeckList;
    // The decks lie one after another in a flat array, ten entries each, so entry 28 is place 8 of
    // deck 2. It puts pet 0 in that deck in advance.
    decks[28] = 0;
    MyPetSettingWindow& window = *Main::m_MyPetSettingWindow;
    window.OpenWindow();
    game.Tap("MyPetSettingWindow.ClickPetSetting1");
    // Pet 0 may enter deck 0 although deck 2 holds it already: the limit of one applies within a
    // deck.
    EXPECT_EQ(decks[1], 0);
    EXPECT_TRUE(window.m_PetList[1]->GetNode().IsActive());

    game.Tap("MyPetSettingWindow.ClickSlot2");
    // Place 0 of deck 2 is free, but the pet is found in place 8 of the same deck, so the place
    // stays at -1, the mark of an empty one.
    game.Tap("MyPetSettingWindow.ClickPetSetting0");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::AlreadyInDeck));
    EXPECT_EQ(decks[20], -1);

    // Chooses pet 1, which is at level 0. It is in no deck here, so not being learned is the
    // reason for the refusal.
    window.ClickPetSlot(*window.m_SlotList.m_SlotList[1]);
    game.Tap("MyPetSettingWindow.ClickPetSetting0");
    EXPECT_TRUE(game.ShowsMessage(LearnMsg::NotLearned));
    EXPECT_EQ(decks[20], -1);

    game.Tap("MyPetSettingWindow.CloseWindow");
    // The deck shown last is kept as the selected one after the window closes.
    EXPECT_EQ(User().m_SelectedPetDeckIndex, 2);
}
} // namespace cobalt
