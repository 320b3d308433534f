/*
 * Exercises the characters window and the rune, special weapon and stat point editors that open
 * from it, in a game started in its lobby. A test writes table rows and wallet amounts directly,
 * opens a window by tapping, acts through taps or direct handler calls, then reads rows, deck
 * entries and label texts back. The editor fixtures build on the base one: their way in is to
 * select a character first and then tap that editor's button. A row changed while a window is open
 * needs a refresh or another click before its labels are read.
 */
#include "battle/base/MyCharManager.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Msg.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/TestGame.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/HeroStatSettingWindow.h"
#include "progression/characters/MyCharWindow.h"
#include "progression/characters/RuneSettingWindow.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"
#include "skills/bar/MyStageSkillManager.h"
#include "skills/bar/SkillSlot.h"

namespace cobalt
{
namespace
{
/// Rows of the shipped character table, by what the tests need of them.
constexpr int kSwordsman = 0;
constexpr int kBram = 6; ///< Skill 1, "Line Breaker"; a sword.
constexpr int kWren = 7;
constexpr int kOdo = 8;
constexpr int kTilda = 9;

class Characters : public testing::Test
{
protected:
    // Writes to the live table row and returns a reference to it, so a test can go on changing the
    // same character while a window shows it. The row must exist, as the lookup is dereferenced at
    // once.
    static CHTTable& Own(int row, int level, int copies)
    {
        CHTTable& character = *Tables().Find_CHT_Table(row);
        character.m_CurLevel = level;
        character.m_HaveCardCnt = copies;
        return character;
    }

    /// Opens the characters window on that character.
    void Select(CHTTable& character)
    {
        // The menu button is tapped only while the window is closed, so a test can call this
        // repeatedly to switch characters. The character also needs a cell in the list, because
        // its cell pointer is dereferenced below.
        if (!window.m_isVisible)
            game.Tap("MainMenuWindow.ClickMyCharBtn");
        window.ClickCharSlot(*character.m_pCharWindowCharListSlot);
    }

