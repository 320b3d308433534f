/*
 * Asks the server for a day's ranking, stores the reply and draws it, with the player's own row
 * above the list. Choose and Refresh both end in Fetch, which sends the board's command; Receive
 * takes the reply, replaces the rows and calls Redraw. ReceiveReport handles the reply to a
 * finished run, and updates only the player's rank and score without drawing. Command, score text
 * and rewards come from the RankingKind constants, so the rest of the code is the same for each
 * board.
 */
#include "modes/rankings/RankingBoard.h"

#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "server/PHPServerLayer.h"

namespace cobalt
{
namespace
{
// Indexed by the rank itself, so entry 0 only fills the place of rank 0: rank 1 reads the second
// entry, 20000, rank 3 reads 12000, and rank 11 and lower ranks read 1000.
constexpr std::array kModeRewards{20000, 20000, 17000, 12000, 10000, 8000, 7000, 6000, 5000, 3500, 2500, 1000};
constexpr std::array kFloorRewards{5000, 5000, 4000, 3000, 2000, 1000};
constexpr std::array kBossPointRewards{200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 10};

constexpr double kSecondsBetweenRefreshes = 2;
constexpr float kRelayoutDelay = 1;

std::string PlainText(double score)
{
    return Format("{0}", score);
}

std::string PointsText(double points)
{
    return points == 0 ? "" : Format("{0:N0}", points);
}

std::string FloorText(double floor)
{
    return floor == 0 ? "" : Format(ErrorList::GetErrorText(Msg::RankingFloor), floor);
}
} // namespace

const RankingKind RankingKind::kPvP{"pvpranking", PlainText, kModeRewards};
const RankingKind RankingKind::kTotalPvP{"totalpvpranking", PlainText, kModeRewards};
const RankingKind RankingKind::kSpecialBoss{"specialbossranking", PlainText, kModeRewards};
const RankingKind RankingKind::kInfinityDungeon{"infinitydungeonranking", PlainText, kModeRewards};
const RankingKind RankingKind::kBossPoints{"infinitydungeon2ranking", PointsText, kBossPointRewards};
const RankingKind RankingKind::kDefenceTower{"defencetowerranking", PlainText, kModeRewards};
const RankingKind RankingKind::kDPSDungeon{"dpsdungeonranking", CommonFuctions::GetMoneyStringDamage, kModeRewards};
const RankingKind RankingKind::kFloors{"stageranking", FloorText, kFloorRewards};

void RankingSlot::SetData(const RankingData& row, const RankingKind& kind)
{
    // A player who is not on the board has no rank, and so earns nothing.
    const bool ranked = row.m_Ranking > 0;
    m_RankingLabel->SetText(ranked ? std::to_string(row.m_Ranking) : "");
    m_UserNameLabel->SetText(row.m_UserNickName);
    m_ClearLevelLabel->SetText(kind.scoreText(row.m_ClearLevel));
    m_RewardCntLabel->SetText(
        ranked ? std::to_string(kind.rewards[std::min(row.m_Ranking, int(kind.rewards.size()) - 1)]) : "");
}

Task RankingBoard::Request(Day day) const
{
    return Report(std::string(m_Kind.command) + (day == Day::Yesterday ? "_yesterday" : ""), m_ListKeys);
}

Task RankingBoard::Report(std::string command, std::function<TextDictionary()> keys) const
{
    // The user's ID is put in for every command; an unset `keys` adds nothing to it.
    return Main::m_PHPServerLayer->Request(std::move(command), [keys = std::move(keys)] {
        return Joined({{"UserID", User().m_ID}}, keys ? keys() : TextDictionary());
    });
}

void RankingBoard::Choose(Day day)
{
    m_iRankingType = day;
    Fetch();
}

void RankingBoard::Refresh()
{
    // Only this path is limited: Choose and a window's opening call Fetch directly and leave the
    // time as it was. The time starts at 0, so a refresh in the first two seconds of game time is
    // ignored too.
    if (Time::Now() - fLastReflashTime <= kSecondsBetweenRefreshes)
        return;
    fLastReflashTime = Time::Now();
    Fetch();
}

std::string RankingBoard::Receive(const std::string& code, const std::string& payload)
{
    // A failed reply leaves the last list, score and rank in place.
    if (!Succeeded(code))
        return code;

    // The first record is the player's own; each one after it has its position for its rank.
    const std::vector<ReplyRecord> records = RecordsOf(payload);
    m_RankingList.clear();
    for (size_t rank = 1; rank < records.size(); ++rank)
        m_RankingList.push_back({int(rank), records[rank].Text(0), records[rank].Text(1), records[rank].Double(2)});
    // With no records at all the list ends up empty, but the player's last score and rank stay.
    if (!records.empty())
    {
        m_MyScore = records[0].Double(0);
        m_iMyRanking = records[0].Int(1);
    }
    Redraw();
    return code;
}

bool RankingBoard::ReceiveReport(const std::string& code, const std::string& payload)
{
    if (!Succeeded(code))
        return false;
    const std::vector<ReplyRecord> records = RecordsOf(payload);
    for (const ReplyRecord& record : records)
    {
        // Rank and score are fields 1 and 2 here, while the list's own record has the score in 0
        // and the rank in 1. If there are several records, the last one counts.
        m_iMyRanking = record.Int(1);
        m_MyScore = record.Double(2);
    }
    return !records.empty();
}

void RankingBoard::Redraw()
{
    m_MyRankingData = {m_iMyRanking, User().m_ID, User().m_NickName, m_OwnScore ? m_OwnScore() : m_MyScore};
    m_MyRankingSlot->SetData(m_MyRankingData, m_Kind);
    m_SlotList.ClearList();
    for (const RankingData& row : m_RankingList)
        m_SlotList.GetEmptySlot().SetData(row, m_Kind);
    m_EmptyHint->SetActive(m_RankingList.empty());
    m_SlotList.RelayoutAfter(kRelayoutDelay);
}
} // namespace cobalt
