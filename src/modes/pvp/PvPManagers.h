#pragma once

// The two modes against another player's stored characters. PvPMatch holds what they share.

#include "modes/pvp/PvPMatch.h"

namespace cobalt
{
/// Matches between two decks of up to ten characters.
class PvPManager final : public Component
{
public:
    /// Whether the deck fields a fighter. If not, it asks the player to fill it.
    static bool CanStart();
    void StartPvP(int level);
    void SpawnPvPChar();
    void PvPBattleEndIdleAni() { m_Match.Rest(); }
    bool isAllDie(int side) const { return m_Match.IsWipedOut(side); }
    PvPDummyChar* SearchNearTarget(int side, Vec2 place, float range) const
    {
        return m_Match.NearestFoe(side, place, range);
    }

    Task REQ_StartPvP(int level) { return m_Match.RequestStart(level); }
    Task REQ_EndPvP();
    std::string RES_StartPvP(const std::string& code, const std::string& payload);
    std::string RES_EndPvP(const std::string& code, const std::string& payload);
    Task REQ_pvpranking() { return Board().Request(RankingBoard::Day::Today); }
    Task REQ_pvpranking_Yesterday() { return Board().Request(RankingBoard::Day::Yesterday); }
    std::string RES_pvpranking(const std::string& code, const std::string& payload);
    std::string RES_pvpranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return RES_pvpranking(code, payload);
    }

    /// 1 when the player won the last match.
    int m_isWin = 0;
    /// The player's win rate in percent, as the server last reported it.
    float m_iMyPvPKD = 0;
    PvPMatch m_Match{PvPMatch::kDecks};

private:
    static RankingBoard& Board();

    /// A side that has no fighter to begin with loses too.
    void Update() override { m_Match.EndIfDecided(); }
};

/// Matches between all the characters that two players own.
class TotalPvPManager final : public Component
{
public:
    /// Whether the roster fields a fighter. If not, it asks the player to fill the deck.
    static bool CanStart();
    void StartTotalPvP(int level);
    void SpawnTotalPvPChar();
    void TotalPvPBattleEndIdleAni() { m_Match.Rest(); }
    bool isAllDie(int side) const { return m_Match.IsWipedOut(side); }
    PvPDummyChar* SearchNearTarget(int side, Vec2 place, float range) const
    {
        return m_Match.NearestFoe(side, place, range);
    }

    Task REQ_StartTotalPvP(int level) { return m_Match.RequestStart(level); }
    Task REQ_EndTotalPvP();
    std::string RES_StartTotalPvP(const std::string& code, const std::string& payload);
    std::string RES_EndTotalPvP(const std::string& code, const std::string& payload);
    Task REQ_totalpvpranking() { return Board().Request(RankingBoard::Day::Today); }
    Task REQ_totalpvpranking_Yesterday() { return Board().Request(RankingBoard::Day::Yesterday); }
    std::string RES_totalpvpranking(const std::string& code, const std::string& payload);
    std::string RES_totalpvpranking_Yesterday(const std::string& code, const std::string& payload)
    {
        return RES_totalpvpranking(code, payload);
    }

    /// 1 when the player won the last match.
    int m_isWin = 0;
    float m_iMyTotalPvPKD = 0;
    PvPMatch m_Match{PvPMatch::kRosters};
    // Team PvP's names for the fighters of either side and for the opponent's relic bonus.
    std::vector<Ref<PvPDummyChar>>& m_AllyPvPCharList = m_Match.m_PvPCharList[PvPMatch::kOwnSide];
    std::vector<Ref<PvPDummyChar>>& m_EnemyPvPCharList = m_Match.m_PvPCharList[PvPMatch::kEnemySide];
    int& m_iEnemyRelicATKBuff = m_Match.m_EnemyRelicATKBuff;

private:
    static RankingBoard& Board();

    /// A side that has no fighter to begin with loses too.
    void Update() override { m_Match.EndIfDecided(); }
};
} // namespace cobalt