    // Declared before the window reference because members are initialised in order: the lobby has
    // to be up before the window pointer in Main is dereferenced.
    TestGame game = TestGame::InLobby();
    MyCharWindow& window = *Main::m_MyCharWindow;
};

} // namespace

TEST_F(Characters, GoldBuysLevelsUpToWhatTheCopiesAllow)
{
    // One copy allows level 10, so exactly one purchase is open. The price comes from the row of
    // the current level: 1000 - 700 leaves 300, and the 800 of level 10 is not charged yet.
    CHTTable& bram = Own(kBram, 9, 1);
    Tables().Find_LVT_Table(9)->m_LevelUpGold = 700;
    Tables().Find_LVT_Table(10)->m_LevelUpGold = 800;
    User().m_Gold->SetValue(1000);
    Select(bram);
    game.Tap("MyCharWindow.ClickLevelUpBtn");
    EXPECT_EQ(bram.m_CurLevel, 10);
    EXPECT_EQ(User().m_Gold->m_Value, 300);
    EXPECT_EQ(window.m_CharView.m_CharNameLabel->Text(), "Line Breaker Lv.10 (Max.10)");
    EXPECT_TRUE(game.Shows("Line Breaker is now Lv.10."));

    // Both limits apply here, since 300 gold is also short of 800. The message expected is the one
    // about copies, so that check has to come before the gold check.
    game.Tap("MyCharWindow.ClickLevelUpBtn");
    EXPECT_TRUE(game.Shows("Summon this character again to break its level limit."));
    EXPECT_EQ(bram.m_CurLevel, 10);

    // A second copy lifts the limit above 10, which leaves gold as the reason for the refusal.
    bram.m_HaveCardCnt = 2;
    game.Tap("MyCharWindow.ClickLevelUpBtn");
    EXPECT_TRUE(game.Shows("Not enough gold."));
    EXPECT_EQ(User().m_Gold->m_Value, 300);
    // Exactly the price is enough and leaves zero.
    User().m_Gold->SetValue(800);
    game.Tap("MyCharWindow.ClickLevelUpBtn");
    EXPECT_EQ(bram.m_CurLevel, 11);
    EXPECT_EQ(User().m_Gold->m_Value, 0);
}

TEST_F(Characters, TheLastLevelHidesTheButtonAndTakesNothingMore)
{
    // Ten copies allow level 100, so the last step is still for sale: 6000 - 5000 leaves 1000.
    CHTTable& bram = Own(kBram, 99, 10);
    Tables().Find_LVT_Table(99)->m_LevelUpGold = 5000;
    User().m_Gold->SetValue(6000);
    Select(bram);
    game.Tap("MyCharWindow.ClickLevelUpBtn");
    EXPECT_EQ(bram.m_CurLevel, 100);
    EXPECT_FALSE(window.m_LevelUpBtnRoot->IsActive());
    EXPECT_THAT(window.m_CharView.m_CharNameLabel->Text(), testing::EndsWith(" Lv.100 (Max.100)"));

    // The button is hidden by now, so the handler is called directly. It has to refuse by itself,
    // without relying on the hidden button, and leave the 1000 gold alone.
    window.ClickLevelUpBtn();
    EXPECT_EQ(bram.m_CurLevel, 100);
    EXPECT_EQ(User().m_Gold->m_Value, 1000);
    EXPECT_TRUE(game.Shows("The highest level is 100."));

    // A cap beyond the level table stops at its last level, which has the last price.
    const int last = Tables().LastLevel();
    // The cap is put 50 levels past the table, and the copies below equal the last level, so
    // neither of them is what stops the purchase. The end of the table has to.
    Main::m_MyCharManager->m_AllyMaxLevel = last + 50;
    bram.m_CurLevel = last;
    bram.m_HaveCardCnt = last;
    window.UpdateCharInfo(bram);
    EXPECT_FALSE(window.m_LevelUpBtnRoot->IsActive());
    window.ClickLevelUpBtn();
    EXPECT_EQ(bram.m_CurLevel, last);
    EXPECT_EQ(User().m_Gold->m_Value, 1000);
}

TEST_F(Characters, HoldingTheButtonRepeatsUntilTheGoldRunsOut)
{
    CHTTable& bram = Own(kBram, 1, 10);
    // At 100 a level, 450 gold pays for four: level 1 goes to 5 and 50 remains. The hold lasts
    // long enough for a fifth attempt, which brings up the message.
    for (int level = 1; level <= 10; ++level)
        Tables().Find_LVT_Table(level)->m_LevelUpGold = 100;
    User().m_Gold->SetValue(450);
    Select(bram);
    game.Hold("MyCharWindow.ClickLevelUpBtn", 3);
    EXPECT_EQ(bram.m_CurLevel, 5);
    EXPECT_EQ(User().m_Gold->m_Value, 50);
    EXPECT_TRUE(game.Shows("Not enough gold."));
}

TEST_F(Characters, TheSkillLineOfTheLevelsBandIsLit)
{
    // Level 19 is the last of the first skill band and needs the second copy, as one copy stops at
    // 10.
    CHTTable& bram = Own(kBram, 19, 2);
    Select(bram);
    EXPECT_EQ(bram.m_SkillLevel, 1);
    // Collects the skill level of each line drawn in the highlight colour. Returning a list makes
    // the check fail when no line is lit as well as when two are.
    const auto lit = [this] {
        std::vector<int> grades;
        for (CharSkillSlot* line : window.m_CharSkillSlot)
            if (line->m_Explain->GetColor() == Color::Hex(0x52B8FF))
                grades.push_back(line->m_SkillLevel);
        return grades;
    };
    EXPECT_THAT(lit(), testing::ElementsAre(1));

    bram.m_CurLevel = 20;
    window.UpdateCharInfo(bram);
    EXPECT_EQ(bram.m_SkillLevel, 2);
    EXPECT_THAT(lit(), testing::ElementsAre(2));
}

TEST_F(Characters, ADeckRefusesASecondCharacterWithTheSameSkillInItsFirstFourSlots)
{
    // Wren's skill is another; Tilda is given Bram's.
    CHTTable& bram = Own(kBram, 5, 1);
    CHTTable& wren = Own(kWren, 5, 1);
    CHTTable& twin = Own(kTilda, 5, 1);
    // The skills are set here so that the clash does not depend on the shipped rows: two
    // characters share skill 1 and the third has skill 0.
    bram.m_SkillIndex = twin.m_SkillIndex = 1;
    wren.m_SkillIndex = 0;
    // Opened on the widgets directly, so that a locked slot cannot be the reason for a refusal
    // below.
    for (CharDeckSlot* slot : window.m_CharDeckSlot)
        slot->m_isLock = false;
    Select(bram);
    // Copies the first ten entries of the deck list, one for each slot of the first deck, with -1
    // for an empty slot. Each call reads the list afresh.
    const auto deck = [] { return std::vector(User().m_CharDeckList.begin(), User().m_CharDeckList.begin() + 10); };

    // Handlers count slots from 0 and messages from 1, so index 2 is "slot 3". The second click
    // shows that a character clashes even with itself: Bram stands at index 2 and is refused at
    // index 1.
    window.ClickCharSettingBtn(2);
    window.ClickCharSettingBtn(1);
    EXPECT_TRUE(game.Shows("The character in slot 3 has the same skill"));

    Select(twin);
    window.ClickCharSettingBtn(0);
    EXPECT_TRUE(game.Shows("The character in slot 3 has the same skill."));
    // Index 6 lies beyond the first four slots, so the shared skill does not matter there.
    window.ClickCharSettingBtn(6);
    Select(wren);
    window.ClickCharSettingBtn(7);
    EXPECT_EQ(deck(), (std::vector{-1, -1, kBram, -1, -1, -1, kTilda, kWren, -1, -1}));

    // Moving swaps with the character that stands there.
    window.ClickCharSettingBtn(2);
    // Wren came from index 7 and Bram stood at index 2, so the two trade places. Bram ends up
    // outside the first four slots, where the skill rule does not reach.
    EXPECT_EQ(deck(), (std::vector{-1, -1, kWren, -1, -1, -1, kTilda, kBram, -1, -1}));
    window.ClickOutSetting(6);
    EXPECT_EQ(deck()[6], -1);

    // This row is left as the lobby has it, without a call to Own, so the placement is refused and
    // index 9 stays empty.
    CHTTable& notOwned = *Tables().Find_CHT_Table(kOdo);
    Select(notOwned);
    window.ClickCharSettingBtn(9);
    EXPECT_TRUE(game.Shows("You cannot use a character that you do not own."));
    EXPECT_EQ(deck()[9], -1);
}

TEST_F(Characters, ClosingRestartsTheFloorOnlyAfterANewPlacement)
{
    Own(kBram, 5, 1);
    Own(kWren, 5, 1);
    // Runs one visit to the window and tells whether closing it restarted the floor. The state is
    // set to PLAYING first, so a LOADING found afterwards comes from this visit and not from an
    // earlier one. The edit runs with the window already open, so Select does not tap the menu
    // button again.
    const auto reloads = [this](auto edit) {
        Main::m_StageManager->m_StageState = STAGESTATE::PLAYING;
        game.Tap("MainMenuWindow.ClickMyCharBtn");
        edit();
        game.Tap("MyCharWindow.CloseWindow");
        return Main::m_StageManager->m_StageState == STAGESTATE::LOADING;
    };
    EXPECT_TRUE(reloads([this] {
        Select(*Tables().Find_CHT_Table(kBram));
        window.ClickCharSettingBtn(0);
    }));
    EXPECT_TRUE(reloads([this] {
        Select(*Tables().Find_CHT_Table(kWren));
        window.ClickCharSettingBtn(1);
    }));
    // Here a character already in the deck is moved and then taken out. The deck does change, as
    // index 1 is empty afterwards, but nothing new was placed, so the floor goes on.
    EXPECT_FALSE(reloads([this] {
        window.ClickCharSettingBtn(5);
        window.ClickOutSetting(5);
    }));
    EXPECT_EQ(User().m_CharDeckList[0], kBram);
    EXPECT_EQ(User().m_CharDeckList[1], -1);

    Main::m_StageManager->m_StageType = StageType::PvP;
    EXPECT_FALSE(reloads([this] {
        Select(*Tables().Find_CHT_Table(kBram));
        window.ClickCharSettingBtn(2);
    }));
}

TEST_F(Characters, ASlotOnceBoughtIsOpenInEveryDeck)
{
    game.Tap("MainMenuWindow.ClickMyCharBtn");
    game.Tap("CharPages.ClickDeckPage");
    // Only locked slots contribute a price. Seven prices for ten slots mean that the first three
    // start open and that index 3 is the cheapest one to buy.
    std::vector<std::string> prices;
    for (const CharDeckSlot* slot : window.m_CharDeckSlot)
    {
        if (slot->m_isLock)
            prices.push_back(slot->m_UnLockPriceLabel->Text());
    }
    EXPECT_THAT(prices,
                testing::ElementsAre("35,000", "70,000", "100,000", "150,000", "350,000", "700,000", "1,500,000"));

    // One jewel short is refused and leaves the slot locked. Exactly 35,000 is accepted further
    // down and leaves zero.
    User().m_Jewel->SetValue(34999);
    game.Tap("CharDeckSlot.ClickUnlockBtn");
    EXPECT_TRUE(game.ShowsMessage(Msg::NotEnoughJewels));
    EXPECT_TRUE(window.m_CharDeckSlot[3]->m_isLock);

    User().m_Jewel->SetValue(35000);
    game.Tap("CharDeckSlot.ClickUnlockBtn");
    EXPECT_FALSE(window.m_CharDeckSlot[3]->m_isLock);
    EXPECT_EQ(game.Jewels(), 0);
    // The saved form has one digit for each slot, 1 for open and 0 for locked: the three free
    // slots and the one just bought give four ones.
    EXPECT_EQ(User().CreateCharDeckLockState(), "1,1,1,1,0,0,0,0,0,0");

    // Changes to another deck. Slot 3 is still open there, because the lock belongs to the slot
    // position and not to one deck.
    game.Tap("MyCharWindow.ClickSlot4");
    EXPECT_FALSE(window.m_CharDeckSlot[3]->m_LockRoot->IsActive());
    // A text shorter than the ten slots changes just the slots it names: slot 0 is locked again,
    // slot 1 is open, and slot 3 keeps the state it had.
    User().LoadCharDeckLockState("0,1");
    EXPECT_TRUE(window.m_CharDeckSlot[0]->m_isLock);
    EXPECT_FALSE(window.m_CharDeckSlot[1]->m_isLock);
    EXPECT_FALSE(window.m_CharDeckSlot[3]->m_isLock);
}

TEST_F(Characters, TheListHoldsTheRowsInUseOfGradesOneToTenHighestFirst)
{
    // Each of the three rows breaks a different condition: a grade below 1, a grade above 10, and
    // a row not in use. They are changed before the window opens, so the list is built without
    // them.
    Tables().Find_CHT_Table(kBram)->m_DefaultGrade = 0;
    Tables().Find_CHT_Table(kWren)->m_DefaultGrade = 11;
    Tables().Find_CHT_Table(kOdo)->m_Use = 0;
    game.Tap("MainMenuWindow.ClickMyCharBtn");

    std::vector<int> grades;
    for (CharListSlot* slot : window.m_SlotList.InUse())
        grades.push_back(slot->m_pChar->m_DefaultGrade);
    // Sorting with greater still lets neighbours share a grade; it fails only where a higher grade
    // follows a lower one.
    EXPECT_TRUE(std::ranges::is_sorted(grades, std::greater{}));
    // A character left out of the list has no cell, so its pointer must be null. Select must not
    // be used on such a row.
    for (const int row : {kBram, kWren, kOdo})
        EXPECT_FALSE(Tables().Find_CHT_Table(row)->m_pCharWindowCharListSlot) << row;
    // Nothing has been clicked in the list, so this is the selection that opening the window makes
    // by itself.
    EXPECT_EQ(window.m_pCurChar->m_Index, kSwordsman);
}

TEST_F(Characters, TheAutoSwitchesMarkTheSkillBarWhenTheWindowCloses)
{
    game.Tap("MainMenuWindow.ClickMyCharBtn");
    game.Tap("CharPages.ClickAutoPage");
    // The second argument picks one of several switches, counted from 0, so this one belongs to
    // skill slot 1.
    game.Tap("MyCharWindow.m_AutoSkill", 1);
    game.Tap("MyCharWindow.CloseWindow");
    for (SkillSlot* button : Main::m_MyStageSkillManager->m_SkillSlot)
    {
        // Bar buttons without a skill or without a slot number carry no meaningful mark and are
        // passed over.
        if (button->m_pSKT && button->m_SlotIndex != SkillSlot::kNone)
        {
            // Compares in both directions: the mark must show on slot 1 and must be absent on the
            // others.
            EXPECT_EQ(button->m_AutoMarkObj->IsActive(), button->m_SlotIndex == 1) << button->m_SlotIndex;
        }
    }
}

TEST_F(Characters, AtItsFirstLevelACharacterHasItsBaseLevelOnEveryStatRow)
{
    CHTTable& bram = Own(kBram, 1, 1);
    // With the level 1 value at 100, the row shows 100% and a gain of 0%, as the gain is measured
    // against the first level.
    Tables().Find_LVT_Table(1)->m_CHT_AS = 100;
    Select(bram);
    EXPECT_EQ(window.m_CharView.m_CharNameLabel->Text(), "Line Breaker Lv.1 (Max.10)");
    for (const MyCharBuffText* row : window.m_CharView.m_MyCharBuffText)
        EXPECT_EQ(row->m_LevelLabel->Text(), "Lv.1") << row->m_StatIndex;
    EXPECT_EQ(window.m_CharView.m_MyCharBuffText[1]->m_ValueLabel->Text(), "100%");
    EXPECT_EQ(window.m_CharView.m_MyCharBuffText[1]->m_Value2Label->Text(), "(+0%)");
}

TEST_F(Characters, AStatRowAddsEveryKindOfLevelAndStaysInsideTheLevelTable)
{
    // Nine levels above the first, one of base, three of runes and two points.
    CHTTable& bram = Own(kBram, 10, 1);
    bram.m_RuneASLv = 3;
    bram.m_StatAddLv[1] = 2;
    Tables().Find_LVT_Table(1)->m_CHT_AS = 100;
    // The sum 9 + 1 + 3 + 2 makes level 15, so the value is read from this row. The gain in
    // brackets is 130 - 100 = 30.
    Tables().Find_LVT_Table(15)->m_CHT_AS = 130;
    Select(bram);
    const MyCharBuffText& speed = *window.m_CharView.m_MyCharBuffText[1];
    EXPECT_EQ(speed.m_LevelLabel->Text(), "Lv.15");
    EXPECT_EQ(speed.m_ValueLabel->Text(), "130%");
    EXPECT_EQ(speed.m_Value2Label->Text(), "(+30%)");

    // Weapon levels count towards attack, row 0, while the runes and points above went to row 1:
    // 10 + 1000000 = 1000010. The label keeps the full sum, though the value has to come from a
    // row that exists.
    bram.m_SpecialWeaponATKLv = 1000000;
    window.UpdateCharInfo(bram);
    EXPECT_EQ(window.m_CharView.m_MyCharBuffText[0]->m_LevelLabel->Text(), "Lv.1000010");
}

// Runes

class Runes : public Characters
{
protected:
    RuneSettingWindow& runes = *Main::m_RuneSettingWindow;

