#pragma once

// The enhance-and-merge rules that weapons and armour share. A row is owned from level 1; its spare copies are
// spent one a level on enhancement, or four at a time to make one copy of the next row, the next grade.

#include "core/tables/Table.h"

#include <algorithm>

namespace cobalt::gear
{
inline constexpr int kCopiesPerMerge = 4;

/// Levels from which the three enhancement tiers' bonuses count.
inline constexpr int kTierLevels[3] = {3, 5, 10};

enum class Outcome
{
    Done,
    AtMaximum,   ///< Enhancement is at the row's highest level.
    NoCopies,    ///< Too few spare copies.
    NoNextGrade, ///< The last row has nothing to merge into.
};

/// One copy for one level.
template <class Row>
Outcome Enhance(Row& row)
{
    if (row.m_CurLevel >= row.m_iMaxLevel)
        return Outcome::AtMaximum;
    if (row.m_HaveCardCnt <= 0)
        return Outcome::NoCopies;
    --row.m_HaveCardCnt;
    ++row.m_CurLevel;
    return Outcome::Done;
}

/// Every row as far as its copies and maximum allow, unowned rows with copies too. `onRaised(row, levels)` is told
/// of each row raised; returns how many were.
template <class Row, class OnRaised>
int EnhanceAll(const Table<Row>& rows, OnRaised onRaised)
{
    int raised = 0;
    for (Row& row : rows)
    {
        const int levels = std::min(row.m_iMaxLevel - row.m_CurLevel, row.m_HaveCardCnt);
        if (levels <= 0)
            continue;
        row.m_HaveCardCnt -= levels;
        row.m_CurLevel += levels;
        onRaised(row, levels);
        ++raised;
    }
    return raised;
}

/// The row of the next grade, or null for the last row.
template <class Row>
Row* NextGrade(const Table<Row>& rows, const Row& row)
{
    return rows.Contains(row.m_Index + 1) ? rows[row.m_Index + 1] : nullptr;
}

template <class Row>
void GainCopies(Row& row, int copies)
{
    row.m_HaveCardCnt += copies;
    if (row.m_CurLevel == 0)
        row.m_CurLevel = 1;
}

/// Four copies into one of the next grade. A row that was not owned becomes owned at +1 and keeps the copy.
template <class Row>
Outcome Merge(const Table<Row>& rows, Row& row)
{
    if (row.m_HaveCardCnt < kCopiesPerMerge)
        return Outcome::NoCopies;
    Row* next = NextGrade(rows, row);
    if (next == nullptr)
        return Outcome::NoNextGrade;
    row.m_HaveCardCnt -= kCopiesPerMerge;
    GainCopies(*next, 1);
    return Outcome::Done;
}

/// Every row from the lowest grade up, so that copies that a merge brings are merged again in the same pass. The
/// last row keeps its copies. Returns how many rows were merged.
template <class Row>
int MergeAll(const Table<Row>& rows)
{
    int merged = 0;
    for (Row& row : rows)
    {
        Row* next = NextGrade(rows, row);
        if (next == nullptr || row.m_HaveCardCnt < kCopiesPerMerge)
            continue;
        GainCopies(*next, row.m_HaveCardCnt / kCopiesPerMerge);
        row.m_HaveCardCnt %= kCopiesPerMerge;
        ++merged;
    }
    return merged;
}
} // namespace cobalt::gear
