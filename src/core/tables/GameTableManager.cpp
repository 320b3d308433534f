/*
 * Loads every game table at startup, then joins and prepares the rows that depend on more than
 * their own file. Start runs LoadGameTable, which reads each file into its member, links summon
 * skills to their cool-time cards and sets the starting levels. A fault anywhere on that path is
 * thrown as an exception, and Start alone catches it, logs it and shows the box that ends the
 * game. The Find methods search the loaded tables, so they are of use only after Start has
 * succeeded.
 */
#include "core/tables/GameTableManager.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/tables/Card.h"
#include "core/tables/TableText.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "ui/messages/MessageBoxManager.h"

#include <filesystem>

namespace cobalt
{
namespace
{
/// The text of a table such as "GameTable/ITM", from the platform's table folder if it has one.
std::string TableFile(std::string_view path)
{
    const std::filesystem::path& folder = Application::Current().platform.tableFolder;
    // The platform's folder is flat, so only the last part of the path is used there:
    // "GameTable/ITM" becomes "ITM.txt" in that folder, but "GameTable/ITM.txt" under the resource
    // folder.
    std::optional<std::string> text = folder.empty()
                                          ? Files::Read(Files::ResourceFolder() / (std::string(path) + ".txt"))
                                          : Files::Read(folder / (std::filesystem::path(path).filename() += ".txt"));
    // A row of -1 tells PlaceOf that the fault has no position, so the player sees the file name
    // alone.
    if (!text)
        throw TableError(path, -1, -1, "there is no such file");
    // The text sits inside the optional, so without the move the whole file would be copied on
    // return.
    return std::move(*text);
}

template <class Row>
Table<Row> LoadTable(std::string_view path)
{
    return ParseTable<Row>(path, TableFile(path));
}

/// Where the player may look: the file, and the row and column when the fault has them.
std::string PlaceOf(const TableError& error)
{
    // Turns "GameTable/SKT" into "SKT.txt", the name that the player would find on disk.
    const std::string file = std::filesystem::path(error.m_Table).filename().string() + ".txt";
    return error.m_Row < 0 ? file : Format(ErrorList::GetErrorText(Msg::TablePlace), file, error.m_Row, error.m_Column);
}
} // namespace

// Main::m_MessageBoxManager must exist before this runs, because a failed load goes straight to
// it.
void GameTableManager::Start()
{
    try
    {
        LoadGameTable();
        // Set only once everything is loaded and linked. After a failure the flag is untouched,
        // though the tables assigned before the fault stay filled: if BST cannot be read, ITM to
        // SST already are.
        m_LoadTable = true;
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
        ReportUnreadable(error);
    }
}

void GameTableManager::ReportUnreadable(const std::exception& error)
{
    // Without its data the game can neither play nor save, so the box's one button quits.
    const auto* tableError = dynamic_cast<const TableError*>(&error);
    // An empty text is allowed for: the box then shows the exception's own message. The same
    // happens for an exception that is not a TableError, since it has no place to put into the
    // text.
    const std::string text = ErrorList::GetErrorText(Msg::TableUnreadable);
    Main::m_MessageBoxManager->Add_Message(
        GameMessageType::ExitApp, text.empty() || !tableError ? error.what() : Format(text, PlaceOf(*tableError)));
}

// Each load needs nothing but its path, so their order decides only which fault is met first. The
// two steps at the end need SKT and CAD to be filled.
void GameTableManager::LoadGameTable()
{
    m_ITM = Load_ITM_CSVFile("GameTable/ITM");
    m_SHT = Load_SHT_CSVFile("GameTable/SHT");
    m_SDT = Load_SDT_CSVFile("GameTable/SDT");
    m_PET = Load_PET_CSVFile("GameTable/PET");
    m_CHT = Load_CHT_CSVFile("GameTable/CHT");
    m_EQP = Load_EQP_CSVFile("GameTable/EQP");
    m_SST = Load_SST_CSVFile("GameTable/SST");
    m_BST = Load_BST_CSVFile("GameTable/BST");
    m_SKT = Load_SKT_CSVFile("GameTable/SKT");
    m_RNT = Load_RNT_CSVFile("GameTable/RNT");
    m_SWT = Load_SWT_CSVFile("GameTable/SWT");
    m_PSV = Load_PSV_CSVFile("GameTable/PSV");
    m_WPT = Load_WPT_CSVFile("GameTable/WPT");
    m_LVT = Load_LVT_CSVFile("GameTable/LVT");
    m_TKT = Load_TKT_CSVFile("GameTable/TKT");
    m_STT = Load_STT_CSVFile("GameTable/STT");
    m_QST = Load_QST_CSVFile("GameTable/QST");
    m_MST = Load_MST_CSVFile("GameTable/MST");
    m_CTT = Load_CTT_CSVFile("GameTable/CTT");
    m_SLT = Load_SLT_CSVFile("GameTable/SLT");
    m_STA = Load_STA_CSVFile("GameTable/STA");
    m_SLV = Load_SLV_CSVFile("GameTable/SLV");
    m_MON = Load_MON_CSVFile("GameTable/MON");
    m_PST = Load_PST_CSVFile("GameTable/PST");
    m_SBT = Load_SBT_CSVFile("GameTable/SBT");
    m_RLT = Load_RLT_CSVFile("GameTable/RLT");
    m_KST = Load_KST_CSVFile("GameTable/KST");
    m_EXT = Load_EXT_CSVFile("GameTable/EXT");
    m_MIT = Load_MIT_CSVFile("GameTable/MIT");
    m_MIX = Load_MIX_CSVFile("GameTable/MIX");
    m_EXG = Load_EXG_CSVFile("GameTable/EXG");
    m_CAD = Load_CAD_CSVFile("GameTable/CAD");
    m_HOM = Load_HOM_CSVFile("GameTable/HOM");
    m_TUR = Load_TUR_CSVFile("GameTable/TUR");
    m_ADO = Load_ADO_CSVFile("GameTable/ADO");
    m_DAY = Load_DAY_CSVFile("GameTable/DAY");
    m_FLR = Load_FLR_CSVFile("GameTable/FLR");
    m_DMT = Load_DMT_CSVFile("GameTable/DMT");

    // The skills hold plain pointers to rows of m_CAD, so loading either table again means linking
    // again.
    LinkCoolTimeCards();
    SetStartingLevels();
}

void GameTableManager::LinkCoolTimeCards()
{
    // Unit kind 0, for example, joins skill row 10 to card row 15. With that card at level 5, a
    // cool time of 60 seconds becomes 60 - 0.6 * 5 = 57.
    for (const Card::UnitCards& unit : Card::kUnits)
    {
        SkillTable* skill = m_SKT[unit.summonSkill];
        // Stops the load, as the next line writes through the pointer. An empty slot 10 is
        // reported as row 11.
        if (!skill)
            throw TableError("GameTable/SKT", unit.summonSkill + 1, 0, "the row of a summon's skill is empty");
        // A null card needs no check, because GetCoolTime counts it as level 0.
        skill->m_pCoolTimeCard = m_CAD[unit.coolTime];
    }
}

/// A new player has no saved levels, and level 0 lies outside the level table.
void GameTableManager::SetStartingLevels()
{
    // Saved levels have to be put on the rows after this, or they would be overwritten. Cards
    // start from their own column, which may differ from row to row.
    for (CardTable& card : m_CAD)
        card.m_CurLevel = card.m_iDefaultLevel;
    // Active skills have no such column and all start at 1. Passive skills are not touched and
    // stay at 0.
    for (SkillTable& skill : m_SKT)
        skill.m_CurLevel = 1;
}

// Searches by the m_Index column, not by slot, and yields the first match when several rows share
// a speaker.
TalkTable* GameTableManager::Find_TKT_Table(int speakerId)
{
    return m_TKT.FindFirst(&TalkTable::m_Index, speakerId);
}

// Compares gettype, not the product's index, so of several products that give the same thing only
// the first is found.
ShopTable* GameTableManager::Find_SHT_TableByPackIndex(int rewardType)
{
    return m_SHT.FindFirst(&ShopTable::gettype, rewardType);
}

// The name must match the whole column, written as it is in the table.
SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view soundFileName)
{
    return m_SDT.FindFirst(&SoundDataTable::m_SoundFileName, soundFileName);
}

