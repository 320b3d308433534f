#pragma once

#include "engine/scene/Random.h"

#include <optional>
#include <span>
#include <vector>

namespace cobalt
{
/// A draw's result is a table row, or this plus a grade for a draw that was turned into jewels.
constexpr int kJewelResult = 10000;

/// Hits once in `n` rolls; always, for 0 and 1.
inline bool RollOneIn(int n)
{
    return Random::Range(0, n) == 0;
}

/// Rolls the grades from `highest` down to 1, each against its entry of `odds`. Returns the first that hits, or 0.
inline int RollGrade(std::span<const int> odds, int highest)
{
    int grade = highest;
    while (grade > 0 && !RollOneIn(odds[grade]))
        --grade;
    return grade;
}

/// Table rows by grade, to draw from.
class GradePools
{
public:
    GradePools(int lowestGrade, int highestGrade) : m_Lowest(lowestGrade), m_Pools(highestGrade + 1) {}

    int HighestGrade() const { return int(m_Pools.size()) - 1; }

    /// A row of any other grade is left out.
    void Add(int grade, int row)
    {
        if (grade >= m_Lowest && grade <= HighestGrade())
            m_Pools[grade].push_back(row);
    }

    void Remove(int grade, int row) { std::erase(m_Pools.at(grade), row); }

    void Clear()
    {
        for (std::vector<int>& pool : m_Pools)
            pool.clear();
    }

    /// Any row of that grade, evenly; nothing when there is none.
    std::optional<int> Pick(int grade) const
    {
        const std::vector<int>& pool = m_Pools.at(grade);
        return pool.empty() ? std::nullopt : std::optional(pool[Random::Index(pool.size())]);
    }

private:
    int m_Lowest;
    std::vector<std::vector<int>> m_Pools;
};
} // namespace cobalt
