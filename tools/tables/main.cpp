// cobalt-tables [--check] FOLDER: writes the level, stage and turret tables, or only says whether they are up to date.

#include "Curves.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace
{
using namespace cobalt::curves;

template <class... Cells>
std::string Row(const Cells&... cells)
{
    return fmt::format("{}\r\n", fmt::join(std::array{fmt::format("{}", cells)...}, "|"));
}

/// A whole number while it is small, and four significant digits from there on.
std::string Amount(double value)
{
    return fmt::format("{:.4g}", std::round(value));
}

/// A stat that rises by `step` a level until it is `most`.
std::string Linear(int level, double first, double step, double most = HUGE_VAL)
{
    return fmt::format("{:g}", std::min(first + step * (level - 1), most));
}

std::string LevelTable()
{
    std::string text = Row("Level|Attack|HP|BossAttack|BossHP|MonsterAttack|MonsterHP|Gold|MP|CritChance|CritDamage|"
                           "Move|RewardGold|LevelUpGold|CharAttack|CharSpeed|CharMove|CharRange|CharHP|CharCritChance");
    for (int level = 1; level <= kLastLevel; ++level)
    {
        const Monsters monsters = MonstersAt(level);
        const std::string hero =
            fmt::format("{}|{}|{}|{}|{}", Linear(level, 100, 1), Linear(level, 100, 1), Linear(level, 5, 0.1, 50),
                        Linear(level, 100, 1), Linear(level, 6, 0.01, 12));
        const std::string character = fmt::format(
            "{}|{}|{}|{}|{}|{}", Linear(level, 100, 10), Linear(level, 100, 1, 400), Linear(level, 5, 0.02, 12),
            Linear(level, 200, 1, 600), Linear(level, 600, 60), Linear(level, 5, 0.15, 60));
        text += Row(level, Amount(Attack(level)), Amount(HP(level)), Amount(monsters.bossAttack),
                    Amount(monsters.bossHP), Amount(monsters.attack), Amount(monsters.hp), hero,
                    Amount(LevelUpGold(level) / 10), Amount(LevelUpGold(level)), character);
    }
    return text;
}

std::string FloorName(int level)
{
    constexpr std::array kMoods{"Dusty",  "Whispering", "Mossy",   "Sunken",    "Frozen",  "Burning", "Forgotten",
                                "Gilded", "Howling",    "Moonlit", "Shattered", "Endless", "Starry"};
    constexpr std::array kPlaces{"Hall",    "Garden",      "Temple", "Gallery", "Crypt", "Forge",
                                 "Library", "Observatory", "Stair",  "Vault",   "Bridge"};
    return fmt::format("{} {}", kMoods[(level - 1) % kMoods.size()], kPlaces[(level - 1) % kPlaces.size()]);
}

std::string StageTable()
{
    constexpr int kScatterRange = 35;    // The fortress does not walk, so a dropped potion must land within its reach.
    constexpr int kSightRange = 5000;    // Every monster sets out at once.
    constexpr int kBossSkillRange = 450; // A little past where a boss stops to strike.
    constexpr int kAttackRange = 400;
    constexpr int kMonsterSpeed = 5; // Units a frame.
    constexpr int kBossSpeed = 3;
    constexpr int kTowerMonsterRows = 41;
    constexpr int kMaps = 8;

    std::string text = Row(
        "Floor|HeroLevel|MonsterLevel|Copies|Unused|GiftBox|Monsters|SubBosses|ScatterRange|SightRange|BossSkillRange|"
        "AttackRange|MonsterSpeed|SubBossSpeed|BossSpeed|MonsterRow|SubBossRow|BossRow|Background|Map|Name");
    for (int floor = 1; floor <= kLastFloor;)
    {
        // The waves of the first level grow floor by floor; from then on one row is one level.
        const int level = MonsterLevel(floor);
        const int floors = level == 1 ? 1 : kFloorsPerLevel;
        const Wave wave = WaveOn(floor);
        const int monsterRow = level / 5 % kTowerMonsterRows; // The dungeons' waves come five levels apart.
        text += Row(floor, HeroLevel(level), level, floors - 1, 0, 0, wave.monsters, wave.subBosses, kScatterRange,
                    kSightRange, kBossSkillRange, kAttackRange, kMonsterSpeed, kMonsterSpeed, kBossSpeed, monsterRow,
                    monsterRow, monsterRow + 1, 1, (level - 1) % kMaps, FloorName(level));
        floor += floors;
    }
    return text;
}

std::string TurretTable()
{
    struct Look
    {
        int firstLevel;
        std::array<std::string_view, 6> names;
    };
    constexpr std::array<Look, 8> kLooks{{
        {0, {"나무 대포", "Wooden Gun", "木の大砲", "木制火炮", "木製火砲", "Cañón de madera"}},
        {3, {"구리 쌍포", "Copper Twins", "銅の連装砲", "铜制双炮", "銅製雙砲", "Gemelos de cobre"}},
        {10, {"강철 캐논", "Steel Cannon", "鋼のカノン砲", "钢铁加农炮", "鋼鐵加農砲", "Cañón de acero"}},
        {20, {"개틀링", "Gatling Gun", "ガトリング砲", "加特林炮", "加特林砲", "Ametralladora"}},
        {40, {"화염포", "Flame Battery", "火炎砲", "烈焰炮", "烈焰砲", "Batería ígnea"}},
        {80, {"폭풍 코일", "Storm Coil", "嵐のコイル", "风暴线圈", "風暴線圈", "Bobina de rayos"}},
        {150, {"코발트 포대", "Cobalt Array", "コバルト砲列", "钴蓝炮阵", "鈷藍砲陣", "Batería cobalto"}},
        {240, {"새벽의 포", "Dawnbringer", "暁の砲", "黎明之炮", "黎明之砲", "Cañón del alba"}},
    }};

    std::string text =
        Row("Level|Name ko|Name en|Name ja|Name zh-Hans|Name zh-Hant|Name es|Price|Attack|HP|Speed|Model");
    size_t look = 0;
    for (int level = 0; level <= kLastTurretLevel; ++level)
    {
        if (look + 1 < kLooks.size() && level == kLooks[look + 1].firstLevel)
            ++look;
        text += fmt::format("{}|", level);
        for (std::string_view name : kLooks[look].names)
            text += level == 0 ? fmt::format("{}|", name) : fmt::format("{} +{}|", name, level);
        const Turret turret = TurretAt(level);
        text += Row(turret.price, turret.attackPercent, turret.hpPercent, turret.speedPercent,
                    fmt::format("Turret_{}", look + 1));
    }
    return text;
}

bool Holds(const std::filesystem::path& path, const std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {}) == text;
}
} // namespace

int main(int argc, char** argv)
{
    const bool checkOnly = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !checkOnly)
    {
        fmt::print(stderr, "usage: cobalt-tables [--check] resources/GameTable\n");
        return 2;
    }

    const std::filesystem::path folder = argv[argc - 1];
    int status = 0;
    for (const auto& [name, text] :
         {std::pair{"LVT.txt", LevelTable()}, {"SST.txt", StageTable()}, {"TUR.txt", TurretTable()}})
    {
        const std::filesystem::path path = folder / name;
        if (!checkOnly)
            std::ofstream(path, std::ios::binary) << text;
        if (!Holds(path, text))
        {
            fmt::print(stderr, "{} {}\n", path.string(),
                       checkOnly ? "is out of date: run cobalt-tables" : "could not be written");
            status = 1;
        }
    }
    return status;
}
