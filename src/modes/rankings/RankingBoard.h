#pragma once

#include "engine/platform/FlatJson.h"
#include "engine/scene/Task.h"
#include "ui/framework/SlotPool.h"

#include <span>

namespace cobalt
{
class Label;

/// One row of a ranking. The score is a win rate, a level, points, damage or a floor, as the board has it; it bears
/// the name that the defence tower's board, the model of them all, gives it.
struct RankingData
{
    /// From 1; 0 for a player who is not on the board.
    int m_Ranking = 0;
    std::string m_UserID;
    std::string m_UserNickName;
    double m_ClearLevel = 0;
};

// Every board's row has the same shape; these are its names on each board.
using PvPRankingData = RankingData;
using TotalPvPRankingData = RankingData;
using SpecialBossRankingData = RankingData;
using InfinityDungeonRankingData = RankingData;
using SimpleRankingData2 = RankingData;
using DefenceTowerRankingData = RankingData;
using DPSDungeonRankingData = RankingData;
using StageRankingData = RankingData;

/// Every board's cell has the same shape too; this is its name on the defence tower's.
class RankingSlot;
using DefenceTowerRankingSlot = RankingSlot;

/// What tells one board from another.
struct RankingKind
{
    /// The command for today's list. Yesterday's has "_yesterday" after it.
    std::string_view command;
    std::string (*scoreText)(double score);
    /// Jewels by rank; the last entry is for every lower rank.
    std::span<const int> rewards;

    static const RankingKind kPvP, kTotalPvP, kSpecialBoss, kInfinityDungeon, kBossPoints, kDefenceTower, kDPSDungeon,
        kFloors;
};

/// One row of a board on screen, in every board the shape of the defence tower's.
class RankingSlot final : public Component
{
public:
    void SetData(const RankingData& row, const RankingKind& kind);

    Ref<Label> m_RankingLabel;
    Ref<Label> m_UserNameLabel;
    /// The score, in the board's own form.
    Ref<Label> m_ClearLevelLabel;
    Ref<Label> m_RewardCntLabel;
};

/// What the eight ranking windows share: a day's list from the server, with the player's own row above it.
class RankingBoard
{
public:
    enum class Day
    {
        Today,
        Yesterday
    };

    /// `window` runs the board's requests. The player's own score is kept in `myScore`, a field of the window's that
    /// bears the mode's name for it, or else in the board.
    RankingBoard(Component& window, const RankingKind& kind, double& myScore)
        : m_MyScore(myScore), m_Window(window), m_Kind(kind)
    {
    }
    RankingBoard(Component& window, const RankingKind& kind) : RankingBoard(window, kind, m_StoredScore) {}

    Task Request(Day day) const;
    Task RequestChosenDay() const { return Request(m_iRankingType); }
    void Fetch() { m_Window.StartTask(RequestChosenDay()); }
    void Choose(Day day);

    /// Fetches, but not twice within two seconds.
    void Refresh();

    std::string Receive(const std::string& code, const std::string& payload);

    /// Sends the end of a run, with the keys as they are when its turn comes.
    Task Report(std::string command, std::function<TextDictionary()> keys) const;

    /// Takes the player's new rank and score from the reply to that, and returns whether there were any.
    bool ReceiveReport(const std::string& code, const std::string& payload);

    void Redraw();

    /// The tab that was chosen last.
    Day m_iRankingType = Day::Today;
    /// As the server last reported them.
    int m_iMyRanking = 999;
    double& m_MyScore;
    /// The player's own row, as it is shown.
    RankingData m_MyRankingData;
    std::vector<RankingData> m_RankingList;

    /// If set, gives further keys for the list's request.
    std::function<TextDictionary()> m_ListKeys;
    /// If set, gives the player's own score in place of the server's.
    std::function<double()> m_OwnScore;

    Ref<RankingSlot> m_MyRankingSlot;
    SlotPool<RankingSlot> m_SlotList;
    /// Shown in place of an empty list.
    Ref<Node> m_EmptyHint;

private:
    double m_StoredScore = 0;
    Component& m_Window;
    const RankingKind& m_Kind;
    /// The game time of the last Refresh.
    double fLastReflashTime = 0;
};
} // namespace cobalt
