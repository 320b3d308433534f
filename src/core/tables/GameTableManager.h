/*
 * Keeps one Table for each kind of record and hands out raw pointers to rows that the tables own.
 * The static loaders each return a whole Table by value, and the slot finders use their argument
 * as it stands, less one for a level, or raised to 1 for a floor. Range checks rest on Table, so
 * loading must come before lookup: an unloaded table has no slots. Rows are handed out for writing
 * too, so everyone who holds a pointer to a row shares its state.
 */
#pragma once

#include "core/tables/BattleTables.h"
#include "core/tables/CollectionTables.h"
#include "core/tables/EconomyTables.h"
#include "core/tables/SpareTables.h"
#include "core/tables/StoryTables.h"
#include "core/tables/Table.h"
#include "engine/scene/Component.h"

#include <exception>
#include <string_view>

namespace cobalt
{
/// Holds all static game data, and the player's progress on each row. The tables load once, so a pointer to a row stays
/// good for as long as this component lives.
class GameTableManager : public Component
{
public:
    /// A table that cannot be read is logged and named to the player, and the game then never saves.
    void Start() override;

    /// Throws at the first table that does not load; it and the later ones stay empty.
    void LoadGameTable();

    // By slot. A slot outside the table throws.
    AddonTable* Find_ADO_Table(int slot) { return m_ADO[slot]; }
    // Inside the table the result can still be null, for the slot of a skipped row, so a slot in
    // range does not spare the caller a null test.
    BossStageTable* Find_BST_Table(int slot) { return m_BST[slot]; }
    CardTable* Find_CAD_Table(int slot) { return m_CAD[slot]; }
    // The slot is a position; the m_Index that the record carries is not consulted.
    CategoryTable* Find_CAT_Table(int slot) { return m_CAT[slot]; }
    HomeTable* Find_HOM_Table(int slot) { return m_HOM[slot]; }
    ItemTable* Find_ITM_Table(int slot) { return m_ITM[slot]; }
    VizSkinTable* Find_KST_Table(int slot) { return m_KST[slot]; }
    MITTable* Find_MIT_Table(int slot) { return m_MIT[slot]; }
    MonsterTable* Find_MON_Table(int slot) { return m_MON[slot]; }
    MissionTable* Find_MST_Table(int slot) { return m_MST[slot]; }
    PetTable* Find_PET_Table(int slot) { return m_PET[slot]; }
    PassiveSkillTable* Find_PST_Table(int slot) { return m_PST[slot]; }
    PassiveTable* Find_PSV_Table(int slot) { return m_PSV[slot]; }
    QuestTable* Find_QST_Table(int slot) { return m_QST[slot]; }
    RelicTable* Find_RLT_Table(int slot) { return m_RLT[slot]; }
    RuneTable* Find_RNT_Table(int slot) { return m_RNT[slot]; }
    ShopTable* Find_SHT_Table(int slot) { return m_SHT[slot]; }
    SkillTable* Find_SKT_Table(int slot) { return m_SKT[slot]; }
    StatListTable* Find_SLT_Table(int slot) { return m_SLT[slot]; }
    StatTable* Find_STA_Table(int slot) { return m_STA[slot]; }
    SpecialWeaponTable* Find_SWT_Table(int slot) { return m_SWT[slot]; }
    TurretTable* Find_TUR_Table(int slot) { return m_TUR[slot]; }
    WeaponTable* Find_WPT_Table(int slot) { return m_WPT[slot]; }

    // By slot, and null outside the table.
    CHTTable* Find_CHT_Table(int slot) { return m_CHT.Contains(slot) ? m_CHT[slot] : nullptr; }
    // Contains runs first because indexing would throw. With 3 slots, slot 2 reaches its row,
    // while 3 and -1 give null. A skipped row gives null as well, so the caller cannot tell the
    // two cases apart.
    EQPTable* Find_EQP_Table(int slot) { return m_EQP.Contains(slot) ? m_EQP[slot] : nullptr; }

    // By level, from 1. A level outside the table throws.
    LevelTable* Find_LVT_Table(int level) { return m_LVT[level - int64_t{1}]; }
    // Level 1 is slot 0, so 10 slots serve levels 1 to 10, and level 0 becomes slot -1 and throws.
    // The 64-bit 1 widens the subtraction, so even the lowest int gives a negative slot instead of
    // overflowing.
    SummonLevelTable* Find_SLV_Table(int level) { return m_SLV[level - int64_t{1}]; }

    /// A floor below 1 is floor 1. Null past the last floor.
    StageTable* Find_SST_Table(int floor) { return m_SST[floor < 1 ? 1 : floor]; }

    // The first row that matches, or null.
    TalkTable* Find_TKT_Table(int speakerId);
    ShopTable* Find_SHT_TableByPackIndex(int rewardType);
    SoundDataTable* Find_SDT_Table(std::string_view soundFileName);

    /// The top of the tower.
    int LastFloor() const { return m_SST.LastFilledSlot(); }

    /// The highest level of the level table.
    int LastLevel() const { return m_LVT.size(); }

