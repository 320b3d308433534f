// The player's state beyond the save form's first keys: currencies, characters, gear, pets, growth and the battle's
// rewards. docs/protocol.md lists the keys, and the login fields that bring them back, in this order.

#include "battle/field/Mine.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/StateString.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "server/Messages.h"

#include <algorithm>

namespace cobalt
{
namespace
{
using LastingKey = UserData::LastingKey;

// The parsed numbers are thrown away, so a text can be checked without touching the player's
// state. The parse itself is the test.
void CheckList(std::string_view text)
{
    // An empty text is accepted as a list with no entries, so it never reaches the number parser.
    if (!text.empty())
        std::ranges::for_each(Split(text, ','), ParseNumber<int>);
}

/// Lists joined by "|", as StateString reads them.
void CheckGroups(std::string_view text)
{
    // In "1,2||3" the groups are "1,2", "" and "3": the first and last are parsed, the middle one
    // passes.
    for (const std::string_view group : Split(text, '|'))
    {
        // Empty groups must pass, because Groups writes one for each character whose list was not
        // changed.
        if (!group.empty())
            std::ranges::for_each(Split(group, ','), ParseNumber<int>);
    }
}

/// Owned weapons: groups of id, table row, experience (64-bit) and grade.
void CheckWeapons(std::string_view text)
{
    for (const std::string_view group : Split(text, '|'))
    {
        // LoadWeaponInvenState skips the same short groups, so the check and the load agree on
        // what counts as a weapon. Four numbers with their commas never fit in one character.
        if (group.size() <= 1)
            continue;
        const std::vector<std::string_view> values = Split(group, ',');
        // The count must be exact. The loader takes its values with at(0) to at(3), and after this
        // test those positions exist.
        if (values.size() != 4)
            throw std::invalid_argument("a weapon is not four numbers");
        ParseNumber<int>(values[0]);
        ParseNumber<int>(values[1]);
        // Experience is parsed at 64 bits as in the loader; an int here would turn away a total
        // that the game can hold.
        ParseNumber<int64_t>(values[2]);
        ParseNumber<int>(values[3]);
    }
}

// Number passes the field's own type, so the check and the later read apply the same parse and the
// same range.
template <class Number>
void CheckNumber(std::string_view text)
{
    ParseNumber<Number>(text);
}

/// A field of UserData, as one number.
template <auto Field>
constexpr LastingKey Number(const char* key)
{
    using Type = std::remove_cvref_t<decltype(std::declval<UserData&>().*Field)>;
    // The field is a template argument, so the lambdas capture nothing and the whole entry can be
    // a compile-time constant. A new field of UserData needs only its line in kLasting.
    return {key, [] { return FormText(User().*Field); }, CheckNumber<Type>,
            [](std::string_view text) { User().*Field = ParseNumber<Type>(text); }};
}

/// A pair of UserData's saved-state codecs.
template <auto Create, auto Load>
constexpr LastingKey Codec(const char* key, void (*check)(std::string_view) = CheckList)
{
    // The default check expects one comma-separated list. A codec that writes groups must name
    // CheckGroups, as StatState does, or the "|" would reach the number parser.
    return {key, [] { return (User().*Create)(); }, check, [](std::string_view text) { (User().*Load)(text); }};
}

/// A list of each character, empty for one that holds only its start value, as most of them do.
template <auto List, auto Load, int Start>
constexpr LastingKey Groups(const char* key)
{
    // Start must be the value that an untouched list holds: -1 for the runes and special weapons,
    // 0 for the added stat levels. With -1, a character whose list is all -1 takes up just an
    // empty group, which still keeps the next characters in their places.
    return {key, [] { return StateString::WriteGroupsOfChanged(Tables().m_CHT, List, Start); }, CheckGroups,
            [](std::string_view text) { (User().*Load)(text); }};
}

// For currencies, which are objects with an amount inside. The read goes through SetValue rather
// than writing m_Value, so the display is refreshed with the loaded amount.
template <auto Currency>
constexpr LastingKey Amount(const char* key)
{
    return {key, [] { return FormText((User().*Currency)->m_Value); }, CheckNumber<double>,
            [](std::string_view text) { (User().*Currency)->SetValue(ParseNumber<double>(text)); }};
}

// The order of these pointers is the saved format: the text has only numbers, and the position
// tells which counter each belongs to. Moving an entry would hand old saves' counts to the wrong
// counters; a new one belongs at the end.
std::array<int*, 6> SummonCounters()
{
    UserData& user = User();
    return {&user.m_iCharGotchaCnt, &user.m_iWeaponGotchaCnt,        &user.m_iEquipGotchaCnt,
            &user.m_iRuneGotchaCnt, &user.m_iSpecialWeaponGotchaCnt, &user.m_iRelicGotchaCnt};
}

std::string WriteSummonCounters()
{
    return StateString::Write(SummonCounters(), [](const int* counter) { return *counter; });
}

// Uses the same array as the writer. The array is a temporary, but its pointers lead into
// UserData, so the values written through them stay.
void ReadSummonCounters(std::string_view text)
{
    StateString::Apply(text, SummonCounters(), [](int* counter, int value) { *counter = value; });
}

/// Each mine's floor and what it has left, so that a restart on the same floor neither refills nor empties it.
std::string WriteMines()
{
    // Two mines on floors 5 and 7, with 12 and 0 left, are written as "5,12|7,0".
    return StateString::WriteGroups(Main::m_StageManager->m_StageMine, [](const Ref<Mine>& mine) {
        return std::array{mine->m_LastFloor, mine->m_LeftDiaCnt};
    });
}

void ReadMines(std::string_view text)
{
    // Groups are matched to mines by position alone, so the order of m_StageMine must stay the
    // same between saves.
    auto mine = Main::m_StageManager->m_StageMine.begin();
    for (const std::string_view group : Split(text, '|'))
    {
        // Groups beyond the last mine are dropped. When there are fewer groups than mines, the
        // remaining mines keep what they have.
        if (mine == Main::m_StageManager->m_StageMine.end())
            return;
        // Fresh for each group, so that no value carries over from the mine before.
        std::array<int, 2> stock{};
        StateString::Read(group, stock);
        (*mine)->m_LastFloor = stock[0];
        (*mine)->m_LeftDiaCnt = stock[1];
        ++mine;
    }
}

/// The reader appends, so the weapons of the start give way to those saved.
void ReadWeapons(std::string_view text)
{
    // Clearing first also means that reading the same text twice gives the same weapons, not each
    // of them double.
    User().m_WeaponInven.clear();
    User().LoadWeaponInvenState(text);
}

std::string WriteHeldCredits()
{
    return StateString::Write(User().m_HeldCredits);
}

// CheckList at 64 bits, since a credit's serial may exceed an int.
void CheckSerials(std::string_view text)
{
    if (!text.empty())
        std::ranges::for_each(Split(text, ','), ParseNumber<int64_t>);
}

void ReadHeldCredits(std::string_view text)
{
    std::vector<int64_t>& held = User().m_HeldCredits;
    // The list is cleared before the test for an empty text, so an empty text leaves no credits
    // held instead of keeping the former ones.
    held.clear();
    if (text.empty())
        return;
    for (const std::string_view serial : Split(text, ','))
        held.push_back(ParseNumber<int64_t>(serial));
}

/// The mission panel's row keeps its progress only while the game runs; the saved count is put back into it.
void ReadMissionCount(std::string_view text)
{
    // LoadServerData follows the assignment so that the count is in place by then. CurMissionIndex
    // stands before this key in kLasting, so the index tested below is the loaded one when the
    // keys are read in table order.
    User().m_CurMissionCnt = ParseNumber<int>(text);
    // An index without a row in the mission table has no mission to put the count back into.
    if (Tables().m_MST.Contains(User().m_CurMissionIndex))
        Main::m_MissionManager->LoadServerData();
}

// The flag belongs to the stage window, not to UserData, so Number cannot describe it. It is read
// as a number, and anything but 0 means true.
constexpr LastingKey kAllMissionsDone{
    "AllMissionsDone", [] { return FormText(Main::m_StageWindow->m_AllMissionsDone); }, CheckNumber<int>,
    [](std::string_view text) { Main::m_StageWindow->m_AllMissionsDone = ParseNumber<int>(text) != 0; }};

using U = UserData;

// clang-format off
constexpr LastingKey kLasting[] = {
    Amount<&U::m_Gold>("Gold"),
    Amount<&U::m_Stone>("Stone"),
    Amount<&U::m_Silver>("Silver"),
    Amount<&U::m_Ticket>("Ticket"),
    Codec<&U::CreateSummonTicketCntState, &U::LoadSummonTicketState>("SummonTicketCntState"),
    Codec<&U::CreateDungeonTicketCntState, &U::LoadDungeonTicketState>("DungeonTicketCntState"),
    // Characters
    Codec<&U::CreateCharCurLevelState, &U::LoadCharCurLevelState>("CharCurLevelState"),
    Codec<&U::CreateCurCharCardCntState, &U::LoadCharCurCntState>("CurCharCardCntState"),
    Codec<&U::CreateCharDeckState, &U::LoadCharDeckState>("CharDeckState"),
    Number<&U::m_SelectedCharDeckIndex>("SelectedCharDeckIndex"),
    Codec<&U::CreateCharDeckLockState, &U::LoadCharDeckLockState>("CharDeckLockState"),
    Groups<&CHTTable::m_RuneList, &U::LoadRuneDeckState, -1>("RuneDeckState"),
    Codec<&U::CreateRuneCurCntState, &U::LoadRuneCurCntState>("RuneCurCntState"),
    Groups<&CHTTable::m_SpecialWeaponList, &U::LoadSpecialWeaponDeckState, -1>("SpecialWeaponDeckState"),
    Codec<&U::CreateSpecialWeaponCurCntState, &U::LoadSpecialWeaponCurCntState>("SpecialWeaponCurCntState"),
    Groups<&CHTTable::m_ORiStatAddLv, &U::LoadHeroStatAddLvState, 0>("HeroStatAddLvState"),
    // The hero
    Codec<&U::CreateVizAddLvState, &U::LoadVizAddLvState>("VizAddLvState"),
    Number<&U::m_SelectedCharIndex>("SelectedCharIndex"),
    Codec<&U::CreateWeaponCurLevelState, &U::LoadWeaponCurLevelState>("WeaponCurLevelState"),
    Codec<&U::CreateCurWeaponCardCntState, &U::LoadWeaponCurCntState>("CurWeaponCardCntState"),
    Number<&U::m_SelectedWeaponIndex>("SelectedWeaponIndex"),
    Codec<&U::CreateEquipCurLevelState, &U::LoadEquipCurLevelState>("EquipCurLevelState"),
    Codec<&U::CreateCurEquipCardCntState, &U::LoadEquipCurCntState>("CurEquipCardCntState"),
    Number<&U::m_SelectedEquipIndex>("SelectedEquipIndex"),
    {"WeaponInvenState", [] { return User().CreateWeaponInvenState(); }, CheckWeapons, ReadWeapons},
    Number<&U::m_LastMakeWeaponID>("LastMakeWeaponID"),
    // Skills, passives, pets and the other growth
    Codec<&U::CreateSkillSpawnCurLevelState, &U::LoadSkillSpawnLevelState>("SkillSpawnCurLevelState"),
    Codec<&U::CreatePassiveSkillCurLevelState, &U::LoadPassiveSkillCurLevelState>("PassiveSkillCurLevelState"),
    Codec<&U::CreatePetCurLevelState, &U::LoadPetCurLevelState>("PetCurLevelState"),
    Codec<&U::CreateCurPetCardCntState, &U::LoadPetCurCntState>("CurPetCardCntState"),
    Codec<&U::CreatePetDeckState, &U::LoadPetDeckState>("PetDeckState"),
    Number<&U::m_SelectedPetDeckIndex>("SelectedPetDeckIndex"),
    Codec<&U::CreateStatState, &U::LoadStatState>("StatState", CheckGroups),
    Codec<&U::CreateTowerLevelState, &U::LoadTowerLevelState>("TowerLevelState"),
    Codec<&U::CreateRelicCntState, &U::LoadRelicState>("RelicCntState"),
    Codec<&U::CreateMITCntState, &U::LoadMITState>("MITCntState"),
    Codec<&U::CreateSpecialBossLevelState, &U::LoadSpecialBossLevelState>("SpecialBossLevelState"),
    Codec<&U::CreateQuestCurSuccessCntState, &U::LoadQuestCurSuccessCntState>("QuestCurSuccessCntState"),
    Codec<&U::CreateQuestRewardGetCntState, &U::LoadQuestRewardGetCntState>("QuestRewardGetCntState"),
    {"SummonCntState", WriteSummonCounters, CheckList, ReadSummonCounters},
    Number<&U::m_Left10CardBuyCnt>("Left10CardBuyCnt"),
    Number<&U::m_PetGiftCnt>("PetGiftCnt"),
    Number<&U::m_FaceBookRubyEventState>("FaceBookRubyEventState"),
    Number<&U::m_HomeLevel>("HomeLevel"),
    Number<&U::m_HomeEnergy>("HomeEnergy"),
    Number<&U::m_UseHomeEnergyBuyCnt>("UseHomeEnergyBuyCnt"),
    Number<&U::m_CurBP>("CurBP"),
    Number<&U::m_LastGetBPTime>("LastGetBPTime"),
    Number<&U::m_SpawnRankingBoss2Index>("SpawnRankingBoss2Index"),
    Number<&U::m_SpawnRankingBoss2Level>("SpawnRankingBoss2Level"),
    Number<&U::m_LobbyCharIndex>("LobbyCharIndex"),
    Number<&U::m_LobbyBGIndex>("LobbyBGIndex"),
    // The battle's rewards, so that none is paid twice
    Number<&U::m_GetRewardStageIndex>("GetRewardStageIndex"),
    Number<&U::m_CurMissionIndex>("CurMissionIndex"),
    {"CurMissionCnt", [] { return FormText(User().m_CurMissionCnt); }, CheckNumber<int>, ReadMissionCount},
    kAllMissionsDone,
    Number<&U::m_AddDeal>("AddDeal"),
    Number<&U::m_RewardDealLevel>("RewardDealLevel"),
    Number<&U::m_MonsterKillCnt>("MonsterKillCnt"),
    Number<&U::MonsterKillGetRewardCnt>("MonsterKillGetRewardCnt"),
    {"MineState", WriteMines, CheckGroups, ReadMines},
    // The server's credits that this state holds
    Number<&U::m_HeldCreditsUpTo>("HeldCreditsUpTo"),
    {"HeldCredits", WriteHeldCredits, CheckSerials, ReadHeldCredits},
    // Last, as the server reads it first.
    Number<&U::m_SaveNumber>("SaveNumber"),
};
// clang-format on
} // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it. Its
// order carries meaning: the mission's index comes before its count, and SaveNumber comes last.
std::span<const UserData::LastingKey> UserData::Lasting()
{
    return kLasting;
}

// Tells whether a credit is new, and records it if so. With the mark at 10 and 12 in the list,
// serials 10 and 12 give false, while 11 gives true and joins the list. The caller should pay only
// on true, or a credit sent again would pay twice.
bool UserData::TakeCredit(int64_t serial)
{
    if (serial <= m_HeldCreditsUpTo || std::ranges::count(m_HeldCredits, serial) > 0)
        return false;
    // Serials may arrive in any order; the list is not sorted, and the search above does not need
    // it to be.
    m_HeldCredits.push_back(serial);
    return true;
}

// Replaces single serials by one mark that covers them. With the mark at 10 and 11, 12 and 15
// held, a call with 12 leaves the mark at 12 and only 15 in the list.
void UserData::HoldCreditsUpTo(int64_t serial)
{
    // The mark only rises, so a late call with a lower serial cannot make a credit that was
    // already taken look new.
    m_HeldCreditsUpTo = std::max(m_HeldCreditsUpTo, serial);
    // Must follow the new mark. The serials erased are those TakeCredit now refuses by the mark,
    // so its answers stay the same while the list stays short.
    std::erase_if(m_HeldCredits, [this](int64_t held) { return held <= m_HeldCreditsUpTo; });
}
} // namespace cobalt