Table<ItemTable> GameTableManager::Load_ITM_CSVFile(std::string_view path)
{
    return LoadTable<ItemTable>(path);
}

Table<ShopTable> GameTableManager::Load_SHT_CSVFile(std::string_view path)
{
    return LoadTable<ShopTable>(path);
}

Table<SoundDataTable> GameTableManager::Load_SDT_CSVFile(std::string_view path)
{
    return LoadTable<SoundDataTable>(path);
}

Table<PetTable> GameTableManager::Load_PET_CSVFile(std::string_view path)
{
    return LoadTable<PetTable>(path);
}

Table<CHTTable> GameTableManager::Load_CHT_CSVFile(std::string_view path)
{
    return LoadTable<CHTTable>(path);
}

Table<EQPTable> GameTableManager::Load_EQP_CSVFile(std::string_view path)
{
    return LoadTable<EQPTable>(path);
}

// The one loader that does not go through LoadTable: a row here covers a run of floors, and
// ParseStageTable spreads it over the slots addressed by floor number.
Table<StageTable> GameTableManager::Load_SST_CSVFile(std::string_view path)
{
    return ParseStageTable(path, TableFile(path));
}

Table<BossStageTable> GameTableManager::Load_BST_CSVFile(std::string_view path)
{
    return LoadTable<BossStageTable>(path);
}

Table<SkillTable> GameTableManager::Load_SKT_CSVFile(std::string_view path)
{
    Table<SkillTable> table = LoadTable<SkillTable>(path);
    // Runs after the whole table is parsed, so a fault in any row leaves none of these lines in
    // the log.
    for (const SkillTable& skill : table)
        Log::Line("laodskt " + std::to_string(skill.m_Index));
    return table;
}

