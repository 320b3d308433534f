#pragma once

#include "engine/scene/Random.h"

#include <initializer_list>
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

/// Table rows by grade, to draw from: a view over one list of rows for each grade, which its owner holds.
class GradePools
{
public:
    /// The lists of the grades from `lowestGrade` up, in that order.
    GradePools(int lowestGrade, std::initializer_list<std::vector<int>*> pools) : m_Lowest(lowestGrade), m_Pools(pools)
    {
    }
    GradePools(const GradePools&) = delete;
    GradePools& operator=(const GradePools&) = delete;

    int HighestGrade() const { return m_Lowest + int(m_Pools.size()) - 1; }

    /// A row of any other grade is left out.
    void Add(int grade, int row)
    {
        if (grade >= m_Lowest && grade <= HighestGrade())
            Of(grade).push_back(row);
    }

    void Remove(int grade, int row) { std::erase(Of(grade), row); }

    void Clear()
    {
        for (std::vector<int>* pool : m_Pools)
            pool->clear();
    }

    /// Any row of that grade, evenly; nothing when there is none.
    std::optional<int> Pick(int grade) const
    {
        if (grade < m_Lowest)
            return std::nullopt;
        const std::vector<int>& pool = *m_Pools.at(grade - m_Lowest);
        return pool.empty() ? std::nullopt : std::optional(pool[Random::Index(pool.size())]);
    }

private:
    std::vector<int>& Of(int grade) const { return *m_Pools.at(grade - m_Lowest); }

    int m_Lowest;
    std::vector<std::vector<int>*> m_Pools;
};
} // namespace cobalt
