// The four counters of the HUD that pay jewels: the mission, cleared floors, damage and kills.

#include "battle/hud/StageWindow.h"

#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/ValueController.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
/// The type of mission whose goal is a floor.
constexpr int kReachFloorMission = 99;

constexpr int kFloorReward = StageWindow::kFloorRewardJewels;
constexpr int kKillReward = StageWindow::kKillRewardJewels;
/// In jewels: every level of the damage reward pays the same, as its toast says.
constexpr int kDamageReward = 200;

constexpr int64_t kKillsAReward = 1000;
/// A level of the damage reward asks for this many times the HP of that level's boss.
constexpr double kBossesALevel = 100;

int NextFloorToPay()
{
    // The saved index is the last floor that was paid, so floors are paid one by one and in order.
    return User().m_GetRewardStageIndex + 1;
}

bool IsFloorRewardDue()
{
    // The comparison is strict. With 8 floors paid and a mark of 10, floor 9 is due; after that,
    // floor 10 waits until the mark reaches 11.
    return NextFloorToPay() < User().m_MaxClearStageIndex;
}
} // namespace

// Gives null once the last mission has been claimed, so callers have to check before they use the
// row.
MissionTable* StageWindow::CurrentMission() const
{
    return m_AllMissionsDone ? nullptr : Tables().Find_MST_Table(User().m_CurMissionIndex);
}

void StageWindow::UpdateMissionPanel()
{
    MissionTable* mission = CurrentMission();
    if (!mission)
    {
        ShowMessage(*m_MissionNameLabel, Msg::AllMissionsDone);
        m_MissionRewardLabel->SetText("");
        m_MissionRewardMask->SetActive(true);
        return;
    }

    UserData& user = User();
    // This kind of mission is not counted up step by step. Its progress is copied from the floor
    // mark at each refresh.
    if (mission->m_MissionType == kReachFloorMission)
        mission->m_CurSuccessCnt = user.m_MaxClearStageIndex;
    // The cap makes an overshot goal read 10 of 10 instead of 14 of 10. ClickGetMissionReward
    // tests this copy and not the table's own count, so progress becomes claimable only after a
    // refresh of this panel.
    user.m_CurMissionCnt = std::min(mission->m_CurSuccessCnt, mission->m_SuccessCnt);
    m_MissionRewardLabel->SetText(Format("{0:N0}", mission->m_Reward));
    m_MissionRewardMask->SetActive(user.m_CurMissionCnt < mission->m_SuccessCnt);
    // The numbers are captured as they are now, while the name and the sentence are looked up
    // inside the lambda, each time it runs.
    m_MissionNameLabel->Compose(
        [name = mission->m_MissionName, done = user.m_CurMissionCnt, needed = mission->m_SuccessCnt] {
            return Format(ErrorList::GetErrorText(Msg::MissionLine), name.Current(), done, needed);
        });
}

void StageWindow::ClickGetMissionReward()
{
    UserData& user = User();
    const MissionTable* mission = CurrentMission();
    if (!mission || user.m_CurMissionCnt < mission->m_SuccessCnt)
        return;
    user.m_Jewel->AddValue(mission->m_Reward);
    ShowToast(Format(ErrorList::GetErrorText(Msg::MissionRewardTaken), mission->m_Reward));
    // The next row is looked for before the index moves, so the index never points past the table.
    // After the last mission it stays where it is, and the flag makes CurrentMission return null.
    m_AllMissionsDone = !Tables().m_MST.Contains(user.m_CurMissionIndex + 1);
    if (!m_AllMissionsDone)
        ++user.m_CurMissionIndex;
    // The finished count must not carry over to the next mission. The refresh below fills it again
    // from the new mission's own row, or leaves it at zero when none remains.
    user.m_CurMissionCnt = 0;
    UpdateMissionPanel();
}

void StageWindow::UpdateStageMissionUI()
{
    ShowMessage(*m_StageMissionDealLabel, Msg::FloorRewardClaim, NextFloorToPay());
    m_StageMissionMaskObj->SetActive(!IsFloorRewardDue());
}