    void Open(CHTTable& character)
    {
        Select(character);
        game.Tap("MyCharWindow.ClickRuneBtn");
    }

    // Calls the list's click handler with the cell that belongs to the rune row. The cell pointer
    // is dereferenced, so the tests open the rune window first.
    void Pick(int rune) { runes.ClickRuneSlot(*Tables().Find_RNT_Table(rune)->m_pRuneWindowRuneListSlot); }

    /// Runes of type 1 adding a level, and of type 0 adding one and two.
    static constexpr int kHaste = 1;
    static constexpr int kMight = 0;
    static constexpr int kMight2 = 6;

    void SetUp() override
    {
        // Types and levels are overwritten so that the sums in the tests do not rest on the
        // shipped rows. The first element names the tuple type, and the braces after it convert to
        // that type.
        for (const auto& [row, type, levels] : {std::tuple{kHaste, 1, 1}, {kMight, 0, 1}, {kMight2, 0, 2}})
        {
            Tables().Find_RNT_Table(row)->m_Type = type;
            Tables().Find_RNT_Table(row)->m_AddLv = levels;
        }
    }
};

TEST_F(Runes, ARuneRaisesTheStatOfItsTypeAndItsLabelNamesThatStat)
{
    CHTTable& bram = Own(kBram, 10, 1);
    // Two copies fill two slots and leave none in the bag. At one level each they take attack
    // speed from 10 to 12, and the move speed level stays 0.
    Tables().Find_RNT_Table(kHaste)->m_HaveCnt = 2;
    Open(bram);
    Pick(kHaste);
    game.Tap("RuneSettingWindow.ClickRuneSetting0");
    game.Tap("RuneSettingWindow.ClickRuneSetting3");
    EXPECT_EQ(bram.m_RuneASLv, 2);
    EXPECT_EQ(bram.m_RuneMovLv, 0);
    EXPECT_EQ(runes.m_CharView.m_MyCharBuffText[1]->m_LevelLabel->Text(), "Lv.12");
    EXPECT_TRUE(game.Shows("Atk speed +Lv.1"));
    EXPECT_EQ(Tables().Find_RNT_Table(kHaste)->m_HaveCnt, 0);

    // Each type's label names the stat row that it raises, in the row's own words.
    const std::array<std::string, 6> raised{"Attack", "Atk speed", "Move speed", "Range", "PvP HP", "Critical"};
    RuneListSlot& cell = *Tables().Find_RNT_Table(kMight)->m_pRuneWindowRuneListSlot;
    for (int type = 0; type < 6; ++type)
    {
        Tables().Find_RNT_Table(kMight)->m_Type = type;
        // The type was changed in the row alone, so the cell has to be filled again before its
        // label can follow.
        cell.SetData(kMight);
        EXPECT_EQ(runes.m_CharView.m_MyCharBuffText[type]->m_TextLabel->Text(), raised[type]);
        EXPECT_EQ(cell.m_AddLvValueLabel->Text(), raised[type] + " +Lv.1");
    }
}

TEST_F(Runes, ACharacterHasOneNameInEveryWindow)
{
    // The name shown is the skill's, not the character's own. Both windows must write the same
    // text, and "Helios" must appear nowhere.
    CHTTable& helios = Own(34, 1, 1);
    Open(helios);
    EXPECT_EQ(runes.m_CharView.m_CharNameLabel->Text(), "Laser Turret Lv.1 (Max.10)");
    game.Tap("RuneSettingWindow.CloseWindow");
    EXPECT_EQ(window.m_CharView.m_CharNameLabel->Text(), "Laser Turret Lv.1 (Max.10)");
    EXPECT_FALSE(game.Shows("Helios"));
}

TEST_F(Runes, OneRuneStandsInOneDeckAtATime)
{
    CHTTable& bram = Own(kBram, 10, 1);
    RuneTable& might = *Tables().Find_RNT_Table(kMight);
    RuneTable& might2 = *Tables().Find_RNT_Table(kMight2);
    // With a single copy of each rune, a rune standing in one deck is not available to another.
    might.m_HaveCnt = 1;
    might2.m_HaveCnt = 1;
    Open(bram);
    Pick(kMight);
    game.Tap("RuneSettingWindow.ClickRuneSetting0");
    game.Tap("RuneSettingWindow.ClickSlot1");
    game.Tap("RuneSettingWindow.ClickRuneSetting0");
    // Each rune deck takes five entries of one flat list, so the first slot of deck 1 is 1 * 5 + 0
    // = 5. It stays empty because the only copy stands in deck 0.
    EXPECT_EQ(bram.m_RuneList[5], -1);

    game.Tap("RuneSettingWindow.ClickSlot0");
    // Placing on an occupied slot swaps: the first rune goes back to the bag, so its count is 1
    // again, and attack now gains 2 levels where it gained 1.
    Pick(kMight2);
    game.Tap("RuneSettingWindow.ClickRuneSetting0");
    EXPECT_EQ(bram.m_RuneList[0], kMight2);
    EXPECT_EQ(might.m_HaveCnt, 1);
    EXPECT_EQ(bram.m_RuneATKLv, 2);

    game.Tap("RuneSettingWindow.ClickSlot1");
    Pick(kMight);
    game.Tap("RuneSettingWindow.ClickRuneSetting0");
    EXPECT_EQ(bram.m_RuneList[5], kMight);
    // Only the deck on show counts. Deck 0 still holds the rune worth 2, yet the sum is 1 and not
    // 3.
    EXPECT_EQ(bram.m_RuneATKLv, 1);

    // The deck shown last stays in force after the window closes.
    game.Tap("RuneSettingWindow.CloseWindow");
    EXPECT_EQ(bram.m_RuneATKLv, 1);
    EXPECT_TRUE(window.m_MainPanel->IsActive());
}

TEST_F(Runes, PlacingAndTakingOutInAnyOrderNeitherMakesNorLosesOne)
{
    CHTTable& bram = Own(kBram, 10, 1);
    // A second owned character gives the arrows another one to step to, so runes may end up on
    // more than one character.
    Own(kWren, 10, 1);
    for (RuneTable& rune : Tables().m_RNT)
        rune.m_HaveCnt = 1;
    SpecialWeaponTable& sabre = *Tables().Find_SWT_Table(0);
    sabre.m_HaveCnt = 3;
    // Adds up, for each rune, the copies in the bag and those standing in any character's slots.
    // Moving a rune between the two leaves its sum alone, so any difference means that a copy was
    // made or lost.
    const auto held = [&sabre] {
        std::map<int, int> runes;
        for (const RuneTable& rune : Tables().m_RNT)
            runes[rune.m_Index] += rune.m_HaveCnt;
        for (const CHTTable& character : Tables().m_CHT)
            for (const int rune : character.m_RuneList)
                runes[rune] += rune == -1 ? 0 : 1;
        int weapons = sabre.m_HaveCnt;
        for (const CHTTable& character : Tables().m_CHT)
            weapons += int(std::ranges::count(character.m_SpecialWeaponList, 0));
        // The key -1 is free for the weapon total, because empty rune slots add 0 to it. One map
        // comparison then covers runes and weapons together.
        runes[-1] = weapons;
        return runes;
    };
    const std::map<int, int> before = held();

    Open(bram);
    // A fixed seed gives the same order of steps in each run, so a failure can be repeated.
    RandomStream random(7);
    for (int step = 0; step < 300; ++step)
    {
        const int slot = random.Range(0, RuneSettingWindow::kSlots);
        switch (random.Range(0, 5))
        {
        case 0:
            Pick(random.Range(0, 6));
            break;
        case 1:
            runes.ClickRuneSettingBtn(slot);
            break;
        case 2:
            runes.ClickRuneOutBtn(slot);
            break;
        case 3:
            runes.ClickRuneDeck(random.Range(0, RuneSettingWindow::kDecks));
            break;
        default:
            runes.ClickRightCharBtn();
            runes.ClickLeftCharBtn();
            break;
        }
    }
    game.Tap("RuneSettingWindow.CloseWindow");
    game.Tap("MyCharWindow.ClickSpeialWeaponBtn");
    SpecialWeaponSettingWindow& weapons = *Main::m_SpecialWeaponSettingWindow;
    for (int step = 0; step < 100; ++step)
    {
        const int slot = random.Range(0, SpecialWeaponSettingWindow::kSlots);
        // Placing and taking out are mixed without regard to what the slot holds, so placing with
        // no copy left and emptying an empty slot are tried as well.
        if (random.Range(0, 2) == 0)
            weapons.ClickSpecialWeaponSettingBtn(slot);
        else
            weapons.ClickSpecialWeaponOutBtn(slot);
    }
    EXPECT_EQ(held(), before);
}

// Special weapons

class SpecialWeapons : public Characters
{
protected:
    SpecialWeaponSettingWindow& weapons = *Main::m_SpecialWeaponSettingWindow;

