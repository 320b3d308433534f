#pragma once

#include "core/Language.h"
#include "core/tables/Table.h"
#include "engine/scene/Ref.h"

#include <array>
#include <string>
#include <vector>

// The records of the tables that drive the battle. Each lists its columns first, in the order of its file, and then,
// after a blank line, what the game keeps on the row while it runs.

namespace cobalt
{
class AddonListSlot;
class RowReader;
class VizSkinListSlot;

constexpr int kSkillSteps = 5;

/// One text for each level of a skill.
using StepTexts = std::array<std::string, kSkillSteps>;

/// One floor of the tower (SST), addressed by floor number.
struct StageTable
{
    int m_MyLevel = 0;  ///< The highest level that the hero and the cards may reach here.
    int m_MonLevel = 0; ///< The level row that the monsters take their attack and HP from.
    int m_DropGiftBoxIndex = 0;
    int m_iMaxMonsterSpawnCnt = 0; ///< Normal monsters a wave.
    int m_iMaxSubBossSpawnCnt = 0;
    int m_iMobSpawnRange = 0;       ///< Half-width of the area over which skills scatter their objects.
    int m_EnemyAutoAttackRange = 0; ///< How far a monster sees its target.
    float m_BossSkillRange = 0;
    float m_fNormalEnemyAttackRange = 0;
    float m_fEnemyMoveSpeed = 0;
    float m_fMiddleBossMoveSpeed = 0;
    float m_fBossMoveSpeed = 0;
    int m_SpawnNormalMonsterIndex = 0;
    int m_SpawnSubBossIndex = 0;
    int m_SpawnBossIndex = 0;
    int m_bgIndex = 0;
    int m_mapbgIndex = 0;
    LocalizedText m_Name;

    int m_Floor = 0;
    bool m_DefaultMyLevelUpStage = false; ///< The first floor of a row, and the last of a row below hero level 20.
    int m_SpawnLevel = 0;
};

/// The value of every curve at one level (LVT).
struct LevelTable
{
    int m_iLevel = 0;
    double m_ATK = 0;
    double m_HP = 0;
    double m_BossATK = 0;
    double m_BossHP = 0;
    double m_NMonATK = 0;
    double m_NMonHP = 0;
    float m_Gold = 0;
    float m_MP = 0;
    float m_CriPer = 0;
    float m_CriDam = 0;
    float m_Mov = 0;
    double m_RewardGold = 0;
    double m_LevelUpGold = 0;
    float m_CHT_Atk = 0;
    float m_CHT_AS = 0;
    float m_CHT_Mov = 0;
    float m_CHT_AtkRange = 0;
    float m_CHT_PvPHP = 0;
    float m_CHT_CriPer = 0;
};

/// A kind of monster (MON).
struct MonsterTable
{
    int m_Index = 0;
    LocalizedText m_MonsterName;
    int m_MonType = 0;
    int m_ElementType = 0;
    std::string m_FaceFileName;
    std::string m_ModelingFileName;
    float m_fScale = 0;
    float m_fMiddleBossScale = 0;
    float m_fBossScale = 0;
};

/// An upgrade card (CAD). Card.h names the rows.
struct CardTable
{
    int m_Index = 0;
    int m_isUse = 0;
    std::string m_FrameFileName;
    std::string m_IconFileName;
    int m_iGrade = 0; ///< Picks the chance of being offered.
    int m_iDefaultLevel = 0;
    int m_iGetDiaCnt = 0; ///< What a jewel card pays.
    LocalizedText m_Title;
    LocalizedText m_Name; ///< A format whose {0} takes the card's value.
    int m_iNeedFloor = 0;
    int m_iMinShowFloor = 0;
    int m_iStepFloor = 0;
    int m_iMaxLevel = 0;
    float m_fLeveUpValue = 0;

    int m_CurLevel = 0;
};

/// An active skill (SKT).
struct SkillTable
{
    int m_Index = 0;
    int m_isUse = 0;
    int m_istar = 0;
    int m_inumgrade = 0;
    std::string m_strstrgrade;
    std::array<int, kSkillSteps> m_iNeedRuby3{}; ///< The jewel price of each level step.
    int m_NeedMyLevel = 0;
    float m_DefaultNeedMP = 0;
    float m_fDefaultCoolTime = 0; ///< Seconds.
    float m_SkillATKMultiple = 0;
    int m_DropLevel = 0;
    int m_isRecom = 0;
    LocalizedText m_Name;
    Localized<StepTexts> m_Description3; ///< By language, then by level minus one.
    std::string m_IconFileName;

    int m_CurLevel = 0;
    int m_CurSpawnLevel = 0; ///< The level at which chests drop it.
    int m_RealLevel = 0;
    int m_UseRuneArrayIndex = -1;
    float m_fLeftCoolTime = 0; ///< Seconds.
    float m_LifeTime = 0;      ///< Seconds of the running effect.
    float m_SkillNeedMPAddPer = 0;
    int m_SuffleIndex = 0; ///< Sort key of the chest and card offers.
    std::string m_HitEffectName;

