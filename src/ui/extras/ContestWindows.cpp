#include "ui/extras/ContestWindows.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "server/PHPServerLayer.h"
#include "ui/framework/PlainWindow.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
void ContestSlot::SetData(const DeckInfo& entry)
{
    m_pDeckInfo = entry;
    m_UserNameLabel->SetText(entry.m_UserName);
}

void ContestWindow::InitGUI()
{
    m_MainPanel = Trellis_IDManager::FindInID<Node>(kPanelId);
    m_ContestCntLabel = Trellis_IDManager::FindInID<Label>(kPageLabelId);
    for (int slot = 0; slot < kPerPage; ++slot)
        m_ContestSlotList[slot] = Trellis_IDManager::FindInID<ContestSlot>(kFirstSlotId + slot);
}

void ContestWindow::PreOpenWindow()
{
    m_ContestList.clear();
    StartTask(REQ_getcontestcostume());
}

void ContestWindow::OpenWindow()
{
    if (m_ContestList.empty())
    {
        ShowMessageBox(Msg::ContestEmpty);
        return;
    }
    OpenPlainly(*this);
    UpdateContestList(m_iPage = 0);
}

void ContestWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void ContestWindow::UpdateContestList(int page)
{
    const size_t pages = (m_ContestList.size() + kPerPage - 1) / kPerPage;
    m_ContestCntLabel->SetText(Format(ErrorList::GetErrorText(Msg::ContestPage), page, pages));

    size_t entry = size_t(page) * kPerPage;
    for (ContestSlot* slot : m_ContestSlotList)
    {
        slot->SetActive(entry < m_ContestList.size());
        if (entry < m_ContestList.size())
        {
            slot->GetNode().SetName(std::to_string(entry));
            slot->SetData(m_ContestList[entry++]);
        }
    }
    if (size_t(page) >= pages)
        CloseWindow();
}

void ContestWindow::ClickVote(const DeckInfo& entry)
{
    StartTask(REQ_contestvote(entry.m_id));
    UpdateContestList(++m_iPage);
}

Task ContestWindow::REQ_getcontestcostume()
{
    return Main::m_PHPServerLayer->Request("getcontestcostume");
}

Task ContestWindow::REQ_contestvote(int entryId)
{
    return Main::m_PHPServerLayer->Request("contestvote", [entryId] {
        return TextDictionary{{"UserID", User().m_ID}, {"voteid", FormText(entryId)}};
    });
}

std::string ContestWindow::RES_getcontestcostume(const std::string& code, const std::string& payload)
{
    if (!Succeeded(code))
        return code;
    for (const ReplyRecord& record : RecordsOf(payload))
    {
        DeckInfo entry{.m_id = record.Int(0), .m_UserName = record.Text(1)};
        UserData::DotSplit(entry.m_CostumeIndex, record.Text(2));
        m_ContestList.push_back(std::move(entry));
    }
    OpenWindow();
    return code;
}

std::string ContestWindow::RES_contestvote(const std::string& code, const std::string&)
{
    Succeeded(code);
    return code;
}

void TimeRankingListSlot::SetData(const DeckInfo& entry)
{
    m_RankingLabel->SetText(std::to_string(entry.m_iRanking));
    m_LikeCntLabel->SetText(Format("{0:N0}", entry.m_iLikeCnt));
    m_UserNameLabel->SetText(entry.m_UserName);
}

void TimeRankingWindow::OpenWindow()
{
    StartTask(REQ_contestranking());
    UpdateWindow();
    OpenPlainly(*this);
}

void TimeRankingWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void TimeRankingWindow::UpdateWindow()
{
    for (size_t row = 0; row < m_RankingSlot.size(); ++row)
    {
        m_RankingSlot[row]->SetActive(row < m_RankingList.size());
        if (row < m_RankingList.size())
            m_RankingSlot[row]->SetData(m_RankingList[row]);
    }
}

Task TimeRankingWindow::REQ_contestranking()
{
    return Main::m_PHPServerLayer->Request("contestranking");
}

std::string TimeRankingWindow::RES_contestranking(const std::string& code, const std::string& payload)
{
    if (!Succeeded(code))
        return code;
    m_RankingList.clear();
    for (const ReplyRecord& record : RecordsOf(payload))
    {
        DeckInfo entry{
            .m_iRanking = int(m_RankingList.size()) + 1, .m_iLikeCnt = record.Int(2), .m_UserName = record.Text(0)};
        UserData::DotSplit(entry.m_CostumeIndex, record.Text(1));
        m_RankingList.push_back(std::move(entry));
    }
    UpdateWindow();
    return code;
}
} // namespace cobalt