    /// Three weapons for each of the armies 0, 1 and 2, adding 5, 12 and 30 levels.
    void SetUp() override
    {
        for (SpecialWeaponTable& weapon : Tables().m_SWT)
        {
            // Integer division groups the rows by three and the remainder picks the levels: weapon
            // 4 gets army 4 / 3 = 1 and, with remainder 1, adds 12.
            weapon.m_ArmyType = weapon.m_Index / 3;
            weapon.m_AddLv = std::array{5, 12, 30}.at(weapon.m_Index % 3);
        }
    }

    void Open(CHTTable& character)
    {
        Select(character);
        game.Tap("MyCharWindow.ClickSpeialWeaponBtn");
    }

    // Keeps the order of the cells on show, so comparisons against it check the sorting as well as
    // the choice of weapons.
    std::vector<int> Listed() const
    {
        std::vector<int> rows;
        for (SpecialWeaponListSlot* slot : weapons.m_SlotList.InUse())
            rows.push_back(slot->m_pSWT->m_Index);
        return rows;
    }

    // Walks the model's nodes and returns the sprite name on the weapon part. The result is empty
    // when there is no such part or it has no sprite; if several parts match, the last one visited
    // counts.
    static std::string Picture(Node& root)
    {
        std::string picture;
        root.ForEach([&](Node& node) {
            if (node.Name() == SpecialWeaponSettingWindow::kWeaponPart && node.Get<SpriteRenderer>())
                picture = node.Get<SpriteRenderer>()->GetSprite() ? node.Get<SpriteRenderer>()->GetSprite()->name : "";
        });
        return picture;
    }
};

TEST_F(SpecialWeapons, ACharacterListsTheWeaponsOfItsArmy)
{
    CHTTable& odo = Own(kOdo, 1, 1);
    odo.m_ArmyType = 2;
    Open(odo);
    EXPECT_EQ(Listed(), (std::vector{6, 7, 8}));
    game.Tap("SpecialWeaponSettingWindow.CloseWindow");

    // Army 3 has no weapons of its own in this setup and is expected to share the list of army 2.
    odo.m_ArmyType = 3;
    Open(odo);
    EXPECT_EQ(Listed(), (std::vector{6, 7, 8}));
    game.Tap("SpecialWeaponSettingWindow.CloseWindow");

    odo.m_ArmyType = 1;
    Open(odo);
    EXPECT_EQ(Listed(), (std::vector{3, 4, 5}));
}

TEST_F(SpecialWeapons, AWeaponInTheFirstSlotIsInTheCharactersHand)
{
    CHTTable& bram = Own(kBram, 10, 1);
    Tables().Find_SWT_Table(0)->m_HaveCnt = 1;
    Tables().Find_SWT_Table(1)->m_HaveCnt = 1;
    Open(bram);
    // Taken before anything is placed, to compare with after each change.
    const std::string own = Picture(*weapons.m_CharView.m_ModelingRoot);
    EXPECT_EQ(own, "hero_6_weapon");

    // The first weapon is already selected on opening, so no pick is needed. In slot 3 it adds its
    // 5 levels but leaves the picture as it was.
    game.Tap("SpecialWeaponSettingWindow.ClickSpecialWeaponSetting3");
    EXPECT_EQ(Picture(*weapons.m_CharView.m_ModelingRoot), own);
    EXPECT_EQ(bram.m_SpecialWeaponATKLv, 5);

    // Slot 0 does change the picture, and the levels of both slots add up: 5 + 12 = 17.
    weapons.ClickSpecialWeaponSlot(*Tables().Find_SWT_Table(1)->m_pSpecialWeaponListSlot);
    game.Tap("SpecialWeaponSettingWindow.ClickSpecialWeaponSetting0");
    EXPECT_EQ(Picture(*weapons.m_CharView.m_ModelingRoot), "special_1");
    EXPECT_EQ(bram.m_SpecialWeaponATKLv, 17);
    // The list goes back to its first weapon.
    EXPECT_EQ(weapons.m_pCurSWT->m_Index, 0);

    game.Tap("SpecialWeaponSettingWindow.ClickOutSetting0");
    EXPECT_EQ(Picture(*weapons.m_CharView.m_ModelingRoot), own);
    for (const SpecialWeaponTable& weapon : Tables().m_SWT)
        EXPECT_EQ(weapons.m_WeaponSprites.at(weapon.m_Index), weapon.m_ImageFileName);
    game.Tap("SpecialWeaponSettingWindow.CloseWindow");
    // The characters window has a model of its own, which must also be back to the character's own
    // weapon.
    EXPECT_EQ(Picture(*window.m_CharView.m_ModelingRoot), own);
}

TEST_F(SpecialWeapons, AnOccupiedSlotGivesItsWeaponBackAndFiveCopiesFillEverySlot)
{
    CHTTable& bram = Own(kBram, 10, 1);
    SpecialWeaponTable& sabre = *Tables().Find_SWT_Table(0);
    SpecialWeaponTable& edge = *Tables().Find_SWT_Table(1);
    sabre.m_HaveCnt = 5;
    edge.m_HaveCnt = 1;
    Open(bram);
    // Slot 2 is filled with the other weapon first, so that the loop meets one occupied slot.
    // Placing it sends the selection back to weapon 0, which the loop then puts everywhere.
    weapons.ClickSpecialWeaponSlot(*edge.m_pSpecialWeaponListSlot);
    game.Tap("SpecialWeaponSettingWindow.ClickSpecialWeaponSetting2");
    for (int slot = 0; slot < SpecialWeaponSettingWindow::kSlots; ++slot)
        weapons.ClickSpecialWeaponSettingBtn(slot);
    EXPECT_EQ(bram.m_SpecialWeaponList, (std::array{0, 0, 0, 0, 0}));
    // The displaced weapon is back in the bag. Five copies at 5 levels each make 25, and the
    // used-up weapon's cell shows 0 and its lock.
    EXPECT_EQ(edge.m_HaveCnt, 1);
    EXPECT_EQ(sabre.m_HaveCnt, 0);
    EXPECT_EQ(bram.m_SpecialWeaponATKLv, 25);
    EXPECT_TRUE(sabre.m_pSpecialWeaponListSlot->m_LockObj->IsActive());
    EXPECT_EQ(sabre.m_pSpecialWeaponListSlot->m_CntLabel->Text(), "0");
}

// Stat points

class StatPoints : public Characters
{
protected:
    HeroStatSettingWindow& stats = *Main::m_HeroStatSettingWindow;