    /// For a skill that summons a unit, the card that shortens its cool time. Set once the cards are loaded.
    const CardTable* m_pCoolTimeCard = nullptr;

    float GetNeedMP() const { return m_DefaultNeedMP; }

    /// Seconds, one percent less for each level of the skill's cool-time card.
    float GetCoolTime() const
    {
        const int level = m_pCoolTimeCard ? m_pCoolTimeCard->m_CurLevel : 0;
        return m_fDefaultCoolTime + m_fDefaultCoolTime / -100 * static_cast<float>(level);
    }
};

/// One level of the main turret (TUR).
struct TurretTable
{
    int m_Index = 0;
    LocalizedText m_Name;
    int m_iNeedPrice = 0;
    float m_AddATKPer = 0;
    float m_AddHPPer = 0;
    float m_AddASPer = 0;
    std::string m_Modeling;
};

/// One level of the home energy (HOM).
struct HomeTable
{
    int m_Index = 0;
    LocalizedText m_Name;
    int m_iNeedPrice = 0;
    float m_iMaxEnergy = 0;
    std::string m_Modeling;
};

/// An add-on that buffs one stat of one kind of unit (ADO).
struct AddonTable
{
    int m_Index = 0;
    int m_isUse = 0;
    int m_GradeIndex = 0;
    int m_UnitType = 0; ///< 0 to 5 the allied units, 6 the hero.
    int m_StatType = 0;
    std::string m_strGrade;
    float m_BuffValue = 0;
    LocalizedText m_Name;
    LocalizedText m_Description;
    std::string m_IconFileName;

    int m_HaveCnt = 0;
    Ref<AddonListSlot> m_pAddonWindowAddonListSlot;
};

/// A passive skill (PST).
struct PassiveSkillTable
{
    int m_Index = 0;
    int m_isUse = 0;
    int m_istar = 0;
    int m_inumgrade = 0;
    std::string m_strstrgrade;
    std::array<int, kSkillSteps> m_iNeedRuby3{};
    int m_NeedMyLevel = 0;
    LocalizedText m_Name;
    Localized<StepTexts> m_Description3; ///< By language, then by level minus one.
    std::string m_IconFileName;

    int m_CurLevel = 0;
    int m_UseRuneArrayIndex = -1;
    float m_fLeftCoolTime = 0;
    float m_LifeTime = 0;
    std::string m_HitEffectName;
};

/// An entry of the special boss list (SBT).
struct SpecialBossTable
{
    int m_Index = 0;
    int m_iBossType = 0;
    int m_SpawnBossIndex = 0;
    LocalizedText m_BossName;
    LocalizedText m_BossExplain;

    /// Where every boss's runs begin until one is won beyond it.
    static constexpr int kFirstLevel = 10;

    /// The highest level cleared, and so where the next run begins; the first level until a run clears one beyond it.
    int m_ClearMaxLevel = kFirstLevel;
    int m_CurClearLevel = kFirstLevel; ///< The level chosen for the next fight.

    /// Whether a run has set a best of its own, rather than the level where every run begins.
    bool HasBest() const { return m_ClearMaxLevel > kFirstLevel; }
};

/// A skin of the hero (KST).
struct VizSkinTable
{
    int m_Index = 0;
    LocalizedText m_Name;
    LocalizedText m_AbilityText;
    int m_UnLockFloor = 0;
    std::string m_IconFileName;
    std::string m_ModelFileName;

    Ref<VizSkinListSlot> pSkinWindowListSlot;
};

/// A boss stage (BST).
struct BossStageTable
{
    int m_Index = 0;
    int m_BossType = 0;
    int m_SpawnBossIndex = 0;
    int m_iBossLevel = 0;
    int m_iDropWeaponIndex = 0;
    std::vector<int> m_iDropItemIndex;
    int m_StageGrade = 0;
    int m_DropPoint = 0;
    int m_NeedBP = 0;
    std::string m_bgFileName;
    LocalizedText m_Name;
};

/// The name and description of a passive (PSV).
struct PassiveTable
{
    int m_Index = 0;
    LocalizedText m_Name;
    LocalizedText m_Desciption;
    std::string m_IconFileName;
};

void ReadRow(RowReader& cells, LevelTable& row);
void ReadRow(RowReader& cells, MonsterTable& row);
void ReadRow(RowReader& cells, CardTable& row);
void ReadRow(RowReader& cells, SkillTable& row);
void ReadRow(RowReader& cells, TurretTable& row);
void ReadRow(RowReader& cells, HomeTable& row);
void ReadRow(RowReader& cells, AddonTable& row);
void ReadRow(RowReader& cells, PassiveSkillTable& row);
void ReadRow(RowReader& cells, SpecialBossTable& row);
void ReadRow(RowReader& cells, VizSkinTable& row);
void ReadRow(RowReader& cells, BossStageTable& row);
void ReadRow(RowReader& cells, PassiveTable& row);

/// The slots of the stage table. Slot 0, and those past the last floor, are empty.
constexpr int kStageSlots = 40000;

/// Unlike any other table's, a row of the stage table stands for a run of floors.
Table<StageTable> ParseStageTable(std::string_view name, std::string_view text);
} // namespace cobalt
