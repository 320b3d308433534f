/*
 * Lists the rewards for reaching floors and lets the player claim them one after another. Progress
 * is a single number, m_LastGetFloorIndex, from which UpdateItemList derives the marks on the rows
 * at each refill. Since a row at or below that floor counts as claimed, the table has to list its
 * floors in rising order, or a claim would swallow lower ones still open.
 */
#include "economy/rewards/FloorRewardWindow.h"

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
namespace
{
// Reaching the very floor is enough: floor 20 waits as soon as m_CurStageIndex is 20.
bool IsWaiting(const FloorRewardTable& milestone)
{
    return milestone.m_isClear != 1 && milestone.m_Floor <= User().m_CurStageIndex;
}
} // namespace

void FloorRewardSlot::SetData(const FloorRewardTable& milestone)
{
    const RewardLook look = RewardLook::Of(milestone.m_Type, milestone.m_RewradRuby);
    m_pFLR = &milestone;
    m_strMessage = look.name;
    m_PriceLabel->SetText(Format(ErrorList::GetErrorText(Msg::FloorRewardFloor), milestone.m_Floor));
    m_ItemNameLabel->SetText(look.name);
    m_ItemImageSprite->SetSprite(look.picture);
    m_GetClearObj->SetActive(milestone.m_isClear == 1);
    m_AbleObj->SetActive(milestone.m_ClickAble == 1);
}

void FloorRewardSlot::ClickBtn()
{
    if (m_pFLR->m_ClickAble == 1)
        Main::m_FloorRewardWindow->GetReward(*m_pFLR, m_strMessage);
}

void FloorRewardWindow::OpenWindow()
{
    OpenRewardList(*this);
    // The list is long, and what the player came for is the next reward.
    const auto next = std::ranges::find_if(m_SlotList.m_SlotList,
                                           [](const FloorRewardSlot* slot) { return slot->m_pFLR->m_isClear != 1; });
    // Must follow OpenRewardList, which fills the slots and scrolls to the top. When all are
    // claimed, the list simply stays there.
    if (next != m_SlotList.m_SlotList.end())
        m_SlotList.m_UIScrollView->Reveal((*next)->GetNode());
}

void FloorRewardWindow::CloseWindow()
{
    if (ClosePlainly(*this))
        m_fSaveTimeScale.Release();
}

void FloorRewardWindow::UpdateItemList()
{
    m_SlotList.ClearList();
    bool isNext = true;
    for (FloorRewardTable& milestone : Tables().m_FLR)
    {
        milestone.m_isClear = milestone.m_Floor <= m_LastGetFloorIndex;
        // The order of the tests matters: the first unclaimed row uses up isNext even if its floor
        // is not reached yet. With 10 claimed and the player on 30, floor 20 can be claimed, and
        // 30 has to wait for it.
        milestone.m_ClickAble = milestone.m_isClear != 1 && std::exchange(isNext, false) && IsWaiting(milestone);
        m_SlotList.GetEmptySlot().SetData(milestone);
    }
}

void FloorRewardWindow::GetReward(const FloorRewardTable& milestone, const std::string& rewardText)
{
    if (milestone.m_Type == 0)
        User().m_Jewel->AddValue(milestone.m_RewradRuby);
    // The refill below reads this to mark the row as claimed and unlock the next one. It comes
    // after the toast because it also overwrites the slot's string behind rewardText.
    m_LastGetFloorIndex = milestone.m_Floor;
    Main::m_SFXManager->PlaySound("ui_reward");
    ShowToast(Format(ErrorList::GetErrorText(Msg::FloorRewardTaken), rewardText));
    UpdateItemList();
}

void FloorRewardWindow::UpdateCheckClearMission()
{
    if (IsBadgeDue(m_fUpdateCheckClearMissionTime))
        m_ExistClearMissionMarkObj->SetActive(std::ranges::any_of(Tables().m_FLR, IsWaiting));
}
} // namespace cobalt
