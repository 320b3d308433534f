#pragma once

#include "engine/scene/Task.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class ReplyRecord;

class Label;
class Sprite;

/// One mail, as the server lists it.
struct MailBoxData
{
    /// What this holds depends on the kind: a name, a rank, a floor or the text to show.
    std::string m_From;
    std::string m_To;
    std::string m_SendTime;
    std::string m_MailType;
    int m_TempValue = 0;
    /// Jewels.
    int m_Value = 0;
    int m_UniqueIndex = 0;
    std::string m_Message;
};

/// One row of the mail box.
class MailBoxListSlot final : public Component
{
public:
    void SetData(const MailBoxData& mail);
    void UpdateWindow();
    void ClickGetRewardBtn();

    MailBoxData m_pMailBoxData;
    Ref<Label> m_MessageLabel;
    Ref<Label> m_SendTimeLabel;
    Ref<Sprite> m_RewardTypeSprite;
    Ref<Label> m_RewardCntLabel;
    Ref<Label> m_BtnLabel;
    /// Hidden for a letter, which cannot be claimed.
    Ref<Node> m_ClaimButton;
};

/// The player's mail. A mail is credited only when the server's reply names it as removed.
class MailBoxWindow final : public Component
{
public:
    /// Asks for the list anew.
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    void ClickGetRewardBtn(const MailBoxData& mail);
    void ClickAllGet();

    /// The ids of all that can be claimed, joined by commas.
    std::string GetMailUniqueIndexArrayString() const;

    /// Credits and drops the mails with those ids.
    void RemoveMail(std::string_view ids);
    /// The same for a server that tells the credit of each mail: only one that this state does not hold yet pays.
    void RemoveMail(const ReplyRecord& claim);

    Task REQ_GetMailBoxReward(std::string ids);
    std::string RES_GetMailBoxReward(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    std::vector<MailBoxData> m_MailList;
    Ref<Node> m_MainPanel;
    SlotPool<MailBoxListSlot> m_SlotList;
    /// Shown in place of an empty list.
    Ref<Node> m_EmptyHint;
};
} // namespace cobalt
