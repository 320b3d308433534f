/*
 * Lists the items that the player holds and opens gift boxes from them. A tap on an inventory cell
 * passes its item to ItemInfoWindow, where a slider sets how many boxes GiftBoxGotchaManager is to
 * open. Cells point at rows of the item table, so a changed count is shared, but its labels need a
 * redraw. The inventory is listed again after an opening, because a used-up item has to leave it.
 */
#include "economy/items/Inventory.h"

#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "economy/items/GiftBoxes.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/PanelShowManager.h"

namespace cobalt
{
void ItemListSlot::SetData(ItemTable& item)
{
    m_pITM = &item;
    m_IconSprite->SetSprite(item.IconFileName);
    NameLabel->SetText(item.ItemName.Current());
    m_StarSprite->SetSprite(CommonFuctions::GetGradeStar(item.m_iGrade));
    UpdateWindow();
}

void ItemListSlot::UpdateWindow()
{
    m_CntLabel->SetText(Format("{0}/ 500", m_pITM->m_CurCnt));
}

void ItemListSlot::ClickBtn()
{
    // UpdateList sets m_isInven on the cells it fills; on a cell without it, a tap does nothing.
    if (m_isInven)
        Main::m_ItemInfoWindow->OpenWindow(*this);
}

void ItemInvenWindow::OpenWindow()
{
    // Tests and sets the flag in one step, so a call while the window is open neither rebuilds the
    // list nor shows the panel again.
    if (std::exchange(m_isVisible, true))
        return;
    UpdateList();
    m_PanelShowManager->Show();
}

void ItemInvenWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void ItemInvenWindow::UpdateList()
{
    m_SlotList.ClearList();
    for (ItemTable& item : Tables().m_ITM)
    {
        if (item.m_CurCnt <= 0)
            continue;
        ItemListSlot& cell = m_SlotList.GetEmptySlot();
        cell.SetData(item);
        cell.m_isInven = true;
    }
    m_EmptyHint->SetActive(m_SlotList.Count() == 0);
    m_SlotList.RelayoutAfter();
}

void ItemInfoWindow::OpenWindow(const ItemListSlot& cell)
{
    if (std::exchange(m_isVisible, true))
        return;
    m_pItemListSlot = cell;
    m_ItemNameLabel->SetText(cell.m_pITM->ItemName.Current());
    // Must come before ChangeSlider, which reads the item from this cell.
    m_ItemListSlot->SetData(*cell.m_pITM);
    if (std::exchange(m_FirstOpen, false))
        Main::m_GiftBoxGotchaManager->InitGotcha();
    ChangeSlider();
    m_PanelShowManager->Show();
}

void ItemInfoWindow::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void ItemInfoWindow::ChangeSlider()
{
    const int held = m_ItemListSlot->m_pITM->m_CurCnt;
    // Capped at kResultCells so that each result has a cell to appear in. The fraction is cut, not
    // rounded: with 7 held, within that cap, a slider value of 0.5 gives 3.
    m_GiftBoxOpenCnt = int(m_GiftBoxOpenCntSlider->Value() * float(std::min(held, kResultCells)));
    m_OpenGiftBoxCntLabel->SetText(Format(ErrorList::GetErrorText(Msg::GiftBoxOpenCount), m_GiftBoxOpenCnt, held));
}

// The result window's repeat button also lands here, after this window has closed. The item is
// still the one in the window's own cell, and the count is the one that ChangeSlider last worked
// out.
void ItemInfoWindow::ClickGiftBoxOpenBtn()
{
    ItemTable& item = *m_ItemListSlot->m_pITM;
    if (const int count = m_GiftBoxOpenCnt; item.m_CurCnt >= count)
    {
        // The boxes go first, as showing the result may save.
        item.m_CurCnt -= count;
        Main::m_DayMissionRewardWindow->AddDayMissionCnt(DayMission::OpenGiftBox, count);
        const int filled = Main::m_GiftBoxGotchaManager->SummonAddon(item.m_iGrade, count);
        // Returns the boxes that gave nothing: of 20 taken with 18 filled, 2 come back.
        // ChangeSlider follows, so that the next count is capped by what is really left.
        item.m_CurCnt += count - filled;
        ChangeSlider();
        Main::m_GiftBoxResultWindow->UpdateReSummonBtn(item.IconFileName, m_GiftBoxOpenCnt, item.m_CurCnt);
    }
    Main::m_ItemInvenWindow->UpdateList();
    CloseWindow();
}
} // namespace cobalt
