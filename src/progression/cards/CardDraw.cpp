/*
 * Builds the candidates for a card pick by rolling for each upgrade card, or by taking every skill
 * in use. The result is in table order; each candidate carries a key by which the caller sorts.
 */
#include "progression/cards/CardDraw.h"

#include "core/Main.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Random.h"

namespace cobalt
{
namespace
{

/// A key is a grade times this, and a tie-break below it.
constexpr int kKeysPerGrade = 10000;
constexpr int kGradeWhenAhead = 10;
constexpr int kGradeOfFirstUnitStats = 4;

// The further ahead the card, the fewer rolls pass: about 10% up to a lead of 12, 2% up to 64, 1%
// up to 128 and 0.5% beyond.
bool PassesLeadRoll(int lead)
{
    const int refusedInTenThousand = lead < 13 ? 9000 : lead < 65 ? 9800 : lead < 129 ? 9900 : 9950;
    return Random::Range(0, 10000) >= refusedInTenThousand;
}

int SortGrade(const CardTable& card, bool isAhead)
{
    // Grade 0 puts cool-time cards behind those of higher grades.
    if (Card::IsUnitCard(card.m_Index, &Card::UnitCards::coolTime))
        return 0;
    if (card.m_Index == Card::kUnits[0].attack || card.m_Index == Card::kUnits[0].hp)
        return kGradeOfFirstUnitStats;
    return isAhead ? kGradeWhenAhead : card.m_iGrade;
}

} // namespace

std::vector<CardListMix> DrawUpgradeCards(const DropOdds& odds, int heroLevel, int mostLead)
{
    std::vector<CardListMix> candidates;
    for (CardTable& card : Tables().m_CAD)
    {
        const int row = card.m_Index;
        if (card.m_isUse == 0 || row == Card::Skill || row == Card::SkillDrop || card.m_CurLevel >= card.m_iMaxLevel)
            continue;

        const int lead = Card::IsAttack(row) || Card::IsHP(row) ? card.m_CurLevel - heroLevel : 0;
        if (lead > mostLead || (lead > 0 && !PassesLeadRoll(lead)) || Random::Range(0, odds.at(card.m_iGrade)) != 0)
            continue;

        // A grade 3 card gets a key from 30000 to 39999, and a card that is ahead starts at
        // 100000. Jewel cards of one grade rank by their amount, which must stay below 10000 to
        // keep within the grade.
        const int tieBreak = Card::IsJewel(row) ? card.m_iGetDiaCnt : Random::Range(0, kKeysPerGrade);
        candidates.push_back({SortGrade(card, lead > 0) * kKeysPerGrade + tieBreak, &card});
    }
    return candidates;
}

std::vector<CardListMix> DrawSkillDropCards()
{
    std::vector<CardListMix> candidates;
    for (SkillTable& skill : Tables().m_SKT)
    {
        if (skill.m_isUse == 1)
            candidates.push_back({Random::Range(0, kKeysPerGrade), Tables().Find_CAD_Table(Card::SkillDrop), &skill});
    }
    return candidates;
}

} // namespace cobalt
