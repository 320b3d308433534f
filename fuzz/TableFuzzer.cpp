// Arbitrary text through the game's table reader. An input is the table's three-letter name, a line feed, and the
// table's text, so that the shipped tables serve as seeds as they stand. A bad table throws, naming the cell, and the
// game refuses to start; anything else that it does to a bad table is a fault.

#include "core/tables/BattleTables.h"
#include "core/tables/CollectionTables.h"
#include "core/tables/EconomyTables.h"
#include "core/tables/StoryTables.h"
#include "core/tables/TableText.h"

#include <cstdint>
#include <map>

namespace
{
using namespace cobalt;

template <class Row>
int ReadAll(std::string_view name, std::string_view text)
{
    int rows = 0;
    for ([[maybe_unused]] const Row& row : ParseTable<Row>(name, text))
        ++rows;
    return rows;
}

int ReadStages(std::string_view name, std::string_view text)
{
    int rows = 0;
    for ([[maybe_unused]] const StageTable& row : ParseStageTable(name, text))
        ++rows;
    return rows;
}

using Reader = int (*)(std::string_view name, std::string_view text);

const std::map<std::string_view, Reader> kReaders{
    {"ADO", ReadAll<AddonTable>},         {"BST", ReadAll<BossStageTable>},
    {"CAD", ReadAll<CardTable>},          {"CHT", ReadAll<CHTTable>},
    {"CTT", ReadAll<CharTalkTable>},      {"DAY", ReadAll<DayRewardTable>},
    {"DMT", ReadAll<DayMissionTable>},    {"EQP", ReadAll<EQPTable>},
    {"EXG", ReadAll<ChangeGoldTable>},    {"EXT", ReadAll<ChangeTicketTable>},
    {"FLR", ReadAll<FloorRewardTable>},   {"HOM", ReadAll<HomeTable>},
    {"ITM", ReadAll<ItemTable>},          {"KST", ReadAll<VizSkinTable>},
    {"LVT", ReadAll<LevelTable>},         {"MIT", ReadAll<MITTable>},
    {"MIX", ReadAll<MIXTable>},           {"MON", ReadAll<MonsterTable>},
    {"MST", ReadAll<MissionTable>},       {"PET", ReadAll<PetTable>},
    {"PST", ReadAll<PassiveSkillTable>},  {"PSV", ReadAll<PassiveTable>},
    {"QST", ReadAll<QuestTable>},         {"RLT", ReadAll<RelicTable>},
    {"RNT", ReadAll<RuneTable>},          {"SBT", ReadAll<SpecialBossTable>},
    {"SDT", ReadAll<SoundDataTable>},     {"SHT", ReadAll<ShopTable>},
    {"SKT", ReadAll<SkillTable>},         {"SLT", ReadAll<StatListTable>},
    {"SLV", ReadAll<SummonLevelTable>},   {"SST", ReadStages},
    {"STA", ReadAll<StatTable>},          {"STT", ReadAll<StoryTable>},
    {"SWT", ReadAll<SpecialWeaponTable>}, {"TKT", ReadAll<TalkTable>},
    {"TUR", ReadAll<TurretTable>},        {"WPT", ReadAll<WeaponTable>},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t nameEnd = input.find('\n');
    if (nameEnd == std::string_view::npos)
        return -1;
    const auto reader = kReaders.find(input.substr(0, nameEnd));
    if (reader == kReaders.end())
        return -1;
    try
    {
        reader->second(reader->first, input.substr(nameEnd + 1));
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
