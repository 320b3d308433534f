#pragma once

// Jewels for gold, and jewels for tickets. A dear purchase asks first, and every purchase checks its price again.

#include "ui/framework/PlainWindow.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
class Sprite;
struct ChangeGoldTable;
struct ChangeTicketTable;

class ChangeGoldSlot final : public Component
{
public:
    /// Also works out what the offer pays at the player's highest floor.
    void SetData(ChangeGoldTable& offer);
    void ClickBuy();
    void BuyGold();

    const ChangeGoldTable* m_pEXG = nullptr;
    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_RubyLabel;
    Ref<Label> m_DCLabel;
};

class ChangeTicketSlot final : public Component
{
public:
    void SetData(const ChangeTicketTable& offer);
    void ClickBuy();
    void BuyTicket();

    const ChangeTicketTable* m_pEXT = nullptr;
    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_RubyLabel;
    Ref<Label> m_DCLabel;
};

class ChangeGoldWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateGoldList();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<ChangeGoldSlot> m_SlotList;
};

class ChangeTicketWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateTicketList();
    void UpdateTicketCnt();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<ChangeTicketSlot> m_SlotList;
    std::vector<Ref<Label>> m_GetSummonTicketLabel;
    std::vector<Ref<Label>> m_GetDungeonTicketLabel;
};
} // namespace cobalt