void StageWindow::ClickGetStageReward()
{
    // UpdateGetAutoStageReward repeats this same method while the button is held, so a tap and a
    // repeat pass the same checks.
    if (!m_AutoLevelUp.TakesClick())
        return;
    if (!IsFloorRewardDue())
    {
        ShowToast(Msg::FloorNotClearedYet);
        // Ends the repeat when nothing is due, or the toast would come again with every repeat.
        m_AutoLevelUp.Release();
        return;
    }
    const int floor = ++User().m_GetRewardStageIndex;
    User().m_Jewel->AddValue(kFloorReward);
    ShowToast(Format(ErrorList::GetErrorText(Msg::FloorRewardPaid), floor));
    UpdateStageMissionUI();
}

// Measures the damage towards the next level and sets m_GetRewardAble, which ClickGetDealReward
// relies on. The damage total is never reset: what the claimed levels cost is subtracted instead,
// so any surplus counts towards the next one. With boss HP of 10 and 20, one level claimed and
// 1800 dealt, 1000 are spent, 800 of 2000 remain and the gauge shows 0.4.
void StageWindow::UpdateDealMissionUI()
{
    const int claimed = User().m_RewardDealLevel;
    double paidFor = 0;
    for (int level = 1; level <= claimed; ++level)
        paidFor += Tables().Find_LVT_Table(level)->m_BossHP;
    const double goal = kBossesALevel * Tables().Find_LVT_Table(claimed + 1)->m_BossHP;
    const double dealt = std::min(goal, User().m_AddDeal - kBossesALevel * paidFor);

    m_GetRewardAble = dealt >= goal;
    m_DealRewardRubyLabel->SetText(Format("{0:N0}", kDamageReward));
    m_DealMissionRewradRoot->SetActive(m_GetRewardAble);
    m_DealMissionGauge->SetValue(dealt / goal);
    ShowMessage(*m_DealMissionDealLabel, Msg::DamageStage, claimed, CommonFuctions::GetMoneyStringDamage(dealt),
                CommonFuctions::GetMoneyStringMission(goal));
}

void StageWindow::ClickGetDealReward()
{
    UserData& user = User();
    if (!m_GetRewardAble)
        ShowToast(Msg::NotEnoughDamage);
    else if (user.m_RewardDealLevel >= Tables().LastLevel() - 1)
        ShowToast(Msg::DamageRewardsDone);
    else
    {
        // The toast comes before the increment, so it names the same number as the panel showed
        // when the button was pressed.
        ShowToast(Format(ErrorList::GetErrorText(Msg::DamageRewardReceived), user.m_RewardDealLevel));
        user.m_Jewel->AddValue(kDamageReward);
        ++user.m_RewardDealLevel;
        // The refresh is also what withdraws m_GetRewardAble. Without it a second click would pay
        // again for the same damage.
        UpdateDealMissionUI();
    }
}

void StageWindow::ClickGetKillReward()
{
    if (!m_AutoLevelUp2.TakesClick())
        return;
    UserData& user = User();
    // Kills are not used up; each reward taken accounts for a thousand of them. With 3500 kills
    // and 2 rewards taken, 1500 are open and a third is paid; the 500 then left are too few.
    if (user.m_MonsterKillCnt - kKillsAReward * user.MonsterKillGetRewardCnt < kKillsAReward)
    {
        ShowToast(Msg::NotEnoughKills);
        m_AutoLevelUp2.Release();
        return;
    }
    ShowToast(Format(ErrorList::GetErrorText(Msg::KillRewardPaid), ++user.MonsterKillGetRewardCnt));
    user.m_Jewel->AddValue(kKillReward);
}

void StageWindow::UpdateGetAutoStageReward()
{
    if (m_isVisible && m_AutoLevelUp.Repeats())
        ClickGetStageReward();
}

void StageWindow::UpdateGetDealReward()
{
    // The second repeat state belongs to the kill reward, and it is the kill reward that is
    // repeated here. The damage reward is claimed by single clicks.
    if (m_isVisible && m_AutoLevelUp2.Repeats())
        ClickGetKillReward();
}
} // namespace cobalt
