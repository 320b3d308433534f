/*
 * Fills and switches the three shop tabs. Each window rebuilds its list from the shop table by
 * category, and each slot keeps a pointer to its row, which its button reads later. A summon slot
 * leads to the summon screen, an offer slot to its own window, and a jewel slot straight to
 * ShopManager. Closing a tab also closes the screen that was opened from it.
 */
#include "economy/shops/ShopWindows.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/shops/OfferWindows.h"
#include "economy/shops/ShopManager.h"
#include "economy/summons/GotchaWindow.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/framework/PlainWindow.h"

namespace cobalt
{
namespace
{
constexpr int kMostPurchasesOfOffer = 5;

template <class Slot>
void ShowProduct(Slot& slot, const ShopTable& product)
{
    // The slot points into the table and copies nothing, so the table's rows must stay where they
    // are while the slot is in use.
    slot.m_pSHT = &product;
    slot.m_ItemImageSprite->SetSprite(product.ShopImageName);
    slot.m_ItemNameLabel->SetText(product.Name());
}

// Rebuilds the whole list: the slots are cleared, refilled in table order and then laid out again.
template <class Slot>
void ListProducts(SlotPool<Slot>& list, ShopTab tab)
{
    list.ClearList();
    for (const ShopTable& product : Tables().m_SHT)
    {
        // Only the event tab has a limit: an offer bought 4 times is still listed, one bought 5
        // times is not.
        const bool isSoldOut = tab == ShopTab::Event && product.m_BuyCnt >= kMostPurchasesOfOffer;
        if (product.Category == int(tab) && !isSoldOut)
            list.GetEmptySlot().SetData(product);
    }
    list.RelayoutAfter();
}

template <class Window>
void SetOpen(Window& window, bool open)
{
    if (open)
        window.OpenWindow();
    else
        window.CloseWindow();
}
} // namespace

// The windows are set in a fixed order, so going from jewels to summons opens the new tab before
// the old one closes. The tab that is already open returns early and is not rebuilt.
void SwitchShopTab(ShopTab tab)
{
    SetOpen(*Main::m_GotchaShopWindow, tab == ShopTab::Summons);
    SetOpen(*Main::m_EventShopWindow, tab == ShopTab::Event);
    SetOpen(*Main::m_RubyShopWindow, tab == ShopTab::Jewels);
}

void GotchaShopSlot::SetData(const ShopTable& product)
{
    ShowProduct(*this, product);
}

void GotchaShopSlot::ClickBuyBtn()
{
    Main::m_GotchaWindow->OpenWindow();
}

void EventShopSlot::SetData(const ShopTable& product)
{
    ShowProduct(*this, product);
    m_PriceLabel->SetText(product.NeedPriceText.Current());
}

void EventShopSlot::ClickBuyBtn()
{
    // Needs SetData to have run first, as m_pSHT is null until then.
    Main::m_EventItemWindow->OpenWindow(*m_pSHT);
}

void RubyShopSlot::SetData(const ShopTable& product)
{
    ShowProduct(*this, product);
    m_NeedPriceLabel->SetText(product.NeedPriceText.Current());
}

void RubyShopSlot::ClickBuyBtn()
{
    Main::m_ShopManager->BuyProductID(m_pSHT->googlecode);
}

void GotchaShopWindow::OpenWindow()
{
    if (std::exchange(m_isVisible, true))
        return;
    UpdateItemList();
    m_PanelShowManager_Scale->Show();
}

void GotchaShopWindow::CloseWindow()
{
    // SwitchShopTab closes tabs that may not be open. This check keeps such a call from closing
    // the summon screen.
    if (!std::exchange(m_isVisible, false))
        return;
    Main::m_GotchaWindow->CloseWindow();
    m_PanelShowManager_Scale->Hide();
}

void GotchaShopWindow::UpdateItemList()
{
    ListProducts(m_SlotList, ShopTab::Summons);
}

void EventShopWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateItemList();
    OpenPlainly(*this);
}

void EventShopWindow::CloseWindow()
{
    if (ClosePlainly(*this))
        Main::m_EventItemWindow->CloseWindow();
}

void EventShopWindow::UpdateItemList()
{
    // It follows the counter from now on: the mine and the floors pay while the shop is open.
    User().m_Jewel->Mirror(m_CurDiaCntLabel);
    ListProducts(m_SlotList, ShopTab::Event);
}

void RubyShopWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    m_DefaultSlot->SetActive(false);
    UpdateItemList();
    // Every opening connects to the store or, if that is done, queues its pending orders again.
    // Buying from this tab needs the store to be ready.
    Main::m_ShopManager->Init();
    OpenPlainly(*this);
}

void RubyShopWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void RubyShopWindow::UpdateItemList()
{
    ListProducts(m_SlotList, ShopTab::Jewels);
}
} // namespace cobalt
