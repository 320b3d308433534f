#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
[[noreturn]] void ThrowOutsideTable(std::string_view name, int64_t slot, int size);

/// The rows of one game table, each in a numbered slot. The slot of a skipped row is empty: indexing gives null for
/// it, and a range-for passes it over. Like a span, a const table still lets its rows be changed.
template <class Row>
class Table
{
    using Slots = std::vector<std::unique_ptr<Row>>;

public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Row*;
        using reference = Row&;

        Iterator() = default;
        Iterator(typename Slots::const_iterator at, typename Slots::const_iterator end) : m_At(at), m_End(end)
        {
            while (m_At != m_End && !*m_At)
                ++m_At;
        }

        Row& operator*() const { return **m_At; }
        Row* operator->() const { return m_At->get(); }
        Iterator& operator++() { return *this = Iterator(m_At + 1, m_End); }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename Slots::const_iterator m_At;
        typename Slots::const_iterator m_End;
    };

    Table() = default;
    Table(std::string_view name, int slotCount) : m_Name(name), m_Slots(slotCount) {}

    /// The number of slots, empty ones included.
    int size() const { return static_cast<int>(m_Slots.size()); }
    bool Contains(int64_t slot) const { return slot >= 0 && slot < size(); }

    /// Throws for a slot outside the table.
    Row* operator[](int64_t slot) const
    {
        if (!Contains(slot))
            ThrowOutsideTable(m_Name, slot, size());
        return m_Slots[slot].get();
    }

    Iterator begin() const { return {m_Slots.begin(), m_Slots.end()}; }
    Iterator end() const { return {m_Slots.end(), m_Slots.end()}; }

    /// The first row whose field has the value, or null.
    template <class Field, class Value>
    Row* FindFirst(Field Row::*field, const Value& value) const
    {
        for (Row& row : *this)
        {
            if (row.*field == value)
                return &row;
        }
        return nullptr;
    }

    /// Puts a new row in the slot.
    Row& Fill(int slot)
    {
        Row& row = *(m_Slots.at(slot) = std::make_unique<Row>());
        if (slot > m_LastFilledSlot)
            m_LastFilledSlot = slot;
        return row;
    }

    /// -1 for a table with no rows.
    int LastFilledSlot() const { return m_LastFilledSlot; }

private:
    std::string m_Name = "an unloaded table";
    Slots m_Slots;
    int m_LastFilledSlot = -1;
};
} // namespace cobalt
