/*
 * Runs the menu bar over the battle: it raises and lowers two sub-panels, shows ticket and mail
 * counts, and turns presses into stage loads, purchases or queued questions. Presses that cost
 * something pay first, through SpendTicketOrToast or the jewel helpers, and go no further when
 * payment fails, as the toast has already been shown. Revival and the first ten-card press go
 * through the message box, whose Yes comes back to Revive or BuyTenCards. The counts live in the
 * shared user data, so the labels must be refreshed after a change.
 */
#include "ui/menu/MainMenuWindow.h"

#include "battle/hud/HudTiming.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/mail/MailBoxWindow.h"
#include "engine/platform/Format.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "progression/cards/CardWindow.h"
#include "server/PHPServerLayer.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Notices.h"

#include <algorithm>

namespace cobalt
{
namespace
{
constexpr float kSlideSeconds = 0.5f;
constexpr float kPetMarkRefreshSeconds = 5;
constexpr int kCardsToRaiseAPet = 4;
constexpr int kCardsAPack = 10;
constexpr float kEnergyACharge = 10;
/// Energy this near its most counts as full.
constexpr float kEnergySlack = 2;

void Slide(Node& panel, float y)
{
    // Drops a slide still under way, so that a quick second press does not leave two tweens
    // pulling the panel to different heights.
    Tween::Cancel(panel);
    Tween::MoveY(panel, y, kSlideSeconds).Eased(Ease::OutSine);
}

// Shared by both ten-card purchases. The counters move only once the jewels are gone: a
// m_CardBuyCnt of 20 becomes 30, while m_Left10CardBuyCnt is set to 9, whatever it held before.
bool PayForTenCards()
{
    if (!SpendJewelsOrToast(MainMenuWindow::kTenCardsPrice))
        return false;
    User().m_CardBuyCnt += kCardsAPack;
    User().m_Left10CardBuyCnt = kCardsAPack - 1;
    return true;
}
} // namespace

void MainMenuWindow::Awake()
{
    CloseWindow();
    for (const auto& panel : {m_SubBattlePanelRoot, m_SubMenuPanelRoot})
    {
        // The roots are made active here and Slide changes only their height, so standing at
        // kLowered is what counts as closed.
        panel->SetActive(true);
        panel->SetPosition({0, kLowered});
    }
}

void MainMenuWindow::Update()
{
    // While the menu is hidden the timer is not even passed on, because the visibility test comes
    // first.
    if (m_isVisible && RefreshIsDue(m_fUpdateTime, kPetMarkRefreshSeconds))
        UpdatePetMark();
}

void MainMenuWindow::OpenWindow()
{
    m_MainPanel->SetActive(true);
    m_isVisible = true;
    UpdateDungeonTicketCntLabel();
    // The flag is read and cleared in one step, so later openings do not ask for the mail list
    // again.
    if (std::exchange(m_FirstOpen, false))
    {
        StartTask(Main::m_PHPServerLayer->REQ_GetMailList());
    }
}

void MainMenuWindow::CloseWindow()
{
    m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void MainMenuWindow::UpdateDungeonTicketCntLabel()
{
    const auto& tickets = User().m_DungeonTicket;
    // The labels set the bound. There may be fewer of them than ticket kinds but not more, since
    // at() throws for an index that is not there.
    for (size_t i = 0; i < m_DungeonTicketLabel.size(); ++i)
        m_DungeonTicketLabel[i]->SetText(Format("{0}", tickets.at(i)));
    m_RivivalTicketCntLabel->SetText(Format("{0}", tickets[Ticket::Revival]));
}

void MainMenuWindow::UpdateMailCnt()
{
    const size_t mails = Main::m_MailBoxWindow->m_MailList.size();
    m_LobbyNoticeCntLabelRoot->SetActive(mails > 0);
    m_LobbyNoticeCntLabel->SetText(Format("{0}", mails));
}

void MainMenuWindow::UpdatePetMark()
{
    // One pet is enough to light the mark: 3 cards leave it dark, 4 light it.
    m_PetNewMark->SetActive(std::ranges::any_of(
        Tables().m_PET, [](const PetTable& pet) { return pet.m_HaveCardCnt >= kCardsToRaiseAPet; }));
}

void MainMenuWindow::ClickSubBattleBtn()
{
    // The two share one place on the screen, so one comes down for the other.
    const bool raises = !m_isShowSubBattlePanel;
    // This clears both flags, which is why the wanted state is worked out before it and stored
    // after it. Pressing the button of a raised panel therefore just lowers it.
    HideAllWindow();
    m_isShowSubBattlePanel = raises;
    // HideAllWindow has just started lowering this panel too; Slide cancels that before raising
    // it.
    if (raises)
        Slide(*m_SubBattlePanelRoot, kBattlePanelRaised);
}

void MainMenuWindow::ClickSubMenuBtn()
{
    const bool raises = !m_isShowSubMenuPanel;
    HideAllWindow();
    m_isShowSubMenuPanel = raises;
    if (raises)
        Slide(*m_SubMenuPanelRoot, kMenuPanelRaised);
}

void MainMenuWindow::HideAllWindow()
{
    m_isShowSubBattlePanel = m_isShowSubMenuPanel = false;
    Slide(*m_SubBattlePanelRoot, kLowered);
    Slide(*m_SubMenuPanelRoot, kLowered);
}

bool MainMenuWindow::SpendTicketOrToast(int ticket, int refusal)
{
    // A reference, so the decrement below writes straight into the user data.
    int& held = User().m_DungeonTicket.at(ticket);
    if (held <= 0)
    {
        ShowToast(refusal);
        return false;
    }
    --held;
    UpdateDungeonTicketCntLabel();
    return true;
}

void MainMenuWindow::ClickNormalDungeonBtn()
{
    HideAllWindow();
    // Leaving a mode's run half-way gives it up: the player is told how far it went before the floor comes back.
    Main::m_StageManager->LeaveForTower();
}

void MainMenuWindow::ClickRubyDungeonBtn()
{
    // Paying comes before anything else, so a refusal leaves the sub-panels and the current stage
    // as they are.
    if (!SpendTicketOrToast(Ticket::RubyDungeon))
        return;
    HideAllWindow();
    // Reset ahead of Load, so that the new run does not carry over the level of the last one.
    Main::m_StageManager->m_RubyDungeonCurLevel = 0;
    Main::m_StageManager->Load(StageType::RubyDungeon);
}

void MainMenuWindow::ClickChestDungeonBtn()
{
    if (!SpendTicketOrToast(Ticket::ChestDungeon))
        return;
    HideAllWindow();
    Main::m_StageManager->Load(StageType::ChestDungeon);
}

void MainMenuWindow::ClicRevivalBtn()
{
    // Only looks at the count. The ticket is taken in Revive, after Yes, and Revive checks again
    // because the count may have changed while the box was waiting.
    if (User().m_DungeonTicket[Ticket::Revival] <= 0)
        ShowToast(Msg::NotEnoughRebirthTickets);
    else
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ClickRevival,
                                               ErrorList::GetErrorText(Msg::RebirthQuestion));
}

void MainMenuWindow::Revive()
{
    if (!SpendTicketOrToast(Ticket::Revival, Msg::NotEnoughRebirthTickets))
        return;
    ++User().m_RevivalCnt;
    User().m_CurStageIndex = 1;
    // Reuses the tower button to lower the panels and leave the current stage. The floor is set to
    // 1 before this, so that it is in place when the tower comes back.
    ClickNormalDungeonBtn();
}

void MainMenuWindow::ClickRewardBtnETC()
{
    // Returns before m_isFirst is touched, so a press outside play does not use up the question.
    if (!Main::m_StageManager->IsPlaying())
        return;
    // The flag falls when the question is queued, not when it is answered. After a No, the next
    // press goes straight to BuyTenCards.
    if (std::exchange(m_isFirst, false))
        Main::m_MessageBoxManager->Add_Message(GameMessageType::Cardx10,
                                               Format(ErrorList::GetErrorText(Msg::TenCardsQuestion), kTenCardsPrice));
    else
        BuyTenCards();
}

void MainMenuWindow::BuyTenCards()
{
    // The price is checked and taken here, not when the question is asked, so a Yes given with too
    // few jewels ends in a toast.
    if (!PayForTenCards())
        return;
    Main::m_CardWindow->OpenWindow(CardWindowOpenType::PriceNormal);
}

void MainMenuWindow::ClickRewardBtnx10()
{
    if (!PayForTenCards())
        return;
    Main::m_CardWindow->OpenWindow(CardWindowOpenType::PriceSkill);
}

void MainMenuWindow::ClickRewardBtnSkillDrop()
{
    if (!SpendJewelsOrToast(kSkillCardPrice))
        return;
    // A single card counts as one and leaves m_Left10CardBuyCnt alone.
    ++User().m_CardBuyCnt;
    Main::m_CardWindow->OpenWindow(CardWindowOpenType::PriceSkill);
}

void MainMenuWindow::ClickChargeEnergyBtn()
{
    UserData& user = User();
    const float most = Tables().Find_HOM_Table(user.m_HomeLevel)->m_iMaxEnergy;
    // With a most of 100, energy of 98 is refused as full, since 98 + 2 reaches it. At 97 the
    // charge is sold and gives 100, because 107 is capped; at 85 it gives 95.
    if (most <= user.m_HomeEnergy + kEnergySlack)
        ShowToast(Msg::EnergyFull);
    else if (SpendJewelsOrToast(kEnergyPrice))
    {
        ++user.m_UseHomeEnergyBuyCnt;
        user.m_HomeEnergy = std::min(user.m_HomeEnergy + kEnergyACharge, most);
        ShowToast(Msg::EnergyCharged);
    }
}
} // namespace cobalt
