#pragma once

// The three tabs of the shop, which switch into one another, and their cells.

#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
class PanelShowManager_Scale;
class Sprite;
struct ShopTable;

/// The values of `ShopTable::Category`.
enum class ShopTab
{
    Summons,
    Event,
    Jewels
};

/// Closes the other two tabs and opens this one.
void SwitchShopTab(ShopTab tab);

/// A kind of summon. Its button opens the summon screen.
class GotchaShopSlot final : public Component
{
public:
    void SetData(const ShopTable& product);
    void ClickBuyBtn();

    const ShopTable* m_pSHT = nullptr;
    Ref<Sprite> m_ItemImageSprite;
    Ref<Label> m_ItemNameLabel;
};

/// A special offer. Its button opens the offer's own window.
class EventShopSlot final : public Component
{
public:
    void SetData(const ShopTable& product);
    void ClickBuyBtn();

    const ShopTable* m_pSHT = nullptr;
    Ref<Sprite> m_ItemImageSprite;
    Ref<Label> m_ItemNameLabel;
    Ref<Label> m_PriceLabel;
};

/// A pack of jewels. Its button buys it.
class RubyShopSlot final : public Component
{
public:
    void SetData(const ShopTable& product);
    void ClickBuyBtn();

    const ShopTable* m_pSHT = nullptr;
    Ref<Sprite> m_ItemImageSprite;
    Ref<Label> m_ItemNameLabel;
    Ref<Label> m_NeedPriceLabel;
};

class GotchaShopWindow final : public Component
{
public:
    void OpenWindow();

    /// Closes the summon screen too.
    void CloseWindow();
    void UpdateItemList();
    void ClickEventBtn() { SwitchShopTab(ShopTab::Event); }
    void ClickBuyRubyBtn() { SwitchShopTab(ShopTab::Jewels); }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<PanelShowManager_Scale> m_PanelShowManager_Scale;
    SlotPool<GotchaShopSlot> m_SlotList;
};

/// Lists each offer until it has been bought five times.
class EventShopWindow final : public Component
{
public:
    void OpenWindow();

    /// Closes an offer's own window too.
    void CloseWindow();
    void UpdateItemList();
    void ClickGotchaBtn() { SwitchShopTab(ShopTab::Summons); }
    void ClickEventBtn() {}
    void ClickBuyRubyBtn() { SwitchShopTab(ShopTab::Jewels); }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_CurDiaCntLabel;
    SlotPool<EventShopSlot> m_SlotList;
};

class RubyShopWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateItemList();
    void ClickGotchaBtn() { SwitchShopTab(ShopTab::Summons); }
    void ClickEventBtn() { SwitchShopTab(ShopTab::Event); }
    void ClickBuyRubyBtn() {}

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<RubyShopSlot> m_SlotList;
    /// A pack as the scene shows it before the list is filled, hidden at every opening.
    Ref<Node> m_DefaultSlot;
};
} // namespace cobalt