    void Open(CHTTable& character)
    {
        Select(character);
        game.Tap("MyCharWindow.ClickHeroStatBtn");
    }
};

TEST_F(StatPoints, EachPresetSpendsTheLevelsOnItsOwn)
{
    CHTTable& bram = Own(kBram, 10, 1);
    Open(bram);
    game.Tap("HeroStatSettingWindow.ClickSlot2");
    // Level 10 gives ten points, so the eleventh tap has nothing to spend and must change nothing.
    for (int point = 0; point < 11; ++point)
        game.Tap("HeroStatSettingWindow.ClickStatLevelUp0");
    EXPECT_EQ(stats.m_LeftStatPointLabel->Text(), "0");
    // The presets lie one after another with six stats each: preset 2, stat 0 is 2 * 6 + 0 = 12.
    // The shorter list below holds the values of the preset in force.
    EXPECT_EQ(bram.m_ORiStatAddLv[12], 10);
    EXPECT_EQ(bram.m_StatAddLv[0], 10);
    EXPECT_EQ(stats.m_CharView.m_MyCharBuffText[0]->m_LevelLabel->Text(), "Lv.20");

    game.Tap("HeroStatSettingWindow.ClickSlot5");
    game.Tap("HeroStatSettingWindow.ClickStatLevelUp4");
    game.Tap("HeroStatSettingWindow.ClickSlot0");
    EXPECT_EQ(stats.m_LeftStatPointLabel->Text(), "10");

    game.Tap("HeroStatSettingWindow.ClickSlot2");
    // Clears preset 2 alone. The point spent in preset 5 is still there, at 5 * 6 + 4 = 34.
    game.Tap("HeroStatSettingWindow.ClickResetStatBtn");
    EXPECT_EQ(stats.m_LeftStatPointLabel->Text(), "10");
    EXPECT_EQ(bram.m_ORiStatAddLv[5 * 6 + 4], 1);

    // A new level is a new point in every preset.
    game.Tap("HeroStatSettingWindow.CloseWindow");
    User().m_Gold->SetValue(1e9);
    // One copy stops at level 10, so a second is needed before the eleventh level can be bought.
    bram.m_HaveCardCnt = 2;
    game.Tap("MyCharWindow.ClickLevelUpBtn");
    game.Tap("MyCharWindow.ClickHeroStatBtn");
    EXPECT_EQ(stats.m_LeftStatPointLabel->Text(), "11");
    game.Tap("HeroStatSettingWindow.ClickSlot5");
    // Preset 5 had spent one point: 11 - 1 = 10.
    EXPECT_EQ(stats.m_LeftStatPointLabel->Text(), "10");
}

TEST_F(StatPoints, HeldButtonsSpendOnEveryStatTheyHoldUntilThePointsRunOut)
{
    CHTTable& bram = Own(kBram, 12, 2);
    Open(bram);
    // Press and release are called separately so that both buttons are down at once. They draw on
    // the same 12 points in turn, which ends at 6 each.
    stats.PressStatLevelUp1();
    stats.PressStatLevelUp3();
    game.Wait(10);
    stats.ReleaseStatLevelUp1();
    stats.ReleaseStatLevelUp3();
    EXPECT_EQ(bram.m_ORiStatAddLv[1], 6);
    EXPECT_EQ(bram.m_ORiStatAddLv[3], 6);
    EXPECT_EQ(stats.GetLeftStatPoint(), 0);
}

TEST_F(StatPoints, TheArrowsStepThroughTheOwnedCharacters)
{
    // Wren is not given to the player here, so the right arrow passes from Bram straight to Odo,
    // and the points label follows Odo's level of 7.
    Own(kBram, 3, 1);
    Own(kOdo, 7, 1);
    Open(*Tables().Find_CHT_Table(kBram));
    game.Tap("HeroStatSettingWindow.ClickRightCharBtn");
    EXPECT_EQ(stats.m_pCHT->m_Index, kOdo);
    EXPECT_EQ(stats.m_LeftStatPointLabel->Text(), "7");
    // Odo is the last owned character, and the arrow stays there without going round to the first.
    game.Tap("HeroStatSettingWindow.ClickRightCharBtn");
    EXPECT_EQ(stats.m_pCHT->m_Index, kOdo);
    game.Tap("HeroStatSettingWindow.ClickLeftCharBtn");
    EXPECT_EQ(stats.m_pCHT->m_Index, kBram);
}

TEST_F(Characters, EveryWindowFitsItsLabelsInEveryLanguage)
{
    CHTTable& bram = Own(kBram, 100, 10);
    for (RuneTable& rune : Tables().m_RNT)
        rune.m_HaveCnt = 1;
    for (SpecialWeaponTable& weapon : Tables().m_SWT)
        weapon.m_HaveCnt = 100;
    // Written straight into the row, past the windows, so that no slot is empty and the bag counts
    // stay as set. High levels and counts make the texts long.
    bram.m_RuneList = Filled<50>(24);
    bram.m_SpecialWeaponList = Filled<5>(2);
    for (int language = 0; language < Language::Count; ++language)
    {
        User().m_SelectedLanguageIndex = language;
        // Has to follow the change of language, so that the default texts are set up for the new
        // one.
        ErrorList::InitVoidDefaultText();
        // The list's names are written once; a refresh writes them in the new language.
        window.UpdateCharList();
        Select(bram);
        for (const std::string page :
             {"CharPages.ClickSkillPage", "CharPages.ClickDeckPage", "CharPages.ClickAutoPage"})
        {
            game.Tap(page);
            game.ExpectLabelsFit();
        }
        for (CharListSlot* cell : window.m_SlotList.InUse())
        {
            // Each cell is scrolled into view before the check, so that cells further down the
            // list are checked too.
            cell->GetNode().GetInParents<ScrollView>()->Reveal(cell->GetNode());
            window.ClickCharSlot(*cell);
            game.ExpectLabelsFit();
        }
        // The loop above ends on the last cell, so the character with the filled slots is selected
        // again before the editors open.
        window.ClickCharSlot(*bram.m_pCharWindowCharListSlot);
        // Takes either editor's pool of cells. The template keyword below is needed because the
        // cell type depends on the argument.
        const auto revealAll = [this](auto& pool) {
            for (const auto& cell : pool.InUse())
            {
                cell->GetNode().template GetInParents<ScrollView>()->Reveal(cell->GetNode());
                game.ExpectLabelsFit();
            }
        };
        for (const std::string editor : {"Rune", "SpeialWeapon", "HeroStat"})
        {
            game.Tap("MyCharWindow.Click" + editor + "Btn");
            game.ExpectLabelsFit();
            if (editor == "Rune")
                revealAll(Main::m_RuneSettingWindow->m_SlotList);
            if (editor == "SpeialWeapon")
                revealAll(Main::m_SpecialWeaponSettingWindow->m_SlotList);
            // The button name spells "SpeialWeapon" differently from the window name, so the
            // window cannot be derived from the editor. Whichever of the three is open gets
            // closed.
            for (const std::string close : {"RuneSettingWindow", "SpecialWeaponSettingWindow", "HeroStatSettingWindow"})
                if (game.IsOpen(close))
                    game.Tap(close + ".CloseWindow");
        }
        // Leaves the window closed, so that Select opens it anew in the next language.
        game.Tap("MyCharWindow.CloseWindow");
    }
}
} // namespace cobalt
