/*
 * Shows a calendar of rewards and hands out the next one at most once per value of m_CurDay. The
 * total number of claims drives everything: LoadDayRewardState derives the marks on the rows from
 * it, and the slots display them. A click passes from the slot to GetReward, which raises the
 * total, marks the rows anew and refills the list.
 */
#include "economy/rewards/DayRewardWindow.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/RewardLists.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
void DayRewardSlot::SetData(const DayRewardTable& day)
{
    // An item is given in the calendar's first round only.
    const bool isItem = day.m_Type != 0 && Main::m_DayRewardWindow->m_CurRewardGetCnt < DayRewardWindow::kDays;
    const RewardLook look = RewardLook::Of(isItem ? day.m_Type : 0, day.m_RewradRuby);

    m_pDAY = &day;
    // Fixed when the slot is filled, so GetReward pays what was shown. On the 24th claim the total
    // has already left the first round by the time of payment, yet the reward is still the item.
    m_GetType = isItem ? DayRewardKind::ShopItem : DayRewardKind::Jewels;
    m_strMessage = look.name;
    m_PriceLabel->SetText(Format(ErrorList::GetErrorText(Msg::DayNumber), day.m_Index + 1));
    m_ItemNameLabel->SetText(look.name);
    m_ItemImageSprite->SetSprite(look.picture);
    m_GetClearObj->SetActive(day.m_isClear == 1);
    m_ActiveObj->SetActive(day.m_ClickAble == 1);
}

void DayRewardSlot::ClickBtn()
{
    if (m_pDAY->m_ClickAble == 1)
        Main::m_DayRewardWindow->GetReward(*m_pDAY, m_GetType, m_strMessage);
}

void DayRewardWindow::OpenWindow()
{
    OpenRewardList(*this);
}

void DayRewardWindow::CloseWindow()
{
    if (ClosePlainly(*this))
        m_fSaveTimeScale.Release();
}

void DayRewardWindow::UpdateItemList()
{
    m_SlotList.ClearList();
    for (const DayRewardTable& day : Tables().m_DAY)
        m_SlotList.GetEmptySlot().SetData(day);
}

void DayRewardWindow::LoadDayRewardState(int claims)
{
    m_CurRewardGetCnt = claims;
    // With 26 claims this is 2: rows 0 and 1 are cleared, row 2 is next, and all of the first 24
    // rows keep m_CurGetCnt set from the first round.
    m_iCurRewardArrayIndex = claims % kDays;
    int row = 0;
    for (DayRewardTable& day : Tables().m_DAY)
    {
        day.m_isClear = row < m_iCurRewardArrayIndex;
        day.m_ClickAble = row == m_iCurRewardArrayIndex && m_LastDayRewardGetDay != m_CurDay;
        day.m_CurGetCnt = row++ < claims;
    }
}

void DayRewardWindow::GetReward(const DayRewardTable& day, DayRewardKind kind, const std::string& rewardText)
{
    // Today is stored before the rows are marked, because LoadDayRewardState compares the two days
    // and so leaves the next row locked until m_CurDay changes.
    if (std::exchange(m_LastDayRewardGetDay, m_CurDay) == m_CurDay)
    {
        ShowToast(Msg::DayRewardAlreadyTaken);
        return;
    }
    LoadDayRewardState(m_CurRewardGetCnt + 1);
    if (kind == DayRewardKind::Jewels)
        User().m_Jewel->AddValue(day.m_RewradRuby);
    Main::m_SFXManager->PlaySound("ui_reward");
    ShowToast(Format(ErrorList::GetErrorText(Msg::DayRewardTaken), rewardText));
    // This comes last because rewardText is the slot's own string, which the refill overwrites.
    UpdateItemList();
}
} // namespace cobalt
