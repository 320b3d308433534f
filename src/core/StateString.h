#pragma once

#include "core/Parse.h"

#include <algorithm>
#include <functional>

/// Lists of integers as the save form carries them: entries joined by ",", and lists of lists joined by "|".
/// Reading is lenient: rows beyond the end of the text keep their values, and entries beyond the last row are ignored.
namespace cobalt::StateString
{
template <class Rows, class Field = std::identity>
std::string Write(const Rows& rows, Field field = {})
{
    std::string text;
    for (const auto& row : rows)
        text += (text.empty() ? "" : ",") + std::to_string(std::invoke(field, row));
    return text;
}

/// Calls `apply(row, value)` for each row that has an entry. Throws at an entry that is not an integer.
template <class Rows, class Function>
void Apply(std::string_view text, Rows&& rows, Function apply)
{
    if (text.empty())
        return;
    auto row = std::begin(rows);
    for (const std::string_view entry : Split(text, ','))
    {
        if (row != std::end(rows))
            apply(*row++, ParseNumber<int>(entry));
    }
}

template <class Rows, class Field = std::identity>
void Read(std::string_view text, Rows&& rows, Field field = {})
{
    Apply(text, rows, [&field](auto& row, int value) { std::invoke(field, row) = value; });
}

template <class Rows, class List>
std::string WriteGroups(const Rows& rows, List list)
{
    std::string text;
    for (const auto& row : rows)
        text += (text.empty() ? "" : "|") + Write(std::invoke(list, row));
    return text;
}

/// The same, but a row whose list holds nothing but `start` has an empty group, which ReadGroups skips: most of a
/// table's rows are never touched, and the form stays small.
template <class Rows, class List>
std::string WriteGroupsOfChanged(const Rows& rows, List list, int start)
{
    std::string text;
    bool first = true;
    for (const auto& row : rows)
    {
        const auto& values = std::invoke(list, row);
        text += first ? "" : "|";
        first = false;
        if (std::ranges::any_of(values, [start](auto value) { return value != start; }))
            text += Write(values);
    }
    return text;
}

template <class Rows, class List>
void ReadGroups(std::string_view text, Rows&& rows, List list)
{
    auto row = std::begin(rows);
    for (const std::string_view group : Split(text, '|'))
    {
        if (row == std::end(rows))
            return;
        if (group.size() > 1)
            Read(group, std::invoke(list, *row));
        ++row;
    }
}
} // namespace cobalt::StateString
