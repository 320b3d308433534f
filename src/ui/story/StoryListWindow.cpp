/*
 * Shows a long list of floors with a fixed set of cells. Opening the window or choosing a tab
 * sizes the scroll view for the last floor and returns it to the start; after that LateUpdate
 * gives the cells new floors and positions as the view moves. The content height and the cells'
 * positions must use the same m_RowHeight, which must not be zero.
 */
#include "ui/story/StoryListWindow.h"

#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/framework/PanelShowManager.h"

namespace cobalt
{
void StoryListSlot::SetData(const StageTable& floor)
{
    m_pSST = &floor;
    m_StageNameLabel->Compose(
        [number = floor.m_Floor, name = floor.m_Name] { return Format("{0}. {1}", number, name.Current()); });
}

void StoryListWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateBossStageList();
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void StoryListWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void StoryListWindow::ClickAreaBoss()
{
    m_BossStageType = 0;
    UpdateBossStageList();
}

void StoryListWindow::ClickBossKing()
{
    m_BossStageType = 1;
    UpdateBossStageList();
}

void StoryListWindow::UpdateBossStageList()
{
    m_UIScrollView->SetContentHeight(float(Tables().LastFloor()) * m_RowHeight);
    m_UIScrollView->ResetPosition();
    BindVisibleRows();
}

void StoryListWindow::LateUpdate()
{
    if (m_isVisible)
        BindVisibleRows();
}

void StoryListWindow::BindVisibleRows()
{
    // The view may still move in this frame, so the cells begin a little above it.
    constexpr int kSpareRows = 3;
    // Floors count from 1. With rows 100 high and an offset of 1000, the first cell gets 10 + 1 -
    // 3 = 8.
    int floor = std::max(int(m_UIScrollView->Offset() / m_RowHeight) + 1 - kSpareRows, 1);
    for (StoryListSlot* slot : m_SlotList)
    {
        // Past the last floor there is no row, and the cell is hidden.
        const StageTable* row = Tables().Find_SST_Table(floor);
        slot->m_isUse = row != nullptr;
        slot->SetActive(slot->m_isUse);
        // A cell that already holds this floor keeps its text and place.
        if (row && row != slot->m_pSST)
        {
            slot->SetData(*row);
            slot->GetNode().SetName(std::to_string(floor));
            slot->GetNode().SetY((0.5f - float(floor)) * m_RowHeight);
        }
        ++floor;
    }
}
} // namespace cobalt
