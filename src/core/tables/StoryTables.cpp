/*
 * Maps the columns of the dialogue and sound tables to fields: the order of arguments in each Read
 * call is the order of cells in the row.
 */
#include "core/tables/StoryTables.h"

#include "core/tables/TableText.h"

namespace cobalt
{

void ReadRow(RowReader& cells, TalkTable& row)
{
    cells.Read(row.m_Index, row.m_ShowList, row.m_isBG, row.m_UnLockLevel, row.ImageFileName, row.CharName,
               row.m_IconFileName);
}

void ReadRow(RowReader& cells, StoryTable& row)
{
    // m_isSaw is no column and must stay out, or the row would need another cell.
    cells.Read(row.m_Index, row.m_Help1, row.m_ShowStageIndex, row.m_Help2, row.Talk);
}

void ReadRow(RowReader& cells, CharTalkTable& row)
{
    cells.Read(row.m_iIndex, row.Talk);
}

void ReadRow(RowReader& cells, SoundDataTable& row)
{
    cells.Read(row.m_iIndex, row.m_SoundFileName, row.m_isBGM, row.m_fDefaultVolume);
}
} // namespace cobalt
