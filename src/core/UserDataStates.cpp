// The saved-state strings of UserData.

#include "core/Main.h"
#include "core/StateString.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "progression/characters/MyCharWindow.h"

#include <span>

namespace cobalt
{
// Only the values are written, so a slot is known by its position in the list.
std::string UserData::CreateSkillDeckState() const
{
    return StateString::Write(m_SkillDeckList);
}

void UserData::LoadSkillDeckState(std::string_view text)
{
    StateString::Read(text, m_SkillDeckList);
}

// One number for each row of the skill table, in table order and without the row's index. The same
// holds for the other tables below, so changing the order of the rows would give saved values to
// other rows.
std::string UserData::CreateSkillCurLevelState() const
{
    return StateString::Write(Tables().m_SKT, &SkillTable::m_CurLevel);
}

std::string UserData::CreateInvenItemCntState() const
{
    return StateString::Write(Tables().m_ITM, &ItemTable::m_CurCnt);
}

// Fills the counts of rows that are already there, so the tables must be loaded before any saved
// state is read. This applies to every loader here that goes through Tables().
void UserData::LoadInvenItemCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_ITM, &ItemTable::m_CurCnt);
}

void UserData::LoadShopItemBuyState(std::string_view text)
{
    StateString::Read(text, Tables().m_SHT, &ShopTable::m_BuyCnt);
}

// Written as it stands. LoadCardLevelState gives a level of 0 its own meaning, so the two are not
// exact mirrors.
std::string UserData::CreateCardLevelState() const
{
    return StateString::Write(Tables().m_CAD, &CardTable::m_CurLevel);
}

std::string UserData::CreateAddonState() const
{
    return StateString::Write(m_AddonList);
}

void UserData::LoadAddonState(std::string_view text)
{
    StateString::Read(text, m_AddonList);
}

std::string UserData::CreateAddonCurCntState() const
{
    return StateString::Write(Tables().m_ADO, &AddonTable::m_HaveCnt);
}

void UserData::LoadAddonCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_ADO, &AddonTable::m_HaveCnt);
}

std::string UserData::CreateCharDeckState() const
{
    return StateString::Write(m_CharDeckList);
}

void UserData::LoadCharDeckState(std::string_view text)
{
    StateString::Read(text, m_CharDeckList);
}

// The text says "open" where the slot says "locked": a locked slot followed by two open ones gives
// "0,1,1". The slots belong to the character window, which must exist for both directions.
std::string UserData::CreateCharDeckLockState() const
{
    return StateString::Write(Main::m_MyCharWindow->m_CharDeckSlot,
                              [](const Ref<CharDeckSlot>& slot) { return slot->m_isLock ? 0 : 1; });
}

void UserData::LoadCharDeckLockState(std::string_view text)
{
    // Turns the value round again: 0 locks the slot and any other number opens it.
    StateString::Apply(text, Main::m_MyCharWindow->m_CharDeckSlot,
                       [](const Ref<CharDeckSlot>& slot, int open) { slot->m_isLock = open == 0; });
}

std::string UserData::CreatePetDeckState() const
{
    return StateString::Write(m_PetDeckList);
}

void UserData::LoadPetDeckState(std::string_view text)
{
    StateString::Read(text, m_PetDeckList);
}

// Levels and card counts of pets are columns of the same rows but travel under separate keys, so
// loading one leaves the other alone. Characters, equipment and weapons are split in the same way.
std::string UserData::CreatePetCurLevelState() const
{
    return StateString::Write(Tables().m_PET, &PetTable::m_CurLevel);
}

void UserData::LoadPetCurLevelState(std::string_view text)
{
    StateString::Read(text, Tables().m_PET, &PetTable::m_CurLevel);
}

std::string UserData::CreateCurPetCardCntState() const
{
    return StateString::Write(Tables().m_PET, &PetTable::m_HaveCardCnt);
}

void UserData::LoadPetCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_PET, &PetTable::m_HaveCardCnt);
}

// The skill level is left out, since LoadCharCurLevelState works it out from this level.
std::string UserData::CreateCharCurLevelState() const
{
    return StateString::Write(Tables().m_CHT, &CHTTable::m_CurLevel);
}

std::string UserData::CreateCurCharCardCntState() const
{
    return StateString::Write(Tables().m_CHT, &CHTTable::m_HaveCardCnt);
}

void UserData::LoadCharCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_CHT, &CHTTable::m_HaveCardCnt);
}

std::string UserData::CreateEquipCurLevelState() const
{
    return StateString::Write(Tables().m_EQP, &EQPTable::m_CurLevel);
}

void UserData::LoadEquipCurLevelState(std::string_view text)
{
    StateString::Read(text, Tables().m_EQP, &EQPTable::m_CurLevel);
}

std::string UserData::CreateCurEquipCardCntState() const
{
    return StateString::Write(Tables().m_EQP, &EQPTable::m_HaveCardCnt);
}

