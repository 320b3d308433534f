#pragma once

// The costume contest. The game opens neither window, and no reply is dispatched to their handlers.

#include "core/PlayerTypes.h"
#include "engine/scene/Task.h"

namespace cobalt
{
class Label;

/// One entry on a page of the contest.
class ContestSlot final : public Component
{
public:
    void SetData(const DeckInfo& entry);
    void ClickVote() {}

    DeckInfo m_pDeckInfo;
    Ref<Label> m_UserNameLabel;
};

/// Other players' entries, four to a page, with a vote. It finds its parts by UI id.
class ContestWindow final : public Component
{
public:
    static constexpr int kPanelId = 1600;
    static constexpr int kPageLabelId = 1601;
    static constexpr int kFirstSlotId = 1610;
    static constexpr int kPerPage = 4;

    void InitGUI();

    /// Asks the server for the entries; the reply opens the window.
    void PreOpenWindow();
    void OpenWindow();
    void CloseWindow();

    /// A page past the last closes the window.
    void UpdateContestList(int page);
    void ClickVote(const DeckInfo& entry);

    Task REQ_getcontestcostume();
    Task REQ_contestvote(int entryId);
    std::string RES_getcontestcostume(const std::string& code, const std::string& payload);
    std::string RES_contestvote(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    int m_iPage = 0;
    std::vector<DeckInfo> m_ContestList;
    Ref<Node> m_MainPanel;
    Ref<Label> m_ContestCntLabel;
    std::array<Ref<ContestSlot>, kPerPage> m_ContestSlotList;
};

/// One row of the contest's ranking.
class TimeRankingListSlot final : public Component
{
public:
    void SetData(const DeckInfo& entry);

    Ref<Label> m_RankingLabel;
    Ref<Label> m_LikeCntLabel;
    Ref<Label> m_UserNameLabel;
};

/// The contest's ten best entries by likes.
class TimeRankingWindow final : public Component
{
public:
    static constexpr int kRows = 10;

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    Task REQ_contestranking();
    std::string RES_contestranking(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    std::vector<DeckInfo> m_RankingList;
    Ref<Node> m_MainPanel;
    std::array<Ref<TimeRankingListSlot>, kRows> m_RankingSlot;
};
} // namespace cobalt
