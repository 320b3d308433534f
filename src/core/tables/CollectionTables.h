#pragma once

#include "core/Language.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The records of what the player collects and raises. Each lists its columns first, in the order of its file, and then,
// after a blank line, what the game keeps on the row while it runs.

namespace cobalt
{
class CharListSlot;
class EquipListSlot;
class MIXListSlot;
class PetListSlot;
class RowReader;
class RuneListSlot;
class SpecialWeaponListSlot;
class WeaponListSlot;

template <size_t Size>
constexpr std::array<int, Size> Filled(int value)
{
    std::array<int, Size> values{};
    values.fill(value);
    return values;
}

/// A character (CHT): an allied unit, a summon or a member of the deck. Its six stats always come in the order attack,
/// attack speed, move speed, attack range, PvP HP, critical chance.
struct CHTTable
{
    int m_Index = 0;
    int m_Use = 0; ///< 0 keeps it out of the lists, the summons and the decks.
    int m_DefaultGrade = 0;
    int m_ArmyType = 0;
    int m_ATKLv = 0;
    int m_ASLv = 0;
    int m_MovLv = 0;
    int m_AtkRangeLv = 0;
    int m_PvPHPLv = 0;
    int m_CriLv = 0;
    int m_SkillIndex = 0;
    int m_ElementType = 0;
    std::string m_IconFileName;
    std::string m_IllustFileName;
    std::string m_ModelingFileName;
    float m_fRadius = 0;
    float m_fUIHeight = 0;
    float m_fScale = 0;
    LocalizedText m_Name;
    LocalizedText m_Explain;

    int m_SkillLevel = 0;
    int m_SpecialWeaponATKLv = 0;
    int m_RuneATKLv = 0;
    int m_RuneASLv = 0;
    int m_RuneMovLv = 0;
    int m_RuneAtkRangeLv = 0;
    int m_RunePvPHPLv = 0;
    int m_RuneCriLv = 0;
    int m_CurLevel = 0; ///< 0 while it is not owned.
    int m_HaveCardCnt = 0;
    std::array<int, 50> m_RuneList = Filled<50>(-1); ///< Rune rows at deck * 5 + slot.
    std::array<int, 5> m_SpecialWeaponList = Filled<5>(-1);
    std::array<int, 60> m_ORiStatAddLv{}; ///< Stat points at preset * 6 + stat.
    std::array<int, 6> m_StatAddLv{};     ///< The stat points in force.
    Ref<CharListSlot> m_pCharWindowCharListSlot;
};

/// The stat levels that a character's level adds: those above its first, which its base stat levels already are.
constexpr int LevelsAboveFirst(int characterLevel)
{
    return characterLevel > 1 ? characterLevel - 1 : 0;
}

/// A piece of armour (EQP).
struct EQPTable
{
    int m_Index = 0;
    int m_istar = 0;
    int m_inumgrade = 0;
    std::string m_strstrgrade;
    int m_iGrade = 0;
    float m_VizBonusHPPer = 0;  ///< Percent, while equipped.
    float m_VizBonusHPPer1 = 0; ///< More, from enhancement level 3.
    float m_VizBonusHPPer2 = 0; ///< More, from level 5.
    float m_VizBonusHPPer3 = 0; ///< More, from level 10.
    LocalizedText m_Name;
    std::string m_IconFileName;
    std::string m_ModelingFileName;
    int64_t m_LevelUpPrice = 0;
    int m_iMaxLevel = 0;
    std::string m_Explain;
    int m_iDropPercent = 0;

    int m_CurLevel = 0;
    int m_HaveCardCnt = 0;
    Ref<EquipListSlot> m_pEquipWindowEquipListSlot;
};

/// A weapon (WPT).
struct WeaponTable
{
    int m_Index = 0;
    int m_istar = 0;
    int m_inumgrade = 0;
    std::string m_strstrgrade;
    int m_iGrade = 0;
    float m_VizBonusDamagePer = 0;  ///< Percent, while equipped.
    float m_VizBonusDamagePer1 = 0; ///< More, from enhancement level 3.
    float m_VizBonusDamagePer2 = 0; ///< More, from level 5.
    float m_VizBonusDamagePer3 = 0; ///< More, from level 10.
    LocalizedText m_Name;
    std::string m_IconFileName;
    int m_WeaponImageIndex = 0;
    int64_t m_LevelUpPrice = 0;
    int m_iMaxLevel = 0;
    std::string m_Explain;
    int m_iDropPercent = 0;