Table<RuneTable> GameTableManager::Load_RNT_CSVFile(std::string_view path)
{
    return LoadTable<RuneTable>(path);
}

Table<SpecialWeaponTable> GameTableManager::Load_SWT_CSVFile(std::string_view path)
{
    return LoadTable<SpecialWeaponTable>(path);
}

Table<PassiveTable> GameTableManager::Load_PSV_CSVFile(std::string_view path)
{
    return LoadTable<PassiveTable>(path);
}

Table<WeaponTable> GameTableManager::Load_WPT_CSVFile(std::string_view path)
{
    return LoadTable<WeaponTable>(path);
}

Table<LevelTable> GameTableManager::Load_LVT_CSVFile(std::string_view path)
{
    return LoadTable<LevelTable>(path);
}

Table<TalkTable> GameTableManager::Load_TKT_CSVFile(std::string_view path)
{
    return LoadTable<TalkTable>(path);
}

Table<StoryTable> GameTableManager::Load_STT_CSVFile(std::string_view path)
{
    return LoadTable<StoryTable>(path);
}

Table<QuestTable> GameTableManager::Load_QST_CSVFile(std::string_view path)
{
    return LoadTable<QuestTable>(path);
}

Table<MissionTable> GameTableManager::Load_MST_CSVFile(std::string_view path)
{
    return LoadTable<MissionTable>(path);
}

Table<CharTalkTable> GameTableManager::Load_CTT_CSVFile(std::string_view path)
{
    return LoadTable<CharTalkTable>(path);
}

Table<StatListTable> GameTableManager::Load_SLT_CSVFile(std::string_view path)
{
    return LoadTable<StatListTable>(path);
}

Table<StatTable> GameTableManager::Load_STA_CSVFile(std::string_view path)
{
    return LoadTable<StatTable>(path);
}

Table<SummonLevelTable> GameTableManager::Load_SLV_CSVFile(std::string_view path)
{
    return LoadTable<SummonLevelTable>(path);
}

Table<MonsterTable> GameTableManager::Load_MON_CSVFile(std::string_view path)
{
    return LoadTable<MonsterTable>(path);
}

Table<PassiveSkillTable> GameTableManager::Load_PST_CSVFile(std::string_view path)
{
    return LoadTable<PassiveSkillTable>(path);
}

// The file holds no best level: m_ClearMaxLevel and m_CurClearLevel start at kFirstLevel, 10, and
// HasBest is false until a higher one is set.
Table<SpecialBossTable> GameTableManager::Load_SBT_CSVFile(std::string_view path)
{
    return LoadTable<SpecialBossTable>(path);
}

Table<RelicTable> GameTableManager::Load_RLT_CSVFile(std::string_view path)
{
    return LoadTable<RelicTable>(path);
}

Table<VizSkinTable> GameTableManager::Load_KST_CSVFile(std::string_view path)
{
    return LoadTable<VizSkinTable>(path);
}

Table<ChangeTicketTable> GameTableManager::Load_EXT_CSVFile(std::string_view path)
{
    return LoadTable<ChangeTicketTable>(path);
}

Table<MITTable> GameTableManager::Load_MIT_CSVFile(std::string_view path)
{
    return LoadTable<MITTable>(path);
}

Table<MIXTable> GameTableManager::Load_MIX_CSVFile(std::string_view path)
{
    return LoadTable<MIXTable>(path);
}

Table<ChangeGoldTable> GameTableManager::Load_EXG_CSVFile(std::string_view path)
{
    return LoadTable<ChangeGoldTable>(path);
}

// Card.h addresses these rows by fixed number, so a row moved in the file would change the role of
// every card it displaces.
Table<CardTable> GameTableManager::Load_CAD_CSVFile(std::string_view path)
{
    return LoadTable<CardTable>(path);
}

Table<HomeTable> GameTableManager::Load_HOM_CSVFile(std::string_view path)
{
    return LoadTable<HomeTable>(path);
}

Table<TurretTable> GameTableManager::Load_TUR_CSVFile(std::string_view path)
{
    return LoadTable<TurretTable>(path);
}

Table<AddonTable> GameTableManager::Load_ADO_CSVFile(std::string_view path)
{
    return LoadTable<AddonTable>(path);
}

Table<DayRewardTable> GameTableManager::Load_DAY_CSVFile(std::string_view path)
{
    return LoadTable<DayRewardTable>(path);
}

Table<FloorRewardTable> GameTableManager::Load_FLR_CSVFile(std::string_view path)
{
    return LoadTable<FloorRewardTable>(path);
}

// Progress and claimed state come out as 0, so loading this table again would forget them.
Table<DayMissionTable> GameTableManager::Load_DMT_CSVFile(std::string_view path)
{
    return LoadTable<DayMissionTable>(path);
}
} // namespace cobalt
