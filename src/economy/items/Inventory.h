#pragma once

#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
class PanelShowManager;
class Slider;
class Sprite;
struct ItemTable;

/// One item, in the inventory or as loot on the battlefield.
class ItemListSlot final : public Component
{
public:
    void SetData(ItemTable& item);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    /// A tap opens the item's window.
    bool m_isInven = false;
    ItemTable* m_pITM = nullptr;

    Ref<Label> NameLabel;
    Ref<Label> m_CntLabel;
    Ref<Sprite> m_StarSprite;
    Ref<Sprite> m_IconSprite;
};

/// Lists every item that the player holds.
class ItemInvenWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateList();

    bool m_isVisible = false;
    Ref<PanelShowManager> m_PanelShowManager;
    SlotPool<ItemListSlot> m_SlotList;
    /// Shown in place of an empty list.
    Ref<Node> m_EmptyHint;
};

/// Chooses how many of one kind of gift box to open, and opens them.
class ItemInfoWindow final : public Component
{
public:
    void OpenWindow(const ItemListSlot& cell);
    void CloseWindow();
    void ChangeSlider();
    void ClickGiftBoxOpenBtn();

    bool m_isVisible = false;
    bool m_FirstOpen = true;
    int m_GiftBoxOpenCnt = 0;

    Ref<PanelShowManager> m_PanelShowManager;
    Ref<Label> m_ItemNameLabel;
    /// The window's own cell. It keeps the item, whatever becomes of the inventory's cells.
    Ref<ItemListSlot> m_ItemListSlot;
    /// The inventory cell that opened the window.
    Ref<const ItemListSlot> m_pItemListSlot;
    Ref<Slider> m_GiftBoxOpenCntSlider;
    Ref<Label> m_OpenGiftBoxCntLabel;
};
} // namespace cobalt
