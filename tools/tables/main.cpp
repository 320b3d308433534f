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

// Joins the cells with bars and ends the line. A cell may itself hold several that are joined
// already, as the headings, `hero` and FloorName do: Row(1, "a|b") gives 1|a|b.
template <class... Cells>
std::string Row(const Cells&... cells)
{
    return fmt::format("{}\r\n", fmt::join(std::array{fmt::format("{}", cells)...}, "|"));
}

/// A whole number while it is small, and four significant digits from there on.
std::string Amount(double value)
{
    // Rounding first keeps fractions out of small values. 1234.6 becomes 1235, while 123456
    // becomes 1.235e+05, so whatever reads these cells must accept an exponent.
    return fmt::format("{:.4g}", std::round(value));
}

/// A stat that rises by `step` a level until it is `most`.
std::string Linear(int level, double first, double step, double most = HUGE_VAL)
{
    // Level 1 gives `first` itself. The format keeps six significant digits, which is enough for
    // the largest value asked for here, 600 + 60 * 2999 = 180540; from a million on it would turn
    // to an exponent.
    return fmt::format("{:g}", std::min(first + step * (level - 1), most));
}

std::string LevelTable()
{
    // The headings are matched to the cells by position alone, so a new column needs its place
    // both here and in the row below.
    std::string text = Row("Level|Attack|HP|BossAttack|BossHP|MonsterAttack|MonsterHP|Gold|MP|CritChance|CritDamage|"
                           "Move|RewardGold|LevelUpGold|CharAttack|CharSpeed|CharMove|CharRange|CharHP|CharCritChance");
    for (int level = 1; level <= kLastLevel; ++level)
    {
        const Monsters monsters = MonstersAt(level);
        // Fills the columns from Gold to Move. The caps set in at different levels: CritChance
        // reaches 50 at level 451, and Move reaches 12 at level 601.
        const std::string hero =
            fmt::format("{}|{}|{}|{}|{}", Linear(level, 100, 1), Linear(level, 100, 1), Linear(level, 5, 0.1, 50),
                        Linear(level, 100, 1), Linear(level, 6, 0.01, 12));
        // Fills the last six columns, from CharAttack on. CharAttack and CharHP have no cap.
        const std::string character = fmt::format(
            "{}|{}|{}|{}|{}|{}", Linear(level, 100, 10), Linear(level, 100, 1, 400), Linear(level, 5, 0.02, 12),
            Linear(level, 200, 1, 600), Linear(level, 600, 60), Linear(level, 5, 0.15, 60));
        // The reward is a tenth of the price of the next level-up: at level 1 that is 10 gold
        // against 100.
        text += Row(level, Amount(Attack(level)), Amount(HP(level)), Amount(monsters.bossAttack),
                    Amount(monsters.bossHP), Amount(monsters.attack), Amount(monsters.hp), hero,
                    Amount(LevelUpGold(level) / 10), Amount(LevelUpGold(level)), character);
    }
    return text;
}

