#pragma once

#include <array>
#include <vector>

namespace cobalt
{

struct CardTable;
struct SkillTable;

/// One candidate of a draw.
struct CardListMix
{
    /// The higher, the sooner it is offered.
    int m_SuffleIndex = 0;
    CardTable* pCAD = nullptr;
    /// The skill of a skill card.
    SkillTable* pSKT = nullptr;
};

/// By grade: a card enters one draw in that many.
using DropOdds = std::array<int, 11>;

/// The upgrade cards that pass their rolls. An attack or HP card that is ahead of `heroLevel` is rare, and one that is
/// more than `mostLead` ahead is not offered.
std::vector<CardListMix> DrawUpgradeCards(const DropOdds& odds, int heroLevel, int mostLead);
/// One skill-drop card for each skill in use.
std::vector<CardListMix> DrawSkillDropCards();

} // namespace cobalt