    // A Table can be moved but not copied, since its slots are unique_ptrs. The rows stay at their
    // addresses when it moves, but assigning another Table to a member destroys the old rows, and
    // pointers to them dangle.
    static Table<ItemTable> Load_ITM_CSVFile(std::string_view path);
    static Table<ShopTable> Load_SHT_CSVFile(std::string_view path);
    static Table<SoundDataTable> Load_SDT_CSVFile(std::string_view path);
    static Table<PetTable> Load_PET_CSVFile(std::string_view path);
    static Table<CHTTable> Load_CHT_CSVFile(std::string_view path);
    static Table<EQPTable> Load_EQP_CSVFile(std::string_view path);
    static Table<StageTable> Load_SST_CSVFile(std::string_view path);
    static Table<BossStageTable> Load_BST_CSVFile(std::string_view path);
    static Table<SkillTable> Load_SKT_CSVFile(std::string_view path);
    static Table<RuneTable> Load_RNT_CSVFile(std::string_view path);
    static Table<SpecialWeaponTable> Load_SWT_CSVFile(std::string_view path);
    static Table<PassiveTable> Load_PSV_CSVFile(std::string_view path);
    static Table<WeaponTable> Load_WPT_CSVFile(std::string_view path);
    static Table<LevelTable> Load_LVT_CSVFile(std::string_view path);
    static Table<TalkTable> Load_TKT_CSVFile(std::string_view path);
    static Table<StoryTable> Load_STT_CSVFile(std::string_view path);
    static Table<QuestTable> Load_QST_CSVFile(std::string_view path);
    static Table<MissionTable> Load_MST_CSVFile(std::string_view path);
    static Table<CharTalkTable> Load_CTT_CSVFile(std::string_view path);
    static Table<StatListTable> Load_SLT_CSVFile(std::string_view path);
    static Table<StatTable> Load_STA_CSVFile(std::string_view path);
    static Table<SummonLevelTable> Load_SLV_CSVFile(std::string_view path);
    static Table<MonsterTable> Load_MON_CSVFile(std::string_view path);
    static Table<PassiveSkillTable> Load_PST_CSVFile(std::string_view path);
    static Table<SpecialBossTable> Load_SBT_CSVFile(std::string_view path);
    static Table<RelicTable> Load_RLT_CSVFile(std::string_view path);
    static Table<VizSkinTable> Load_KST_CSVFile(std::string_view path);
    static Table<ChangeTicketTable> Load_EXT_CSVFile(std::string_view path);
    static Table<MITTable> Load_MIT_CSVFile(std::string_view path);
    static Table<MIXTable> Load_MIX_CSVFile(std::string_view path);
    static Table<ChangeGoldTable> Load_EXG_CSVFile(std::string_view path);
    static Table<CardTable> Load_CAD_CSVFile(std::string_view path);
    static Table<HomeTable> Load_HOM_CSVFile(std::string_view path);
    static Table<TurretTable> Load_TUR_CSVFile(std::string_view path);
    static Table<AddonTable> Load_ADO_CSVFile(std::string_view path);
    static Table<DayRewardTable> Load_DAY_CSVFile(std::string_view path);
    static Table<FloorRewardTable> Load_FLR_CSVFile(std::string_view path);
    static Table<DayMissionTable> Load_DMT_CSVFile(std::string_view path);

    bool m_LoadTable = false; ///< True once every table is loaded.

    // Until it is assigned, a table calls itself "an unloaded table", and that name appears in the
    // message when a finder throws.
    Table<ItemTable> m_ITM;
    Table<ShopTable> m_SHT;
    Table<SoundDataTable> m_SDT;
    Table<PetTable> m_PET;
    Table<CHTTable> m_CHT;
    Table<EQPTable> m_EQP;
    // Floors are slots without a shift, so Find_SST_Table never reaches slot 0. LastFloor goes by
    // the last filled slot, not the size: with 5 slots of which slot 3 is the last filled, it
    // gives 3. With no rows it gives -1.
    Table<StageTable> m_SST;
    Table<BossStageTable> m_BST;
    Table<SkillTable> m_SKT;
    Table<RuneTable> m_RNT;
    Table<SpecialWeaponTable> m_SWT;
    Table<PassiveTable> m_PSV;
    Table<WeaponTable> m_WPT;
    // Row order is the level order, as nothing but the position ties a row to its level. LastLevel
    // counts slots, so an empty one still counts as a level, though its lookup gives null.
    Table<LevelTable> m_LVT;
    Table<TalkTable> m_TKT;
    // Its rows also hold m_isSaw, which ReadRow does not fill, so a freshly parsed table starts
    // again with 0 there.
    Table<StoryTable> m_STT;
    Table<QuestTable> m_QST;
    Table<MissionTable> m_MST;
    Table<CharTalkTable> m_CTT;
    Table<StatListTable> m_SLT;
    Table<StatTable> m_STA;
    Table<SummonLevelTable> m_SLV;
    Table<MonsterTable> m_MON;
    Table<PassiveSkillTable> m_PST;
    Table<SpecialBossTable> m_SBT;
    Table<RelicTable> m_RLT;
    Table<VizSkinTable> m_KST;
    Table<ChangeTicketTable> m_EXT;
    Table<MITTable> m_MIT;
    Table<MIXTable> m_MIX;
    Table<ChangeGoldTable> m_EXG;
    Table<CardTable> m_CAD;
    Table<HomeTable> m_HOM;
    Table<TurretTable> m_TUR;
    Table<AddonTable> m_ADO;
    Table<DayRewardTable> m_DAY;
    Table<FloorRewardTable> m_FLR;
    Table<DayMissionTable> m_DMT;
    Table<CategoryTable> m_CAT;

private:
    static void ReportUnreadable(const std::exception& error);
    void LinkCoolTimeCards();
    void SetStartingLevels();
};
} // namespace cobalt
