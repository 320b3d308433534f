/*
 * Lists the player's mail, asks the server to release chosen mails, and credits them when its
 * reply names them. A request carries one unique index or several joined by commas.
 * RES_GetMailBoxReward handles the reply and picks one of the two RemoveMail forms for each record
 * by its number of fields. Those credit the jewels and shrink m_MailList, after which the rows are
 * redrawn and the player's state is saved.
 */
#include "economy/mail/MailBoxWindow.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/StateString.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "server/Messages.h"
#include "server/PHPServerLayer.h"
#include "ui/framework/PlainWindow.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
/// A kind of mail that pays jewels.
struct JewelMail
{
    std::string_view type;
    /// The row's text, which may take the sender field; with none, the sender field is the text.
    std::optional<int> message;
};

constexpr JewelMail kJewelMails[] = {{"Floor", Msg::MailFloorReward},     {"RecomFriend", Msg::MailFriendReward},
                                     {"EventReward", std::nullopt},       {"Tower", Msg::MailTowerRank},
                                     {"PvP", Msg::MailPvPRank},           {"Infinity", Msg::MailInfinityRank},
                                     {"TotalPvP", Msg::MailTotalPvPRank}, {"SpecialBoss", Msg::MailSpecialBossRank}};
constexpr std::string_view kServiceMail = "Service";
constexpr std::string_view kLetter = "Mail";

// Returns an entry of the static table, or null for a kind that is not in it. Callers also use it
// as the test of whether a mail pays jewels.
const JewelMail* AsJewelMail(const MailBoxData& mail)
{
    const JewelMail* kind = std::ranges::find(kJewelMails, mail.m_MailType, &JewelMail::type);
    return kind == std::end(kJewelMails) ? nullptr : kind;
}

bool CanBeClaimed(const MailBoxData& mail)
{
    // Only a letter is refused; a kind that no table here knows counts as claimable.
    return mail.m_MailType != kLetter;
}

std::string TextOf(const MailBoxData& mail)
{
    // A "Floor" mail has m_From formatted into its message, while an "EventReward" mail shows
    // m_From as it stands.
    if (const JewelMail* kind = AsJewelMail(mail))
        return kind->message ? Format(ErrorList::GetErrorText(*kind->message), mail.m_From) : mail.m_From;
    if (mail.m_MailType == kServiceMail)
        return ErrorList::GetErrorText(Msg::MailServiceNotice);
    return mail.m_Message.empty() ? mail.m_From : mail.m_Message;
}

void UpdateBadge()
{
    Main::m_MainMenuWindow->UpdateMailCnt();
}
} // namespace

void MailBoxListSlot::SetData(const MailBoxData& mail)
{
    // The row keeps a copy, so it stays valid when RemoveMail erases the mail or a new list
    // replaces the old one.
    m_pMailBoxData = mail;
    UpdateWindow();
}

void MailBoxListSlot::UpdateWindow()
{
    const MailBoxData& mail = m_pMailBoxData;
    const bool paysJewels = AsJewelMail(mail) != nullptr;
    m_MessageLabel->SetText(TextOf(mail));
    m_RewardTypeSprite->SetSprite(paysJewels ? "ui_ruby" : mail.m_MailType == kServiceMail ? "saveicon" : "menu_mail");
    m_SendTimeLabel->SetText(mail.m_SendTime);
    m_RewardCntLabel->SetText(Format("{0:N0}", mail.m_Value));
    // m_Value is written for each kind but shown only where it is paid out as jewels.
    m_RewardCntLabel->SetActive(paysJewels);
    m_BtnLabel->SetText(ErrorList::GetErrorText(Msg::MailClaim));
    m_ClaimButton->SetActive(CanBeClaimed(mail));
}

void MailBoxListSlot::ClickGetRewardBtn()
{
    if (CanBeClaimed(m_pMailBoxData))
        Main::m_MailBoxWindow->ClickGetRewardBtn(m_pMailBoxData);
}

void MailBoxWindow::OpenWindow()
{
    OpenPlainly(*this);
    // The window is already open by now and shows the rows it had until RES_GetMailList redraws
    // them.
    StartTask(Main::m_PHPServerLayer->REQ_GetMailList());
}

void MailBoxWindow::CloseWindow()
{
    if (ClosePlainly(*this))
        User().SaveUserData();
}

void MailBoxWindow::UpdateWindow()
{
    // The rows hold copies, so this has to run again after a change to m_MailList for the player
    // to see it.
    m_SlotList.ClearList();
    for (const MailBoxData& mail : m_MailList)
        m_SlotList.GetEmptySlot().SetData(mail);
    m_EmptyHint->SetActive(m_MailList.empty());
    m_SlotList.RelayoutAfter();
}

void MailBoxWindow::ClickGetRewardBtn(const MailBoxData& mail)
{
    StartTask(REQ_GetMailBoxReward(FormText(mail.m_UniqueIndex)));
}