/// The floor's name in the six languages, as cells: a mood and a place, in the order that each language puts them.
std::string FloorName(int level)
{
    using Words = std::array<std::string_view, 6>;
    // The words stand in the order of the name columns of the stage table: Korean, English,
    // Japanese, simplified Chinese, traditional Chinese, Spanish.
    constexpr std::array<Words, 13> kMoods{{
        {"먼지 쌓인", "Dusty", "埃まみれの", "尘封", "塵封", "polvoriento"},
        {"속삭이는", "Whispering", "ささやく", "低语", "低語", "de los susurros"},
        {"이끼 낀", "Mossy", "苔むした", "青苔", "青苔", "musgoso"},
        {"가라앉은", "Sunken", "沈んだ", "沉没", "沉沒", "hundido"},
        {"얼어붙은", "Frozen", "凍てつく", "冰封", "冰封", "helado"},
        {"불타는", "Burning", "燃え盛る", "燃烧", "燃燒", "en llamas"},
        {"잊힌", "Forgotten", "忘れられた", "遗忘", "遺忘", "olvidado"},
        {"금빛", "Gilded", "金色の", "镀金", "鍍金", "dorado"},
        {"울부짖는", "Howling", "吠える", "咆哮", "咆哮", "de los aullidos"},
        {"달빛", "Moonlit", "月明かりの", "月光", "月光", "de la luna"},
        {"부서진", "Shattered", "砕けた", "破碎", "破碎", "en ruinas"},
        {"끝없는", "Endless", "果てなき", "无尽", "無盡", "sin fin"},
        {"별빛", "Starry", "星降る", "星光", "星光", "de las estrellas"},
    }};
    // There are 13 moods and 11 places, which share no divisor, so a pair returns only after 143
    // levels. Adding or removing entries can shorten that cycle sharply: 12 places with 12 moods
    // would repeat after 12.
    constexpr std::array<Words, 11> kPlaces{{
        {"홀", "Hall", "広間", "大厅", "大廳", "Salón"},
        {"정원", "Garden", "庭園", "花园", "花園", "Jardín"},
        {"신전", "Temple", "神殿", "神殿", "神殿", "Templo"},
        {"회랑", "Gallery", "回廊", "回廊", "迴廊", "Corredor"},
        {"지하 묘지", "Crypt", "地下墓所", "地穴", "地穴", "Osario"},
        {"대장간", "Forge", "鍛冶場", "熔炉", "熔爐", "Crisol"},
        {"서고", "Library", "書庫", "书库", "書庫", "Archivo"},
        {"관측소", "Observatory", "天文台", "观星台", "觀星台", "Observatorio"},
        {"계단", "Stair", "階段", "阶梯", "階梯", "Rellano"},
        {"금고", "Vault", "宝物庫", "宝库", "寶庫", "Relicario"},
        {"다리", "Bridge", "橋", "长桥", "長橋", "Puente"},
    }};
    constexpr size_t kSpanish = 5;
    // Levels count from 1 and both lists from 0. Level 1 is the Dusty Hall; level 12 is back at
    // the first place but has the twelfth mood, which makes it the Endless Hall.
    const Words& mood = kMoods[size_t(level - 1) % kMoods.size()];
    const Words& place = kPlaces[size_t(level - 1) % kPlaces.size()];
    std::string cells;
    for (size_t language = 0; language < mood.size(); ++language)
    {
        // Korean, Japanese and Chinese put the mood first; Chinese without a space, Japanese after its particle.
        const bool joined = language >= 2 && language < kSpanish;
        // Spanish turns the order round, as in "Salón polvoriento"; Korean and English take the
        // mood, a space and the place.
        cells += language == kSpanish ? fmt::format("{} {}", place[language], mood[language])
                 : joined             ? fmt::format("{}{}", mood[language], place[language])
                                      : fmt::format("{} {}", mood[language], place[language]);
        // No bar after the last name, because Row ends the line there.
        cells += language + 1 < mood.size() ? "|" : "";
    }
    return cells;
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
        "AttackRange|MonsterSpeed|SubBossSpeed|BossSpeed|MonsterRow|SubBossRow|BossRow|Background|Map|Name ko|Name en|"
        "Name ja|Name zh-Hans|Name zh-Hant|Name es");
    // The step is set in the body: floors 1 to 10 get a row each, then come rows for 11, 21 and so
    // on up to 26291, which covers the floors to 26300. The last floor has to stay a multiple of
    // ten, or the last row would reach past it.
    for (int floor = 1; floor <= kLastFloor;)
    {
        // The waves of the first level grow floor by floor; from then on one row is one level.
        const int level = MonsterLevel(floor);
        const int floors = level == 1 ? 1 : kFloorsPerLevel;
        // One wave can stand for the whole row, since past floor 10 WaveOn depends on the level
        // alone.
        const Wave wave = WaveOn(floor);
        // Whole division: levels 1 to 4 use row 0, levels 5 to 9 row 1, and level 205 starts again
        // at row 0.
        const int monsterRow = level / 5 % kTowerMonsterRows; // The dungeons' waves come five levels apart.
        // Copies counts the further floors that the row stands for, so it is 0 on the first ten
        // floors and 9 after them. Sub-bosses share the speed and the row of the monsters; the
        // boss takes the next row, which can be 41, one past the highest monster row.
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
        // The turret level from which the look is used. The list must rise strictly from 0,
        // because the loop below moves on by at most one look a level.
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
        // The first test keeps the last look from reading past the list. At level 3 the second
        // look takes over, which gives "Copper Twins +3" and Turret_2.
        if (look + 1 < kLooks.size() && level == kLooks[look + 1].firstLevel)
            ++look;
        text += fmt::format("{}|", level);
        // These cells bring their own bars, because Row puts bars only between the cells it is
        // given. Level 0 shows the bare name.
        for (std::string_view name : kLooks[look].names)
            text += level == 0 ? fmt::format("{}|", name) : fmt::format("{} +{}|", name, level);
        const Turret turret = TurretAt(level);
        // Model numbers count from 1, in the order of the looks, so inserting a look renumbers
        // those after it.
        text += Row(turret.price, turret.attackPercent, turret.hpPercent, turret.speedPercent,
                    fmt::format("Turret_{}", look + 1));
    }
    return text;
}

// Compares byte for byte, in binary so that the line ends count too. A file that cannot be opened
// reads as empty, which no table is.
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
        // Wrong usage gives 2, which keeps it apart from the 1 of a stale or unwritten table.
        return 2;
    }

    const std::filesystem::path folder = argv[argc - 1];
    int status = 0;
    // The three tables are made in full before the first file is touched, and the loop goes on
    // after a failure so that every bad file is named.
    for (const auto& [name, text] :
         {std::pair{"LVT.txt", LevelTable()}, {"SST.txt", StageTable()}, {"TUR.txt", TurretTable()}})
    {
        const std::filesystem::path path = folder / name;
        // The stream is a temporary, so it is closed by the end of this statement and the check
        // below reads the finished file. That one check finds stale tables with --check and failed
        // writes without it.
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