void UserData::LoadEquipCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_EQP, &EQPTable::m_HaveCardCnt);
}

// This is the level kept in each weapon row. The weapons in m_WeaponInven are saved on their own
// by CreateWeaponInvenState and point to a row by m_WPTIndex.
std::string UserData::CreateWeaponCurLevelState() const
{
    return StateString::Write(Tables().m_WPT, &WeaponTable::m_CurLevel);
}

void UserData::LoadWeaponCurLevelState(std::string_view text)
{
    StateString::Read(text, Tables().m_WPT, &WeaponTable::m_CurLevel);
}

std::string UserData::CreateCurWeaponCardCntState() const
{
    return StateString::Write(Tables().m_WPT, &WeaponTable::m_HaveCardCnt);
}

void UserData::LoadWeaponCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_WPT, &WeaponTable::m_HaveCardCnt);
}

// Counts how many of each rune there are; which runes a character has is in m_RuneList, saved as
// RuneDeckState.
std::string UserData::CreateRuneCurCntState() const
{
    return StateString::Write(Tables().m_RNT, &RuneTable::m_HaveCnt);
}

void UserData::LoadRuneCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_RNT, &RuneTable::m_HaveCnt);
}

std::string UserData::CreateSpecialWeaponCurCntState() const
{
    return StateString::Write(Tables().m_SWT, &SpecialWeaponTable::m_HaveCnt);
}

void UserData::LoadSpecialWeaponCurCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_SWT, &SpecialWeaponTable::m_HaveCnt);
}

std::string UserData::CreateSpecialBossLevelState() const
{
    return StateString::Write(Tables().m_SBT, &SpecialBossTable::m_ClearMaxLevel);
}

void UserData::LoadSpecialBossLevelState(std::string_view text)
{
    StateString::Read(text, Tables().m_SBT, &SpecialBossTable::m_ClearMaxLevel);
}

// Progress and rewards already taken are two counts of the same quest rows. Both must be saved, or
// a quest could pay again after a restart.
std::string UserData::CreateQuestCurSuccessCntState() const
{
    return StateString::Write(Tables().m_QST, &QuestTable::m_CurSuccessCnt);
}

void UserData::LoadQuestCurSuccessCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_QST, &QuestTable::m_CurSuccessCnt);
}

std::string UserData::CreateQuestRewardGetCntState() const
{
    return StateString::Write(Tables().m_QST, &QuestTable::m_RewardGetCnt);
}

void UserData::LoadQuestRewardGetCntState(std::string_view text)
{
    StateString::Read(text, Tables().m_QST, &QuestTable::m_RewardGetCnt);
}

std::string UserData::CreateMITCntState() const
{
    return StateString::Write(Tables().m_MIT, &MITTable::m_HaveCnt);
}

void UserData::LoadMITState(std::string_view text)
{
    StateString::Read(text, Tables().m_MIT, &MITTable::m_HaveCnt);
}

// The count is written without a limit; the limit is applied when it is loaded.
std::string UserData::CreateRelicCntState() const
{
    return StateString::Write(Tables().m_RLT, &RelicTable::m_HaveCnt);
}

// A second level of the same skill rows. Unlike m_CurLevel, its loader keeps a 0 as 0.
std::string UserData::CreateSkillSpawnCurLevelState() const
{
    return StateString::Write(Tables().m_SKT, &SkillTable::m_CurSpawnLevel);
}

void UserData::LoadSkillSpawnLevelState(std::string_view text)
{
    StateString::Read(text, Tables().m_SKT, &SkillTable::m_CurSpawnLevel);
}

std::string UserData::CreatePassiveSkillCurLevelState() const
{
    return StateString::Write(Tables().m_PST, &PassiveSkillTable::m_CurLevel);
}

void UserData::LoadPassiveSkillCurLevelState(std::string_view text)
{
    StateString::Read(text, Tables().m_PST, &PassiveSkillTable::m_CurLevel);
}

// The values come from UserData's own list, not from a table, so this codec does not depend on
// loaded rows.
std::string UserData::CreateTowerLevelState() const
{
    return StateString::Write(m_TowerLevel);
}

void UserData::LoadTowerLevelState(std::string_view text)
{
    StateString::Read(text, m_TowerLevel);
}

std::string UserData::CreateVizAddLvState() const
{
    return StateString::Write(m_CurVizAddLv);
}

void UserData::LoadVizAddLvState(std::string_view text)
{
    StateString::Read(text, m_CurVizAddLv);
}

std::string UserData::CreateSummonTicketCntState() const
{
    return StateString::Write(m_SummonTicket);
}

void UserData::LoadSummonTicketState(std::string_view text)
{
    StateString::Read(text, m_SummonTicket);
}

// Writes the whole list, while LoadDungeonTicketState takes back only its first ten kinds.
std::string UserData::CreateDungeonTicketCntState() const
{
    return StateString::Write(m_DungeonTicket);
}

