/*
 * Takes a match from the request for an opponent to the payment of jewels. ReceiveStart stores the
 * opponent's snapshot in the match and loads the stage; Spawn turns that snapshot and the player's
 * own into fighters, so it needs a successful ReceiveStart before it. During the fight NearestFoe
 * serves the fighters' search, and EndIfDecided, called on a manager's update and on a death,
 * turns a fallen side into a stage state. m_Rules supplies the stage, states and commands by which
 * the two modes differ.
 */
#include "modes/pvp/PvPMatch.h"

#include "battle/effects/DamageText.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "modes/pvp/PvPDummyChar.h"
#include "server/PHPServerLayer.h"

namespace cobalt
{
namespace
{
constexpr double kJewelsForWin = 300;
constexpr double kJewelsForLoss = 100;

// The highest of the six rows decides, so one stat past the table's end is enough to fail.
bool IsInsideLevelTable(const FighterData& fighter)
{
    return std::ranges::max(fighter.TableLevels()) <= Tables().LastLevel();
}
} // namespace

Task PvPMatch::RequestStart(int level) const
{
    return Main::m_PHPServerLayer->Request(m_Rules.startCommand, [level] {
        return TextDictionary{{"UserID", User().m_ID}, {"Level", FormText(level)}};
    });
}

bool PvPMatch::ReceiveStart(const std::string& code, const std::string& payload)
{
    if (!Succeeded(code))
        return false;
    const std::vector<ReplyRecord> records = RecordsOf(payload);
    // Guards the call to back() below, which needs at least one record. Of several records the
    // last is the opponent.
    if (records.empty())
        return false;

    const ReplyRecord& opponent = records.back();
    m_EnemyUserID = opponent.Text(1);
    m_EnemyNickName = opponent.Text(2);
    m_EnemyCharIndex = opponent.Text(3);
    m_EnemyCharLevel = opponent.Text(4);
    m_EnemyCharRuneLv = opponent.Text(6);
    m_EnemyCharStatLv = opponent.Text(7);
    m_EnemySpecialWeaponLv = opponent.Text(8);
    m_EnemyRelicATKBuff = opponent.Int(9);
    m_iEnemyWinPoint = opponent.Int(5);
    m_EnemyKD = opponent.Float(10);
    m_iEnemyRank = opponent.Int(11);
    // Loaded last, so that the opponent is complete before the stage needs it.
    Main::m_StageManager->Load(m_Rules.stage);
    return true;
}

void PvPMatch::Spawn(const DeckSnapshot& own)
{
    SpawnSide(kOwnSide, own);
    SpawnSide(kEnemySide, EnemySnapshot());
}

void PvPMatch::SpawnSide(int side, const DeckSnapshot& snapshot)
{
    // Goes by the fighters in the list, not by the snapshot: surplus entries are ignored, and a
    // fighter left from an earlier match is refilled or disabled.
    for (size_t slot = 0; slot < m_PvPCharList[side].size(); ++slot)
    {
        PvPDummyChar& fighter = *m_PvPCharList[side][slot];
        const std::optional<FighterData> data = snapshot.Read(slot);
        // An opponent's fighter beyond the level table is left out, whereas the player's own is
        // clamped to the last row by UpdateStat.
        if (!data || (side == kEnemySide && !IsInsideLevelTable(*data)))
        {
            fighter.Disable();
            continue;
        }
        fighter.m_pMatch = this;
        // SetData reads the side to choose the mark and the facing, so it is set before that call.
        fighter.m_TeamIndex = side;
        fighter.m_DamageTextManager->m_Ally = side == kOwnSide;
        fighter.SetData(*data);
    }
}

PvPDummyChar* PvPMatch::NearestFoe(int side, Vec2 place, float range) const
{
    PvPDummyChar* nearest = nullptr;
    for (PvPDummyChar* foe : m_PvPCharList.at(1 - side))
    {
        const float distance = Distance(foe->GetNode().Position(), place);
        // The limit itself is within range for the first find; after that a foe must be strictly
        // nearer. With range 100 and foes at 100, 60 and 60, the second is returned.
        if (!foe->m_isDie && (nearest ? distance < range : distance <= range))
        {
            nearest = foe;
            range = distance;
        }
    }
    return nearest;
}

bool PvPMatch::IsWipedOut(int side) const
{
    // True for an empty list as well, and for one whose fighters were all disabled.
    return std::ranges::all_of(m_PvPCharList.at(side), [](const PvPDummyChar* fighter) { return fighter->m_isDie; });
}

void PvPMatch::EndIfDecided() const
{
    StageManager& stage = *Main::m_StageManager;
    // Both modes have a match that asks this, so the stage type keeps one from deciding the
    // other's fight.
    if (stage.m_StageType != m_Rules.stage || !stage.IsPlaying())
        return;
    if (IsWipedOut(kOwnSide))
        stage.SetState(m_Rules.lost);
    else if (IsWipedOut(kEnemySide))
        stage.SetState(m_Rules.won);
}

void PvPMatch::Rest() const
{
    for (const auto& side : m_PvPCharList)
    {
        for (PvPDummyChar* fighter : side)
            fighter->SetAnimation("idle");
    }
}

Task PvPMatch::RequestEnd(DeckSnapshot own, int isWin) const
{
    // The values are captured by copy, so the form keeps this opponent's ID even if the match
    // takes a new one.
    return Main::m_PHPServerLayer->Request(m_Rules.endCommand, [own, isWin, enemy = m_EnemyUserID] {
        return TextDictionary{{"UserID", User().m_ID},
                              {"CharIndex", own.indices},
                              {"CharLevel", own.levels},
                              {"RuneAddLv", own.runeLevels},
                              {"StatAddLv", own.statLevels},
                              {"RelicATKBuff", FormText(own.relicAttack)},
                              {"SpecialWeaponAddLv", own.specialWeapons},
                              {"isWin", FormText(isWin)},
                              {"EnemyID", enemy}};
    });
}

bool PvPMatch::ReceiveEnd(RankingBoard& board, const std::string& code, const std::string& payload)
{
    if (!board.ReceiveReport(code, payload))
        return false;
    // Pays by record: one won and one lost give 300 + 100 = 400, and an accepted reply without
    // records pays nothing.
    for (const ReplyRecord& record : RecordsOf(payload))
    {
        const double jewels = record.Int(3) == 1 ? kJewelsForWin : kJewelsForLoss;
        User().m_Jewel->AddValue(jewels);
        Main::m_StageManager->m_RunJewels += jewels;
    }
    return true;
}
} // namespace cobalt
