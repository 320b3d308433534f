#pragma once

namespace cobalt
{

struct SkillTable;

/// One lot in the draw of a chest's skill.
struct SkillTableRandom
{
    SkillTable* m_pSKT = nullptr;
    int m_SuffleIndex = 0;
};

} // namespace cobalt