void MailBoxWindow::ClickAllGet()
{
    if (m_MailList.empty())
        return;
    StartTask(REQ_GetMailBoxReward(GetMailUniqueIndexArrayString()));
    User().SaveUserData();
}

std::string MailBoxWindow::GetMailUniqueIndexArrayString() const
{
    std::vector<MailBoxData> claimable;
    // Letters are left out: claimable mails 12 and 15 with a letter 13 between them give "12,15".
    std::ranges::copy_if(m_MailList, std::back_inserter(claimable), CanBeClaimed);
    return StateString::Write(claimable, &MailBoxData::m_UniqueIndex);
}

void MailBoxWindow::RemoveMail(std::string_view ids)
{
    for (const std::string_view id : Split(ids, ','))
    {
        // An id that is not in the list is passed over, so a reply that names the same mail twice
        // pays it once.
        const auto mail = std::ranges::find(m_MailList, ParseNumber<int>(id), &MailBoxData::m_UniqueIndex);
        if (mail == m_MailList.end())
            continue;
        // Pays before the erase below, which ends the life of the mail that the iterator refers
        // to.
        if (AsJewelMail(*mail))
            User().m_Jewel->AddValue(mail->m_Value);
        else if (mail->m_MailType == kServiceMail)
            ShowMessageBox(mail->m_Message);
        m_MailList.erase(mail);
    }
    UpdateBadge();
}

void MailBoxWindow::RemoveMail(const ReplyRecord& claim)
{
    // The three lists run in parallel: ids "12,15", serials "7,8" and jewels "50,20" mean that
    // mail 15 has credit 8 and pays 20. The last two must be at least as long as the ids, or at()
    // throws.
    const std::vector<std::string_view> ids = Split(claim.Text(1), ',');
    const std::vector<std::string_view> serials = Split(claim.Text(2), ',');
    const std::vector<std::string_view> jewels = Split(claim.Text(3), ',');
    for (size_t claimed = 0; claimed < ids.size(); ++claimed)
    {
        // May find nothing. The credit is paid all the same, as its serial and its jewels come
        // from the reply; the list is needed only for the service text and the removal.
        const auto mail = std::ranges::find(m_MailList, ParseNumber<int>(ids[claimed]), &MailBoxData::m_UniqueIndex);
        // A serial that is refused pays nothing and shows no text, but its mail still leaves the
        // list below.
        if (User().TakeCredit(ParseNumber<int64_t>(serials.at(claimed))))
        {
            User().m_Jewel->AddValue(ParseNumber<int>(jewels.at(claimed)));
            if (mail != m_MailList.end() && mail->m_MailType == kServiceMail)
                ShowMessageBox(mail->m_Message);
        }
        if (mail != m_MailList.end())
            m_MailList.erase(mail);
    }
    UpdateBadge();
}

Task MailBoxWindow::REQ_GetMailBoxReward(std::string ids)
{
    // The builder keeps its own copy of the ids, so it does not depend on this function's
    // parameter; the player's ID is read when the builder runs.
    return Main::m_PHPServerLayer->Request("getmailboxreward", [ids] {
        return TextDictionary{{"UserID", User().m_ID}, {"MailUniqueIndexArray", ids}};
    });
}

std::string MailBoxWindow::RES_GetMailBoxReward(const std::string& code, const std::string& payload)
{
    // On failure nothing is credited or removed, so the mails stay listed and can be claimed
    // again.
    if (!Succeeded(code))
        return code;
    constexpr size_t kCreditFields = 4;
    for (const ReplyRecord& record : RecordsOf(payload))
    {
        // Both forms read the ids from field 1. With four fields or more, fields 2 and 3 bring the
        // serials and the jewels; with fewer, the amount comes from the listed mail.
        if (record.Size() >= kCreditFields)
            RemoveMail(record);
        else
            RemoveMail(record.Text(1));
        UpdateWindow();
        // The server has dropped these mails: this save holds their jewels, and until it is answered the server
        // keeps their credits for the next login.
        User().SaveUserData();
    }
    return code;
}

// The list's request belongs to the server's client, but all that it knows of is here.

Task PHPServerLayer::REQ_GetMailList()
{
    return Request("getmaillist");
}

std::string PHPServerLayer::RES_GetMailList(const std::string& code, const std::string& payload)
{
    if (!Succeeded(code))
        return code;

    std::vector<MailBoxData> mails;
    // Fields 0 to 7 fill MailBoxData in the order of its declaration, so moving a member there
    // would put values in the wrong place.
    for (const ReplyRecord& record : RecordsOf(payload))
        mails.push_back({record.Text(0), record.Text(1), record.Text(2), record.Text(3), record.Int(4), record.Int(5),
                         record.Int(6), record.Text(7)});
    // Replaces the list as a whole once each record is read. A failed reply has returned above and
    // leaves the old list standing.
    Main::m_MailBoxWindow->m_MailList = std::move(mails);
    Main::m_MailBoxWindow->UpdateWindow();
    UpdateBadge();
    return code;
}
} // namespace cobalt
