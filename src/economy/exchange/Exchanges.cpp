/*
 * Sells gold and tickets for jewels. Opening a window rebuilds its list from the offer table, and
 * a tap on a slot goes through Offer, which checks the jewels and then either buys at once or asks
 * first. Both ways lead to Purchase, which takes the jewels before it credits anything. A tapped
 * slot also registers itself with the message box manager, and its BuyGold or BuyTicket buys the
 * slot's own offer.
 */
#include "economy/exchange/Exchanges.h"

#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
// In jewels. The comparison is strict: a price of 1000 is bought at once, 1001 asks first.
constexpr int kDearestWithoutAsking = 1000;
constexpr int kTutorialStep = 17;

/// The values of `ChangeTicketTable::m_iType`.
enum TicketKind
{
    kDungeonTicket,
    kSummonTicket
};

void Offer(int price, GameMessageType kind, std::string question, std::function<void()> purchase)
{
    // This check takes nothing. Jewels may be spent while the question is open, so Purchase does
    // its own check when it spends.
    if (!HasJewelsOrToast(price))
        return;
    if (price > kDearestWithoutAsking)
        Main::m_MessageBoxManager->AskToBuy(kind, std::move(question), std::move(purchase));
    else
        purchase();
}

void Purchase(const ChangeGoldTable& offer)
{
    if (!SpendJewelsOrToast(offer.m_NeedRuby))
        return;
    User().m_Gold->AddValue(offer.m_Gold);
    ShowToast(Format(ErrorList::GetErrorText(Msg::GoldBought), CommonFuctions::GetMoneyString(offer.m_Gold)));
}

void Purchase(const ChangeTicketTable& offer)
{
    if (!SpendJewelsOrToast(offer.m_NeedRuby))
        return;
    if (offer.m_iType == kDungeonTicket)
        User().m_DungeonTicket.at(offer.m_RewardIndex) += offer.m_RewardCnt;
    else if (offer.m_iType == kSummonTicket)
        User().m_SummonTicket.at(offer.m_RewardIndex) += offer.m_RewardCnt;
    ShowToast(Format(ErrorList::GetErrorText(Msg::TicketBought), offer.m_Name.Current(), offer.m_RewardCnt));
    // A purchase leaves the window open, so its own counts are redrawn along with the menu's
    // label.
    Main::m_ChangeTicketWindow->UpdateTicketCnt();
    Main::m_MainMenuWindow->UpdateDungeonTicketCntLabel();
}

template <class Slot, class Offers>
void ListOffers(SlotPool<Slot>& list, const Offers& offers)
{
    list.ClearList();
    // Bound by reference, as the slots keep the row's address and ChangeGoldSlot::SetData also
    // writes to the row.
    for (auto& offer : offers)
    {
        if (offer.m_isShow != 0)
            list.GetEmptySlot().SetData(offer);
    }
    list.RelayoutAfter();
}

void ShowCounts(const std::vector<Ref<Label>>& labels, std::span<const int> counts)
{
    // Stops at the shorter of the two, so spare labels keep their text and spare counts go unseen.
    for (size_t i = 0; i < labels.size() && i < counts.size(); ++i)
        labels[i]->SetText(Format("{0:N0}", counts[i]));
}
} // namespace

void ChangeGoldSlot::SetData(ChangeGoldTable& offer)
{
    // The highest floor must have a row, and so must its m_MyLevel in the level table, as neither
    // look-up is tested. A m_LevelUpGold of 2000 with a m_fMultiple of 1.5 offers 3000 gold.
    const StageTable& floor = *Tables().Find_SST_Table(User().m_MaxClearStageIndex);
    offer.m_Gold = Tables().Find_LVT_Table(floor.m_MyLevel)->m_LevelUpGold * offer.m_fMultiple;

    m_pEXG = &offer;
    m_IconSprite->SetSprite(offer.m_IconFileName);
    m_NameLabel->SetText(Format("{0} {1}", CommonFuctions::GetMoneyString(offer.m_Gold), offer.m_Name.Current()));
    m_RubyLabel->SetText(Format("{0:N0}", offer.m_NeedRuby));
}

void ChangeGoldSlot::ClickBuy()
{
    Main::m_MessageBoxManager->m_pChangeGoldSlot = *this;
    // The callback holds a copy of the row, because SetData rewrites m_Gold whenever the list is
    // rebuilt. The player thus gets the amount that the question named.
    Offer(m_pEXG->m_NeedRuby, GameMessageType::BuyGold,
          Format(ErrorList::GetErrorText(Msg::GoldQuestion), CommonFuctions::GetMoneyString(m_pEXG->m_Gold)),
          [offer = *m_pEXG] { Purchase(offer); });
}

void ChangeGoldSlot::BuyGold()
{
    // Reads the row as it stands now, unlike the copy that ClickBuy hands over.
    Purchase(*m_pEXG);
}

void ChangeTicketSlot::SetData(const ChangeTicketTable& offer)
{
    m_pEXT = &offer;
    m_IconSprite->SetSprite(offer.m_IconFileName);
    m_NameLabel->SetText(offer.m_Name.Current());
    m_RubyLabel->SetText(Format("{0:N0}", offer.m_NeedRuby));
    m_DCLabel->SetText(offer.m_DCString);
}

void ChangeTicketSlot::ClickBuy()
{
    Main::m_MessageBoxManager->m_pChangeTicketSlot = *this;
    // Only the row's address is captured here, as ticket slots work out no amount. The row has to
    // outlive the question.
    Offer(m_pEXT->m_NeedRuby, GameMessageType::BuyTicket,
          Format(ErrorList::GetErrorText(Msg::TicketQuestion), m_pEXT->m_Name.Current()),
          [offer = m_pEXT] { Purchase(*offer); });
}

void ChangeTicketSlot::BuyTicket()
{
    Purchase(*m_pEXT);
}

void ChangeGoldWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    // Rebuilt on each opening, since the gold on offer depends on the highest floor cleared so
    // far.
    UpdateGoldList();
    OpenPlainly(*this);
}

void ChangeGoldWindow::UpdateGoldList()
{
    ListOffers(m_SlotList, Tables().m_EXG);
}

void ChangeTicketWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateTicketList();
    UpdateTicketCnt();
    Main::m_TutorialManager->Open(kTutorialStep);
    OpenPlainly(*this);
}

void ChangeTicketWindow::UpdateTicketList()
{
    ListOffers(m_SlotList, Tables().m_EXT);
}

void ChangeTicketWindow::UpdateTicketCnt()
{
    ShowCounts(m_GetSummonTicketLabel, User().m_SummonTicket);
    ShowCounts(m_GetDungeonTicketLabel, User().m_DungeonTicket);
}
} // namespace cobalt
