/*
 * Loads the shipped game tables and checks them as data: numbering, references between tables,
 * translations, and the names of pictures and clips. All tests but the last run on the
 * ShippedTables fixture, which starts the tables and loads the message list. The Expect helpers
 * walk one table at a time and take its columns as pointers to members, so the tests read as lists
 * of tables and columns. Two tests also search the source files for message ids, and the last one
 * parses the raw table files itself.
 */
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "engine/animation/Models.h"
#include "engine/audio/Clips.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"
#include "engine/platform/Utf8.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

namespace cobalt
{
namespace
{
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class ShippedTables : public testing::Test
{
protected:
    ShippedTables()
    {
        // Both members are built before this body runs, so the scene stands when the tables start.
        // googletest makes a new fixture for each test, which keeps the changes that one test
        // makes to m_Tables out of the next.
        m_Tables.Start();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    }

    Scene m_Scene; ///< Whose platform names the table folder.
    // Declared after the scene, and so built after it and destroyed before it.
    GameTableManager m_Tables;
};

// Gathers the placeholders with their format and as often as they occur, but without their order.
// A translation may turn "{0} of {1}" round, but not drop one, repeat it or write {0} for {0:N0}.
std::multiset<std::string> Placeholders(std::string_view text)
{
    std::multiset<std::string> found;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        found.emplace(text.substr(open, text.find('}', open) - open + 1));
    return found;
}

/// A Korean, Japanese or Chinese text with a word in Latin letters and none in its own script was left in English.
bool LooksUntranslated(std::string_view text)
{
    // Markup is taken out first, since the letters of a colour such as [FFCCAA] would pass for a
    // Latin word.
    static const std::regex markup(R"(\{[^}]*\}|\[[0-9A-Fa-f]{6}\]|\[-\])");
    // Three letters at least, so a text of "HP" or "Lv" is let through while "MAX" is not.
    static const std::regex latinWord("[A-Za-z]{3,}");
    const std::string bare = std::regex_replace(std::string(text), markup, "");
    // In UTF-8 the bytes from 0x80 up belong to characters outside ASCII, and one of them is
    // enough here. The cast is needed because char may be signed, and then no value would reach
    // 0x80.
    const bool ownScript = std::ranges::any_of(bare, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return !ownScript && std::regex_search(bare, latinWord);
}

/// `latinKorean`: the Korean is written in Latin letters on purpose.
void ExpectTranslated(const LocalizedText& text, bool latinKorean = false)
{
    // Adds the English text to the failures below, which would otherwise not tell the row.
    SCOPED_TRACE(text[Language::English]);
    for (const std::string& translation : text.m_Values)
    {
        EXPECT_FALSE(translation.empty());
        EXPECT_TRUE(Utf8::IsValid(translation));
        // English is the reference for the placeholders of the other languages.
        EXPECT_EQ(Placeholders(translation), Placeholders(text[Language::English]));
        // The four arguments give the placeholders 0 to 3 a value, so a text fails here if it
        // makes Format throw with them.
        EXPECT_NO_THROW(Format(translation, 0, 1, 2, 3));
    }
    // Spanish is left out because it is written in Latin letters itself, and the check could not
    // tell it from English.
    for (int language :
         {Language::Korean, Language::Japanese, Language::SimplifiedChinese, Language::TraditionalChinese})
        EXPECT_TRUE(!LooksUntranslated(text[language]) || (latinKorean && language == Language::Korean))
            << text[language];
}

/// A description by level: every step is written, and in the language of its column.
template <class Steps>
void ExpectStepsTranslated(const Localized<Steps>& steps, int index)
{
    // The steps are judged one by one; their number and their placeholders are not compared
    // between languages.
    for (int language = 0; language < Language::Count; ++language)
    {
        for (const std::string& text : steps[language])
        {
            EXPECT_FALSE(text.empty()) << "row " << index;
            if (language != Language::English && language != Language::Spanish)
            {
                EXPECT_FALSE(LooksUntranslated(text)) << "row " << index << ": " << text;
            }
        }
    }
}

// Hands the named columns of each row to the overload for a single text. The fold makes one call a
// column, in the order given: m_Title and then m_Name for the cards.
template <class Row, class... Fields>
void ExpectTranslated(const Table<Row>& table, Fields... fields)
{
    for (const Row& row : table)
        (ExpectTranslated(row.*fields), ...);
}

/// The code addresses these rows by slot and by index alike, and expects no slot to be empty.
template <class Row>
void ExpectNumbered(const Table<Row>& table, int leastRows, int Row::*index = &Row::m_Index, int first = 0)
{
    // The type name tells which table failed. The default &Row::m_Index is looked up only where a
    // call leaves that argument out, so a row type without such a member can be used by naming its
    // own column.
    SCOPED_TRACE(typeid(Row).name());
    EXPECT_GE(table.size(), leastRows);
    for (int slot = 0; slot < table.size(); ++slot)
    {
        // ASSERT leaves this helper at an empty slot, before the next line would dereference it;
        // the calling test goes on with its next table.
        ASSERT_NE(table[slot], nullptr) << "slot " << slot;
        // `first` is the number that slot 0 carries. With 1, as for the level tables, slot 0 must
        // hold level 1 and slot 9 level 10.
        EXPECT_EQ(table[slot]->*index, slot + first);
    }
}

/// The values that a column takes, over the rows in use if the table has a column for that.
template <class Row>
std::set<int> Values(const Table<Row>& table, int Row::*column, int Row::*inUse = nullptr)
{
    std::set<int> values;
    for (const Row& row : table)
    {
        if (!inUse || row.*inUse != 0)
            values.insert(row.*column);
    }
    return values;
}

// Goes through the distinct values, so a missing slot that many rows refer to is reported once. No
// value is exempt, so a column in which -1 means "none" needs a check of its own.
template <class Row, class Target>
void ExpectRefersTo(const Table<Row>& table, int Row::*column, const Table<Target>& target)
{
    for (int slot : Values(table, column))
        EXPECT_TRUE(target.Contains(slot)) << typeid(Row).name() << " refers to " << slot;
}
} // namespace

// The row counts are lower bounds, so a table may grow without a change here, whereas the last
// floor is exact. Calls name the index column where it is not m_Index.
TEST_F(ShippedTables, HoldEveryRowThatTheCodeAddresses)
{
    GameTableManager& t = m_Tables;
    ExpectNumbered(t.m_SKT, 88);
    ExpectNumbered(t.m_CAD, 109);
    ExpectNumbered(t.m_CHT, 207);
    ExpectNumbered(t.m_MON, 66);
    ExpectNumbered(t.m_TUR, 301);
    ExpectNumbered(t.m_HOM, 24);
    ExpectNumbered(t.m_DAY, 24);
    ExpectNumbered(t.m_FLR, 34);
    ExpectNumbered(t.m_RLT, 9);
    ExpectNumbered(t.m_PST, 10);
    ExpectNumbered(t.m_KST, 20);
    ExpectNumbered(t.m_WPT, 4);
    ExpectNumbered(t.m_EQP, 4);
    ExpectNumbered(t.m_RNT, 1);
    ExpectNumbered(t.m_SWT, 1);
    ExpectNumbered(t.m_ADO, 1);
    ExpectNumbered(t.m_PET, 1);
    ExpectNumbered(t.m_SBT, 1);
    ExpectNumbered(t.m_MST, 1);
    ExpectNumbered(t.m_DMT, 1);
    ExpectNumbered(t.m_MIT, 1);
    ExpectNumbered(t.m_ITM, 3, &ItemTable::index);
    ExpectNumbered(t.m_SHT, 12, &ShopTable::index);
    ExpectNumbered(t.m_SLT, 1, &StatListTable::m_index);
    ExpectNumbered(t.m_CTT, 1, &CharTalkTable::m_iIndex);
    ExpectNumbered(t.m_LVT, 1, &LevelTable::m_iLevel, 1);
    ExpectNumbered(t.m_SLV, 1, &SummonLevelTable::m_iLevel, 1);
    EXPECT_EQ(t.LastFloor(), 26300);
}

TEST_F(ShippedTables, ReferOnlyToRowsThatExist)
{
    GameTableManager& t = m_Tables;
    ExpectRefersTo(t.m_SST, &StageTable::m_SpawnNormalMonsterIndex, t.m_MON);
    ExpectRefersTo(t.m_SST, &StageTable::m_SpawnSubBossIndex, t.m_MON);
    ExpectRefersTo(t.m_SST, &StageTable::m_SpawnBossIndex, t.m_MON);
    ExpectRefersTo(t.m_SST, &StageTable::m_MonLevel, t.m_LVT);
    ExpectRefersTo(t.m_SST, &StageTable::m_MyLevel, t.m_LVT);
    ExpectRefersTo(t.m_SBT, &SpecialBossTable::m_SpawnBossIndex, t.m_MON);
    ExpectRefersTo(t.m_CHT, &CHTTable::m_SkillIndex, t.m_SKT);
    ExpectRefersTo(t.m_DAY, &DayRewardTable::m_Type, t.m_SHT);
    ExpectRefersTo(t.m_FLR, &FloorRewardTable::m_Type, t.m_SHT);
    ExpectRefersTo(t.m_SLT, &StatListTable::m_MasterBonusStatIndex, t.m_STA);

    for (const StatListTable& page : t.m_SLT)
    {
        // -1 is let through as a place without a stat, so these lists cannot go through
        // ExpectRefersTo.
        for (int stat : page.m_StatIndexList)
            EXPECT_TRUE(stat == -1 || t.m_STA.Contains(stat)) << page.m_StatListName[Language::English];
    }
    for (const MIXTable& recipe : t.m_MIX)
    {
        // Row limits by m_iResultType, 0 to 4. The index must stay below its entry, so a recipe of
        // type 3 must name a row of m_WPT. at() throws for a type outside the array, which fails
        // the test instead of reading past the end.
        const std::array resultRows{6, 7, t.m_EQP.size(), t.m_WPT.size(), t.m_RNT.size()};
        EXPECT_LT(recipe.m_iResultArrayIndex, resultRows.at(recipe.m_iResultType))
            << recipe.m_ItemName[Language::English];
        // The two lists run in parallel, the count standing at the same place as its material, so
        // their lengths must agree.
        EXPECT_EQ(recipe.m_iNeedItemIndex.size(), recipe.m_iNeedItemCnt.size()) << recipe.m_ItemName[Language::English];
        for (int material : recipe.m_iNeedItemIndex)
            EXPECT_TRUE(material == -1 || t.m_MIT.Contains(material)) << recipe.m_ItemName[Language::English];
    }
    for (const CardTable& card : t.m_CAD)
    {
        if (!Card::IsAttack(card.m_Index) && !Card::IsHP(card.m_Index))
            continue;
        // A card shows what its next level gains.
        EXPECT_GE(card.m_iDefaultLevel, 1) << card.m_Index;
        // Strictly below, so that level m_iMaxLevel + 1 still has a row: if LastLevel() were 100,
        // a card could stop at 99 but not at 100.
        EXPECT_LT(card.m_iMaxLevel, t.LastLevel()) << card.m_Index;
    }
}

TEST_F(ShippedTables, GiveEveryGradeThatCanBeRolledARow)
{
    GameTableManager& t = m_Tables;
    // Rows with m_Use 0 do not count, so a grade held by such rows alone fails. Further grades are
    // allowed, since the values need only be a superset.
    EXPECT_THAT(Values(t.m_CHT, &CHTTable::m_DefaultGrade, &CHTTable::m_Use),
                IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_THAT(Values(t.m_ADO, &AddonTable::m_GradeIndex, &AddonTable::m_isUse),
                IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_THAT(Values(t.m_RNT, &RuneTable::m_GradeIndex), IsSupersetOf({1, 2, 3, 4, 5}));
    EXPECT_THAT(Values(t.m_SWT, &SpecialWeaponTable::m_GradeIndex), IsSupersetOf({1, 2, 3}));
    // The values come from m_DropPercent here and run from 0, where the lists above start at 1.
    EXPECT_THAT(Values(t.m_RLT, &RelicTable::m_DropPercent), IsSupersetOf({0, 1, 2, 3, 4}));
    EXPECT_LE(t.m_WPT[0]->m_iDropPercent, 1);
    EXPECT_LE(t.m_EQP[0]->m_iDropPercent, 1);
}

TEST_F(ShippedTables, MonstersGrowWithEveryLevelAndEveryNumberCanBeShown)
{
    // Starts at 2 because each level is compared with the one before it, and the level table
    // begins at 1.
    for (int level = 2; level <= m_Tables.LastLevel(); ++level)
    {
        const LevelTable& row = *m_Tables.Find_LVT_Table(level);
        const LevelTable& before = *m_Tables.Find_LVT_Table(level - 1);
        for (auto curve : {&LevelTable::m_ATK, &LevelTable::m_HP, &LevelTable::m_BossATK, &LevelTable::m_BossHP,
                           &LevelTable::m_NMonATK, &LevelTable::m_NMonHP, &LevelTable::m_LevelUpGold})
        {
            // The amount is formatted a million times over, so that its text stays short of "MAX"
            // even under a multiplier of that size: a value of 5e9 is tried as 5e15.
            constexpr double kLargestMultiplier = 1e6;
            // Two equal neighbours fail too. ASSERT ends the test at the first break, so one
            // faulty row does not bring a failure for many levels.
            ASSERT_GT(row.*curve, before.*curve) << "level " << level;
            ASSERT_NE(CommonFuctions::GetMoneyString(row.*curve * kLargestMultiplier), "MAX") << "level " << level;
        }
    }
}

TEST_F(ShippedTables, SayTheSameInAllSixLanguages)
{
    GameTableManager& t = m_Tables;
    ExpectTranslated(t.m_SKT, &SkillTable::m_Name);
    ExpectTranslated(t.m_CAD, &CardTable::m_Title, &CardTable::m_Name);
    ExpectTranslated(t.m_TUR, &TurretTable::m_Name);
    ExpectTranslated(t.m_HOM, &HomeTable::m_Name);
    ExpectTranslated(t.m_ADO, &AddonTable::m_Name, &AddonTable::m_Description);
    ExpectTranslated(t.m_BST, &BossStageTable::m_Name);
    ExpectTranslated(t.m_PSV, &PassiveTable::m_Name, &PassiveTable::m_Desciption);
    ExpectTranslated(t.m_PST, &PassiveSkillTable::m_Name);
    ExpectTranslated(t.m_PET, &PetTable::m_Name);
    ExpectTranslated(t.m_ITM, &ItemTable::ItemName);
    ExpectTranslated(t.m_SHT, &ShopTable::itemname, &ShopTable::discription, &ShopTable::NeedPriceText);
    ExpectTranslated(t.m_DMT, &DayMissionTable::m_Name);
    ExpectTranslated(t.m_QST, &QuestTable::m_Description);
    ExpectTranslated(t.m_RNT, &RuneTable::m_Name);
    ExpectTranslated(t.m_SWT, &SpecialWeaponTable::m_Name);
    ExpectTranslated(t.m_RLT, &RelicTable::m_Name);
    ExpectTranslated(t.m_EXT, &ChangeTicketTable::m_Name);
    ExpectTranslated(t.m_EXG, &ChangeGoldTable::m_Name);
    ExpectTranslated(t.m_TKT, &TalkTable::CharName);
    ExpectTranslated(t.m_CTT, &CharTalkTable::Talk);
    ExpectTranslated(t.m_CHT, &CHTTable::m_Name, &CHTTable::m_Explain);
    ExpectTranslated(t.m_RNT, &RuneTable::m_Name, &RuneTable::m_Description);
    ExpectTranslated(t.m_SWT, &SpecialWeaponTable::m_Name);
    ExpectTranslated(t.m_WPT, &WeaponTable::m_Name);
    ExpectTranslated(t.m_EQP, &EQPTable::m_Name);
    ExpectTranslated(t.m_KST, &VizSkinTable::m_Name, &VizSkinTable::m_AbilityText);
    ExpectTranslated(t.m_RLT, &RelicTable::m_Name, &RelicTable::m_Explain);
    ExpectTranslated(t.m_SLT, &StatListTable::m_StatListName);
    ExpectTranslated(t.m_STA, &StatTable::m_StatName);
    ExpectTranslated(t.m_MIT, &MITTable::m_ItemName);
    ExpectTranslated(t.m_MIX, &MIXTable::m_ItemName, &MIXTable::m_Explain);
    // A character's level cap and a rune's PvP HP read in Latin letters in Korean too.
    const std::set<int> latinKorean{21807, 21824};
    // The exemption covers the Korean text of those ids; their other languages are judged as
    // usual.
    for (const ErrorListStruct& message : ErrorList::m_ErrorList)
        ExpectTranslated(message.m_Text, latinKorean.contains(message.m_Index));

    // These columns hold a list of steps for each language instead of one text, so they need the
    // other helper, which takes the row's index for its messages.
    for (const SkillTable& skill : t.m_SKT)
        ExpectStepsTranslated(skill.m_Description3, skill.m_Index);
    for (const PassiveSkillTable& passive : t.m_PST)
        ExpectStepsTranslated(passive.m_Description3, passive.m_Index);
    for (const PetTable& pet : t.m_PET)
        ExpectStepsTranslated(pet.m_Description3, pet.m_Index);
}

TEST_F(ShippedTables, EveryStoryHasKnownSpeakersAndTheSameStepsInEachLanguage)
{
    for (const StoryTable& scene : m_Tables.m_STT)
    {
        const std::vector<std::string>& english = scene.Talk[Language::English];
        for (const std::vector<std::string>& script : scene.Talk.m_Values)
        {
            // Has to be an ASSERT: script[i] and english[i] share one index below, which needs
            // equal lengths.
            ASSERT_EQ(script.size(), english.size()) << scene.m_Help1;
            for (size_t i = 0; i < script.size(); ++i)
            {
                // A spoken line may differ between languages, but must stay a spoken line and must
                // not have run together with a "bg" or "charindex" command. Any other line, such
                // as "charindex=3", must be the same to the letter.
                if (english[i].starts_with("speech="))
                    EXPECT_THAT(script[i], testing::AllOf(StartsWith("speech="),
                                                          Not(AnyOf(HasSubstr("bg"), HasSubstr("charindex")))));
                else
                    EXPECT_EQ(script[i], english[i]);
            }
        }
        // The English commands are enough, since the loop above holds the other languages to the
        // same ones. The number behind the key, 3 in "charindex=3", must name a row of the talk
        // table.
        for (std::string_view key = "charindex="; const std::string& line : english)
        {
            if (line.starts_with(key))
            {
                EXPECT_NE(m_Tables.Find_TKT_Table(std::stoi(line.substr(key.size()))), nullptr) << line;
            }
        }
    }
}

TEST_F(ShippedTables, HoldEachMessageThatTheCodeAsksForOnce)
{
    std::set<int> ids;
    // insert tells in `second` whether the id was new, so one pass both fills the set and finds
    // the duplicates.
    for (const ErrorListStruct& message : ErrorList::m_ErrorList)
        EXPECT_TRUE(ids.insert(message.m_Index).second) << "message " << message.m_Index << " is there twice";

    // Msg.h is the list of the ids in use: each of its enumerators is written "Name = id,".
    const std::string header = Files::Read(COBALT_SOURCE_DIR "/src/core/Msg.h").value();
    int named = 0;
    // at + 3 steps over " = ", and stoi stops at the first character that is no digit, so "22112,"
    // gives 22112. An id may have up to eight digits. A " = " without a number behind it would
    // make stoi throw, so the header must not hold one, not even in a comment.
    for (size_t at = header.find(" = "); at != header.npos; at = header.find(" = ", at + 1), ++named)
        EXPECT_THAT(ids, testing::Contains(std::stoi(header.substr(at + 3, 8))));
    // Fails if the header's layout changes so that no id is found and the loop checks nothing.
    EXPECT_GT(named, 0);
    // Seven ids in a row, from WeatherTip itself to WeatherTip + 6, must have a message, whether
    // or not the header names them one by one.
    for (int weather = 0; weather <= 6; ++weather)
        EXPECT_TRUE(ids.contains(Msg::WeatherTip + weather));
}

TEST_F(ShippedTables, HoldTheTextOfEveryCaptionThatTheCodeNames)
{
    std::set<int> ids;
    for (const ErrorListStruct& message : ErrorList::m_ErrorList)
        ids.insert(message.m_Index);

    // A caption is written "Caption Name{id}" or "Caption{id}".
    const std::regex caption(R"(Caption(?:\s+\w+)?\s*\{\s*(\d+)\s*\})");
    int named = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(COBALT_SOURCE_DIR "/src"))
    {
        // The iterator yields directories as well as files. An entry without content counts as an
        // empty text, which holds no caption.
        const std::string text = Files::Read(entry.path()).value_or("");
        // The matches point into `text`, so it has to be a variable that outlives the loop. Group
        // 1 is the id, 21807 in "Caption Title{21807}"; an id given as a name or a sum does not
        // match and is not checked.
        for (std::sregex_iterator found(text.begin(), text.end(), caption), end; found != end; ++found, ++named)
            EXPECT_THAT(ids, testing::Contains(std::stoi((*found)[1]))) << "in " << entry.path().filename();
    }
    EXPECT_GT(named, 100);
}

TEST_F(ShippedTables, ANewPlayerStartsInsideTheTables)
{
    EXPECT_TRUE(m_Tables.m_LoadTable);
    EXPECT_EQ(m_Tables.Find_CAD_Table(Card::BaseAttack)->m_CurLevel, 1);
    // The set equals {1} if the table has rows and all of them stand at level 1.
    EXPECT_EQ(Values(m_Tables.m_SKT, &SkillTable::m_CurLevel), std::set{1});
    // The lookup counts from 0 and m_Floor from 1.
    EXPECT_EQ(m_Tables.Find_SST_Table(0)->m_Floor, 1);
}

TEST_F(ShippedTables, ALookupOutsideATableGivesNothingOrThrows)
{
    // Two kinds of answer are pinned down, and callers have to tell them apart: the first four
    // lookups give nullptr, while those for levels and weapons throw. Level 0 lies outside because
    // levels start at 1, and size() is one past the last slot.
    EXPECT_EQ(m_Tables.Find_SST_Table(m_Tables.LastFloor() + 1), nullptr);
    EXPECT_EQ(m_Tables.Find_CHT_Table(-1), nullptr);
    EXPECT_EQ(m_Tables.Find_EQP_Table(m_Tables.m_EQP.size()), nullptr);
    EXPECT_EQ(m_Tables.Find_TKT_Table(-1), nullptr);
    EXPECT_THROW(m_Tables.Find_LVT_Table(0), std::out_of_range);
    EXPECT_THROW(m_Tables.Find_WPT_Table(m_Tables.m_WPT.size()), std::out_of_range);
}

TEST_F(ShippedTables, ACardShortensTheCoolTimeOfItsUnitAlone)
{
    // Both skills start from the same 40, so 30 against 40 at the end shows that the card in row
    // 45 reaches row 83 and not row 84. The references change the rows in m_Tables themselves.
    SkillTable& archer = *m_Tables.Find_SKT_Table(83);
    SkillTable& other = *m_Tables.Find_SKT_Table(84);
    archer.m_fDefaultCoolTime = other.m_fDefaultCoolTime = 40;
    m_Tables.Find_CAD_Table(45)->m_CurLevel = 25;

    EXPECT_FLOAT_EQ(archer.GetCoolTime(), 30);
    EXPECT_FLOAT_EQ(other.GetCoolTime(), 40);
}
// Works on the raw files, finding columns by their header, so a new table file or a new "Icon"
// column is covered without a change here.
TEST(ShippedResources, EveryPictureModelAndClipThatATableNamesExists)
{
    const Scene scene;
    // The columns that name a picture or a model, and the sound table's clips.
    const std::regex pictures("Icon|Image|Model|Face|Frame|Illustration|Background");
    // Fits an empty cell too, so neither a blank nor a plain number such as "-1" is taken for a
    // name.
    const std::regex number("-?[0-9.]*");
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(COBALT_SOURCE_DIR "/resources/GameTable"))
    {
        const std::string table = entry.path().stem().string();
        const std::string text = Files::Read(entry.path()).value_or("");
        std::vector<std::vector<std::string>> rows;
        // A row counts once its CRLF is found: text behind the last one is dropped, and a file
        // without any gives no rows and is passed over.
        for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        {
            std::vector<std::string> cells;
            const std::string row = text.substr(start, end - start);
            // The break at npos comes before from = bar + 1, which would wrap to 0 and start the
            // row again.
            for (size_t from = 0, bar;; from = bar + 1)
            {
                bar = row.find('|', from);
                cells.push_back(row.substr(from, bar == std::string::npos ? bar : bar - from));
                if (bar == std::string::npos)
                    break;
            }
            rows.push_back(std::move(cells));
        }
        if (rows.empty())
            continue;
        for (size_t column = 0; column < rows[0].size(); ++column)
        {
            const bool isPicture = std::regex_match(rows[0][column], pictures);
            const bool isClip = table == "SDT" && rows[0][column] == "File";
            // The flags stand in the loop's condition, so a column that names nothing is left
            // without a look at its rows. Row 0 is the header.
            for (size_t r = 1; r < rows.size() && (isPicture || isClip); ++r)
            {
                // A row may be shorter than the header, so its length is tested before the cell is
                // read.
                if (column >= rows[r].size() || std::regex_match(rows[r][column], number))
                    continue;
                const std::string& name = rows[r][column];
                ++named;
                // A clip must be known to FindClip. In the picture columns a sprite or a model of
                // that name will do, whichever the header suggests.
                if (isClip)
                    EXPECT_NE(FindClip(name), nullptr) << table << " row " << r << ": " << name;
                else
                    EXPECT_TRUE(Sprites::Exists(name) || Models::All().contains(name))
                        << table << " row " << r << " " << rows[0][column] << ": " << name;
            }
        }
    }
    // Keeps the test from passing on next to nothing, for example after the headers are renamed.
    EXPECT_GT(named, 500);
}
} // namespace cobalt