// Writes every character's list in full. The save form uses WriteGroupsOfChanged for this key
// instead, and LoadRuneDeckState reads the groups of both.
std::string UserData::CreateRuneDeckState() const
{
    return StateString::WriteGroups(Tables().m_CHT, &CHTTable::m_RuneList);
}

void UserData::LoadRuneDeckState(std::string_view text)
{
    StateString::ReadGroups(text, Tables().m_CHT, &CHTTable::m_RuneList);
}

std::string UserData::CreateSpecialWeaponDeckState() const
{
    return StateString::WriteGroups(Tables().m_CHT, &CHTTable::m_SpecialWeaponList);
}

// One group for each character, in table order, so an empty group still has to hold its place.
void UserData::LoadSpecialWeaponDeckState(std::string_view text)
{
    StateString::ReadGroups(text, Tables().m_CHT, &CHTTable::m_SpecialWeaponList);
}

std::string UserData::CreateHeroStatAddLvState() const
{
    return StateString::WriteGroups(Tables().m_CHT, &CHTTable::m_ORiStatAddLv);
}

void UserData::LoadHeroStatAddLvState(std::string_view text)
{
    StateString::ReadGroups(text, Tables().m_CHT, &CHTTable::m_ORiStatAddLv);
}

void UserData::LoadSkillCurLevelState(std::string_view text)
{
    // A skill has at least level 1 after loading a 0: "0,3" gives levels 1 and 3.
    StateString::Apply(text, Tables().m_SKT,
                       [](SkillTable& skill, int level) { skill.m_CurLevel = level == 0 ? 1 : level; });
}

void UserData::LoadCardLevelState(std::string_view text)
{
    // Here 0 stands for "no level of its own": a card whose default is 5 gets 5 for a saved 0, but
    // keeps a saved 7.
    StateString::Apply(text, Tables().m_CAD,
                       [](CardTable& card, int level) { card.m_CurLevel = level == 0 ? card.m_iDefaultLevel : level; });
}

void UserData::LoadCharCurLevelState(std::string_view text)
{
    StateString::Apply(text, Tables().m_CHT, [](CHTTable& character, int level) {
        character.m_CurLevel = level;
        // The skill level is never saved, so it must be set wherever a level is loaded. Each
        // threshold reached adds one: level 19 gives 1, level 45 gives 1 + 1 + 1 = 3, and level
        // 100 gives 5.
        character.m_SkillLevel = 1 + (level >= 20) + (level >= 40) + (level >= 80) + (level >= 100);
    });
}

void UserData::LoadRelicState(std::string_view text)
{
    // Holds the count to the row's present maximum, so a saved 12 becomes 10 if the table allows
    // 10.
    StateString::Apply(text, Tables().m_RLT,
                       [](RelicTable& relic, int count) { relic.m_HaveCnt = std::min(count, relic.m_MaxCnt); });
}

void UserData::LoadDungeonTicketState(std::string_view text)
{
    // Kinds from index 10 on keep what they hold, even if the text has values for them. The list
    // must have at least ten entries, as first() requires.
    constexpr size_t kRestoredKinds = 10;
    StateString::Read(text, std::span(m_DungeonTicket).first(kRestoredKinds));
}

// One group for each page, which is why kLasting gives this codec CheckGroups in place of the
// default.
std::string UserData::CreateStatState() const
{
    return StateString::WriteGroups(Tables().m_SLT, &StatListTable::m_CurLevel);
}

void UserData::LoadStatState(std::string_view text)
{
    // Every level that was written: a page has up to eleven stats.
    StateString::ReadGroups(text, Tables().m_SLT, &StatListTable::m_CurLevel);
}

std::string UserData::CreateWeaponInvenState() const
{
    return StateString::WriteGroups(m_WeaponInven, [](const WeaponData& weapon) {
        // The array is 64-bit for the sake of the experience. The order is what the loader and
        // CheckWeapons expect: id 7, row 3, experience 1500 and grade 2 give "7,3,1500,2".
        return std::array<int64_t, 4>{weapon.m_id, weapon.m_WPTIndex, weapon.m_iCurExp, weapon.m_iCurUpGrade};
    });
}

// Adds to the inventory without clearing it; ReadWeapons clears it first.
void UserData::LoadWeaponInvenState(std::string_view text)
{
    for (const std::string_view group : Split(text, '|'))
    {
        // Skips empty groups, such as the one an empty inventory may leave.
        if (group.size() <= 1)
            continue;
        const std::vector<std::string_view> values = Split(group, ',');
        // at() throws for a group of fewer than four values, and the weapons added before it would
        // stay. Running CheckWeapons first rules that out.
        m_WeaponInven.push_back({ParseNumber<int>(values.at(0)), ParseNumber<int>(values.at(1)),
                                 ParseNumber<int64_t>(values.at(2)), ParseNumber<int>(values.at(3))});
    }
}
} // namespace cobalt
