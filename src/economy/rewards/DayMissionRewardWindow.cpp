/*
 * Counts progress on the rows of the daily mission table, shows them as slots and pays a finished
 * mission when its button is pressed. The rows hold the state and a slot merely points at its row,
 * so a claim changes the row first and then refills the list. The progress and claim columns are
 * turned into, and read back from, two separate strings.
 */
#include "economy/rewards/DayMissionRewardWindow.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/StateString.h"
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
// The one test behind both the claim button and the badge. With 10 needed, an unclaimed mission at
// 10 waits, while one at 9 or one already claimed does not.
bool IsWaiting(const DayMissionTable& mission)
{
    return mission.m_GetState != 1 && mission.m_CurCnt >= mission.m_NeedCnt;
}
} // namespace

void DayMissionSlot::SetData(DayMissionTable& mission)
{
    const bool isClaimed = mission.m_GetState == 1, isWaiting = IsWaiting(mission);
    // ClickBtn reads this flag instead of testing again, so it is as fresh as the last refill of
    // the list.
    mission.m_ClickAble = isWaiting;

    m_pDMT = &mission;
    m_strMessage = RewardLook::Of(0, mission.m_RewradRuby).name;
    m_ItemNameLabel->SetText(m_strMessage);
    m_PriceLabel->SetText(mission.m_Name.Current());
    m_CurCntLabel->SetText(Format("{0}/{1}", mission.m_CurCnt, mission.m_NeedCnt));
    m_BtnImage->SetSprite(isWaiting ? "common_btn_3" : "common_btn_1");
    m_BtnName->SetText(ErrorList::GetErrorText(isClaimed   ? Msg::DayMissionClaimed
                                               : isWaiting ? Msg::DayMissionClaim
                                                           : Msg::DayMissionInProgress));
    m_GetClearObj->SetActive(isClaimed);
    m_AbleObj->SetActive(isWaiting);
}

void DayMissionSlot::ClickBtn()
{
    if (m_pDMT->m_ClickAble == 1)
        Main::m_DayMissionRewardWindow->GetReward(*m_pDMT);
}

void DayMissionRewardWindow::AddDayMissionCnt(int kind, int count)
{
    for (DayMissionTable& mission : Tables().m_DMT)
    {
        if (mission.m_GetState == 1 || mission.m_MissionType != kind)
            continue;
        // Adding in 64 bits keeps a large count from overflowing, and the cap brings the sum back
        // into int range: 8 of 10 plus 5 gives 10.
        mission.m_CurCnt = int(std::min<int64_t>(int64_t{mission.m_CurCnt} + count, mission.m_NeedCnt));
        // Lights the badge at once instead of waiting for the timed refresh.
        if (IsWaiting(mission))
            m_ExistClearMissionMarkObj->SetActive(true);
    }
}

void DayMissionRewardWindow::OpenWindow()
{
    OpenRewardList(*this);
}

void DayMissionRewardWindow::CloseWindow()
{
    if (!ClosePlainly(*this))
        return;
    m_fSaveTimeScale.Release();
    UpdateCheckClearMission();
}

void DayMissionRewardWindow::UpdateItemList()
{
    m_SlotList.ClearList();
    for (DayMissionTable& mission : Tables().m_DMT)
        m_SlotList.GetEmptySlot().SetData(mission);
}

void DayMissionRewardWindow::GetReward(DayMissionTable& mission)
{
    // The row is marked before anything is paid, so a second call for the same row ends here
    // without paying.
    if (std::exchange(mission.m_GetState, 1) == 1)
        return;
    // A claim is itself a deed that missions count. The mark above has to come first: a claimed
    // row is skipped, so a mission of this kind cannot count its own claim.
    AddDayMissionCnt(DayMission::ClaimMission, 1);
    User().m_Jewel->AddValue(mission.m_RewradRuby);
    Main::m_SFXManager->PlaySound("ui_reward");
    ShowToast(Format(ErrorList::GetErrorText(Msg::DayMissionRewardTaken), mission.m_RewradRuby));
    UpdateItemList();
}

void DayMissionRewardWindow::UpdateCheckClearMission()
{
    if (IsBadgeDue(m_fUpdateCheckClearMissionTime))
        m_ExistClearMissionMarkObj->SetActive(std::ranges::any_of(Tables().m_DMT, IsWaiting));
}

std::string DayMissionRewardWindow::CreateCurState() const
{
    return StateString::Write(Tables().m_DMT, &DayMissionTable::m_CurCnt);
}

std::string DayMissionRewardWindow::CreateGetState() const
{
    return StateString::Write(Tables().m_DMT, &DayMissionTable::m_GetState);
}

void DayMissionRewardWindow::LoadCurState(std::string_view text)
{
    StateString::Read(text, Tables().m_DMT, &DayMissionTable::m_CurCnt);
}

void DayMissionRewardWindow::LoadGetState(std::string_view text)
{
    StateString::Read(text, Tables().m_DMT, &DayMissionTable::m_GetState);
}
} // namespace cobalt
