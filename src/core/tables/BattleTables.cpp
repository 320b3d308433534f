/*
 * Turns the text of the battle tables into typed rows. Each ReadRow takes its cells strictly from
 * left to right, so the order of the arguments is the column order of the file and must change
 * together with it. Stages are parsed apart, because one line there can stand for several floors.
 */
#include "core/tables/BattleTables.h"

#include "core/tables/TableText.h"

#include <algorithm>

namespace cobalt
{
Table<StageTable> ParseStageTable(std::string_view name, std::string_view text)
{
    constexpr int kLastFloorLevelsUpBelow = 20;

    Table<StageTable> table(name, kStageSlots);
    int floor = 0;
    TableText(name, text).ForEachRow([&](int, RowReader& cells) {
        // One row object serves all floors of a line; only the floor number and the level-up mark
        // differ between its copies.
        StageTable row;
        // Read just to step past it: floors are numbered by the running count, not by the file.
        cells.Next<int>();
        row.m_MyLevel = cells.NextTruncatedFloat<int>();
        cells.Read(row.m_MonLevel);
        // A negative count becomes 0, so each line gives at least one floor.
        const int copies = std::max(cells.Next<int>(), 0);
        // Tested before anything is filled. With 101 slots and 98 floors done, one copy fills 99
        // and 100, while two copies fail, as 2 >= 101 - 1 - 98. Subtracting also keeps a huge
        // count from overflowing.
        if (copies >= kStageSlots - 1 - floor)
            cells.Fail("more floors than the tower can hold");
        cells.Next<int>();
        cells.Read(row.m_DropGiftBoxIndex, row.m_iMaxMonsterSpawnCnt, row.m_iMaxSubBossSpawnCnt, row.m_iMobSpawnRange,
                   row.m_EnemyAutoAttackRange, row.m_BossSkillRange, row.m_fNormalEnemyAttackRange,
                   row.m_fEnemyMoveSpeed, row.m_fMiddleBossMoveSpeed, row.m_fBossMoveSpeed,
                   row.m_SpawnNormalMonsterIndex, row.m_SpawnSubBossIndex, row.m_SpawnBossIndex, row.m_bgIndex,
                   row.m_mapbgIndex, OneOrSix(row.m_Name));

        for (int copy = 0; copy <= copies; ++copy)
        {
            // Counted up before use, so the first floor is 1 and slot 0 is not filled here.
            row.m_Floor = ++floor;
            // The first floor of a line is always marked, the last one only while m_MyLevel is
            // below 20. With three copies at level 12, the first and fourth of the four floors are
            // marked; at level 20, only the first.
            row.m_DefaultMyLevelUpStage = copy == 0 || (copy == copies && row.m_MyLevel < kLastFloorLevelsUpBelow);
            table.Fill(floor) = row;
        }
    });
    return table;
}

void ReadRow(RowReader& cells, LevelTable& row)
{
    cells.Read(row.m_iLevel, row.m_ATK, row.m_HP, row.m_BossATK, row.m_BossHP, row.m_NMonATK, row.m_NMonHP, row.m_Gold,
               row.m_MP, row.m_CriPer, row.m_CriDam, row.m_Mov, row.m_RewardGold, row.m_LevelUpGold, row.m_CHT_Atk,
               row.m_CHT_AS, row.m_CHT_Mov, row.m_CHT_AtkRange, row.m_CHT_PvPHP, row.m_CHT_CriPer);
}

void ReadRow(RowReader& cells, MonsterTable& row)
{
    cells.Read(row.m_Index, OneOrSix(row.m_MonsterName), row.m_MonType, row.m_ElementType, row.m_FaceFileName,
               row.m_ModelingFileName, row.m_fScale, row.m_fMiddleBossScale, row.m_fBossScale);
}

void ReadRow(RowReader& cells, CardTable& row)
{
    cells.Read(row.m_Index, row.m_isUse, row.m_FrameFileName, row.m_IconFileName, row.m_iGrade, row.m_iDefaultLevel,
               row.m_iGetDiaCnt, row.m_Title, row.m_Name, row.m_iNeedFloor, row.m_iMinShowFloor, row.m_iStepFloor,
               row.m_iMaxLevel, row.m_fLeveUpValue);
}

void ReadRow(RowReader& cells, SkillTable& row)
{
    cells.Read(row.m_Index, row.m_isUse, row.m_istar, row.m_inumgrade, row.m_strstrgrade, row.m_iNeedRuby3,
               row.m_NeedMyLevel, row.m_DefaultNeedMP, row.m_fDefaultCoolTime, row.m_SkillATKMultiple, row.m_DropLevel);
    // Columns without a field still have to be passed over, or each later cell would land in the
    // wrong field.
    cells.Skip();
    cells.Skip();
    cells.Read(row.m_isRecom, row.m_Name, row.m_Description3);
    cells.Skip();
    cells.Read(row.m_IconFileName);
}

void ReadRow(RowReader& cells, TurretTable& row)
{
    cells.Read(row.m_Index, row.m_Name, row.m_iNeedPrice, row.m_AddATKPer, row.m_AddHPPer, row.m_AddASPer,
               row.m_Modeling);
}

void ReadRow(RowReader& cells, HomeTable& row)
{
    cells.Read(row.m_Index, row.m_Name, row.m_iNeedPrice, row.m_iMaxEnergy, row.m_Modeling);
}

void ReadRow(RowReader& cells, AddonTable& row)
{
    cells.Read(row.m_Index, row.m_isUse, row.m_GradeIndex, row.m_UnitType, row.m_StatType, row.m_strGrade);
    // The column holds whole numbers while the field is a float, so it is read apart from the
    // others and converted.
    row.m_BuffValue = static_cast<float>(cells.Next<int>());
    cells.Read(row.m_Name, row.m_Description, row.m_IconFileName);
}

void ReadRow(RowReader& cells, PassiveSkillTable& row)
{
    cells.Read(row.m_Index, row.m_isUse, row.m_istar, row.m_inumgrade, row.m_strstrgrade, row.m_iNeedRuby3,
               row.m_NeedMyLevel, OneOrSix(row.m_Name), OneOrSix(row.m_Description3));
    cells.Skip();
    cells.Read(row.m_IconFileName);
}

void ReadRow(RowReader& cells, SpecialBossTable& row)
{
    cells.Read(row.m_Index, row.m_iBossType, row.m_SpawnBossIndex, OneOrSix(row.m_BossName),
               OneOrSix(row.m_BossExplain));
}

void ReadRow(RowReader& cells, VizSkinTable& row)
{
    cells.Read(row.m_Index, OneOrSix(row.m_Name), OneOrSix(row.m_AbilityText), row.m_UnLockFloor, row.m_IconFileName,
               row.m_ModelFileName);
}

// The name is the last column here, not the second as in HomeTable, so the order cannot be copied
// from another table.
void ReadRow(RowReader& cells, BossStageTable& row)
{
    cells.Read(row.m_Index, row.m_BossType, row.m_SpawnBossIndex, row.m_iBossLevel, row.m_iDropWeaponIndex,
               row.m_iDropItemIndex, row.m_StageGrade, row.m_DropPoint, row.m_NeedBP, row.m_bgFileName, row.m_Name);
}

void ReadRow(RowReader& cells, PassiveTable& row)
{
    cells.Read(row.m_Index, row.m_Name, row.m_Desciption, row.m_IconFileName);
}
} // namespace cobalt