    int m_CurLevel = 0;
    int m_HaveCardCnt = 0;
    Ref<WeaponListSlot> m_pCharWindowWeaponListSlot;
};

/// A pet (PET).
struct PetTable
{
    int m_Index = 0;
    int m_istar = 0;
    int m_inumgrade = 0;
    std::string m_strstrgrade;
    int m_NeedMyLevel = 0;
    std::array<int, 3> m_iNeedRuby3{}; ///< Jewels to learn, then silver for each level step.
    LocalizedText m_Name;
    Localized<std::array<std::string, 3>> m_Description3; ///< By language, then by level minus one.
    std::string m_IconFileName;
    std::string m_ModelingFileName;

    int m_CurLevel = 0;
    int m_HaveCardCnt = 0;
    Ref<PetListSlot> m_pCharWindowPetListSlot;
};

/// A rune (RNT).
struct RuneTable
{
    int m_Index = 0;
    int m_GradeIndex = 0;
    int m_Type = 0; ///< The character stat that it raises, 0 to 5.
    std::string m_strGrade;
    int m_AddLv = 0;
    LocalizedText m_Name;
    LocalizedText m_Description;
    std::string m_IconFileName;
    int m_iDropPercent = 0;

    int m_HaveCnt = 0;
    Ref<RuneListSlot> m_pRuneWindowRuneListSlot;
};

/// A special weapon, which adds to a character's attack level (SWT).
struct SpecialWeaponTable
{
    int m_Index = 0;
    int m_GradeIndex = 0;
    int m_ArmyType = 0;
    std::string m_strGrade;
    int m_AddLv = 0;
    LocalizedText m_Name;
    std::string m_ImageFileName;
    std::string m_IconFileName;
    int m_iDropPercent = 0;

    int m_HaveCnt = 0;
    Ref<SpecialWeaponListSlot> m_pSpecialWeaponListSlot;
};

/// A relic (RLT).
struct RelicTable
{
    int m_Index = 0;
    LocalizedText m_Name;
    LocalizedText m_Explain;
    std::string m_IconFileName;
    int m_DropPercent = 0;
    int m_MaxCnt = 0;

    int m_HaveCnt = 10;
};

/// A page of stats (SLT).
struct StatListTable
{
    int m_index = 0;
    LocalizedText m_StatListName;
    double m_LevelUpPrice = 0;
    float m_MaxATKStat = 0;
    float m_MaxHPStat = 0;
    float m_MaxHPReStat = 0;
    float m_MaxMPStat = 0;
    float m_MaxMPReStat = 0;
    float m_MaxGoldStat = 0;
    float m_MaxExpStat = 0;
    float m_MaxSkillCoolStat = 0;
    float m_MaxMoveSpeed = 0;
    float m_MaxCriPer = 0;
    float m_MaxCriDam = 0;
    std::vector<int> m_StatIndexList; ///< The stat rows on the page, in display order.
    int m_MasterCnt = 0;
    int m_MasterBonusStatIndex = 0;
    int m_masterBonusValue = 0;
    std::string m_BgFileName;

    std::array<int, 20> m_CurLevel{}; ///< By position in m_StatIndexList.
};

/// A stat of the stat pages (STA).
struct StatTable
{
    int m_index = 0;
    LocalizedText m_StatName;
    float m_LevelUpValue = 0;
    std::string m_IconFileName;
};

/// A crafting material (MIT).
struct MITTable
{
    int m_Index = 0;
    int m_iGrade = 0;
    LocalizedText m_ItemName;
    std::string m_IconFileName;

    int m_HaveCnt = 10; ///< Held; a new player has some of each, to craft with from the start.
};

/// A crafting recipe (MIX).
struct MIXTable
{
    int m_Index = 0;
    int m_iResultType = 0;
    int m_iResultArrayIndex = 0;
    std::vector<int> m_iNeedItemIndex; ///< Material rows, of which -1 is none.
    std::vector<int> m_iNeedItemCnt;
    LocalizedText m_ItemName;
    std::string m_IconFileName;
    LocalizedText m_Explain;

    Ref<MIXListSlot> m_ListSlot;
};

void ReadRow(RowReader& cells, CHTTable& row);
void ReadRow(RowReader& cells, EQPTable& row);
void ReadRow(RowReader& cells, WeaponTable& row);
void ReadRow(RowReader& cells, PetTable& row);
void ReadRow(RowReader& cells, RuneTable& row);
void ReadRow(RowReader& cells, SpecialWeaponTable& row);
void ReadRow(RowReader& cells, RelicTable& row);
void ReadRow(RowReader& cells, StatListTable& row);
void ReadRow(RowReader& cells, StatTable& row);
void ReadRow(RowReader& cells, MITTable& row);
void ReadRow(RowReader& cells, MIXTable& row);
} // namespace cobalt
