#pragma once

#include "battle/stage/StageTypes.h"
#include "engine/scene/Math.h"
#include "modes/pvp/DeckSnapshot.h"
#include "modes/rankings/RankingBoard.h"

namespace cobalt
{
class PvPDummyChar;

/// A match against another player's snapshot, from the server's choice of opponent to the reward.
class PvPMatch
{
public:
    static constexpr int kOwnSide = 0;
    static constexpr int kEnemySide = 1;

    struct Rules
    {
        StageType stage;
        STAGESTATE won;
        STAGESTATE lost;
        const char* startCommand;
        const char* endCommand;
    };

    static constexpr Rules kDecks{StageType::PvP, STAGESTATE::WinPvP, STAGESTATE::LosePvP, "startpvp", "endpvp"};
    static constexpr Rules kRosters{StageType::TotalPvP, STAGESTATE::WinTotalPvP, STAGESTATE::LoseTotalPvP,
                                    "starttotalpvp", "endtotalpvp"};

    explicit PvPMatch(const Rules& rules) : m_Rules(rules) {}

    Task RequestStart(int level) const;

    /// Takes the opponent from the reply and loads the stage. Returns whether it did.
    bool ReceiveStart(const std::string& code, const std::string& payload);

    /// Fills both sides' fighters.
    void Spawn(const DeckSnapshot& own);

    /// The nearest living fighter of the other side within range; of equals, the first.
    PvPDummyChar* NearestFoe(int side, Vec2 place, float range) const;
    bool IsWipedOut(int side) const;

    /// Ends a fight under way in which a side has nobody left. With nobody on either, the player loses.
    void EndIfDecided() const;

    /// The living stand still.
    void Rest() const;

    Task RequestEnd(DeckSnapshot own, int isWin) const;

    /// Pays the reward and tells the board the new rank. Returns whether the server took the result.
    static bool ReceiveEnd(RankingBoard& board, const std::string& code, const std::string& payload);

    /// By side.
    std::array<std::vector<Ref<PvPDummyChar>>, 2> m_PvPCharList;

    std::string m_EnemyUserID;
    std::string m_EnemyNickName;
    // The opponent's snapshot, as the server sent it.
    std::string m_EnemyCharIndex;
    std::string m_EnemyCharLevel;
    std::string m_EnemyCharRuneLv;
    std::string m_EnemyCharStatLv;
    std::string m_EnemySpecialWeaponLv;
    int m_EnemyRelicATKBuff = 0;
    int m_iEnemyWinPoint = 0;
    float m_EnemyKD = 0;
    int m_iEnemyRank = 0;

private:
    void SpawnSide(int side, const DeckSnapshot& snapshot);
    DeckSnapshot EnemySnapshot() const
    {
        return {m_EnemyCharIndex,  m_EnemyCharLevel,       m_EnemyCharRuneLv,
                m_EnemyCharStatLv, m_EnemySpecialWeaponLv, m_EnemyRelicATKBuff};
    }

    const Rules& m_Rules;
};
} // namespace cobalt
