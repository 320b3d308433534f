/*
 * Shows repeatable and one-time quests in two lists and pays jewels for the finished ones. The
 * first opening gives each table row a slot, and row and slot then point at each other; later
 * openings just redraw. A claim changes the counts in the row and redraws its own slot.
 */
#include "economy/rewards/QuestWindow.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{
bool Repeats(const QuestTable& quest)
{
    return quest.m_Repeat == 1;
}

bool IsDone(const QuestTable& quest)
{
    return !Repeats(quest) && quest.m_RewardGetCnt > 0;
}

bool CanBeClaimed(const QuestTable& quest)
{
    return quest.m_CurSuccessCnt >= quest.m_NeedSuccessCnt && !IsDone(quest);
}

double RewardOf(const QuestTable& quest)
{
    // A repeatable quest pays for all its full rounds at once: 7 successes with 3 needed and a
    // reward of 10 make 2 rounds, or 20. The test for 0 avoids a division by zero.
    const int times = quest.m_NeedSuccessCnt == 0 ? 0 : quest.m_CurSuccessCnt / quest.m_NeedSuccessCnt;
    return double(quest.m_Reward) * (Repeats(quest) ? times : 1);
}
} // namespace

void QuestListSlot::UpdateWindow()
{
    constexpr float kIconOffset = 5;
    const QuestTable& quest = *m_pQST;
    m_MissionLabel->SetText(quest.m_Description.Current());
    m_CurValueLabel->SetText(Repeats(quest) ? Format("({0}/{1})", quest.m_CurSuccessCnt, quest.m_NeedSuccessCnt) : "");
    m_RewardRubyCntLabel->SetText(Format("{0:N0}", quest.m_Reward));
    // Moves the icon left by half the width of the text, in whole units, so it keeps its place
    // beside the number: a width of 41 gives 5 - 20 = -15. The text must be set first, as it
    // decides the width.
    m_RubyIconObj->SetX(kIconOffset - std::trunc(m_RewardRubyCntLabel->Layout().extent.x / 2));
    m_btnRewardRubyCntLabel->SetText(Format("{0:N0}", RewardOf(quest)));
    m_GetRewardBtnObj->SetActive(CanBeClaimed(quest));
    m_CompleteObj->SetActive(IsDone(quest));
}

void QuestListSlot::ClickGetRewardBtn()
{
    QuestTable& quest = *m_pQST;
    if (!CanBeClaimed(quest))
        return;
    // Paid before the count is reduced, since RewardOf works from that count. What is left over
    // carries on: 7 of 3 leaves 1.
    User().m_Jewel->AddValue(RewardOf(quest));
    if (quest.m_NeedSuccessCnt != 0)
        quest.m_CurSuccessCnt %= quest.m_NeedSuccessCnt;
    ++quest.m_RewardGetCnt;
    UpdateWindow();
    m_GetEffectObj->Restart();
}

void QuestWindow::OpenWindow()
{
    if (std::exchange(m_FirstOpen, false))
    {
        for (QuestTable& quest : Tables().m_QST)
        {
            quest.m_QuestListSlot = (Repeats(quest) ? m_SlotListA : m_SlotListB).GetEmptySlot();
            quest.m_QuestListSlot->m_pQST = &quest;
        }
        m_GridA->Reposition();
        m_GridB->Reposition();
    }
    UpdateWindow();
    OpenPlainly(*this);
}

void QuestWindow::UpdateWindow()
{
    for (const QuestTable& quest : Tables().m_QST)
    {
        // Rows have no slot until the first opening, and are passed over until then.
        if (quest.m_QuestListSlot)
            quest.m_QuestListSlot->UpdateWindow();
    }
}
} // namespace cobalt
