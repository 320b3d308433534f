#pragma once

#include "core/Language.h"
#include "core/tables/Table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
/// The integers of a cell such as "3,1,4". Throws when a piece is not one.
std::vector<int> DotSplit(std::string_view cell);

/// The lines of a cell, without double quotes and without lines of fewer than two characters.
std::vector<std::string> StringParser(std::string_view cell);

/// What a table that cannot be read throws: the table, and where in it. A row or column of -1 is none.
class TableError : public std::runtime_error
{
public:
    TableError(std::string_view table, int row, int column, std::string_view reason);

    std::string m_Table;
    int m_Row;    ///< The header is row 0.
    int m_Column; ///< From 0.
};

/// A translated text that a table may give in six cells, one for each language, or in one that stands for them all.
template <class Value>
struct OneOrSix
{
    explicit OneOrSix(Localized<Value>& field) : m_Field(field) {}

    Localized<Value>& m_Field;
};

/// Reads the cells of one row from left to right, each as the type of the field that takes it.
/// What it throws is a TableError.
class RowReader
{
public:
    /// In the one-language layout, a OneOrSix field takes one cell.
    RowReader(std::string_view table, int row, std::string_view text, bool oneLanguage = false)
        : m_Table(table), m_Row(row), m_Text(text), m_OneLanguage(oneLanguage)
    {
    }

    template <class... Fields>
    void Read(Fields&&... fields)
    {
        (ReadField(fields), ...);
    }

    template <class Value>
    Value Next()
    {
        Value value{};
        ReadField(value);
        return value;
    }

    /// A float cell, cut toward zero.
    template <class Integer>
    Integer NextTruncatedFloat()
    {
        constexpr float kLowest = static_cast<float>(std::numeric_limits<Integer>::min());
        const float value = Next<float>();
        if (value < kLowest || value >= -kLowest)
            Fail("the number is too large");
        return static_cast<Integer>(value);
    }

    /// Passes over a cell, which must be there, and returns its text.
    std::string_view Skip();

    /// Blames the cell that was read last.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    template <class Value>
    void Convert(Value& field, Value (*parse)(std::string_view));

    void ReadField(int& field);
    void ReadField(int64_t& field);
    void ReadField(float& field);
    void ReadField(double& field);
    void ReadField(std::string& field);
    void ReadField(std::vector<int>& field);
    void ReadField(std::vector<std::string>& field);

    template <class Value, size_t Size>
    void ReadField(std::array<Value, Size>& fields)
    {
        for (Value& field : fields)
            ReadField(field);
    }

    template <class Value>
    void ReadField(Localized<Value>& field)
    {
        ReadField(field.m_Values);
    }

    template <class Value>
    void ReadField(const OneOrSix<Value>& field)
    {
        if (!m_OneLanguage)
            return ReadField(field.m_Field);
        ReadField(field.m_Field[0]);
        field.m_Field.m_Values.fill(field.m_Field[0]);
    }

    std::string_view m_Table;
    int m_Row;
    std::string_view m_Text;
    bool m_OneLanguage;
    size_t m_Position = 0;
    int m_Column = -1;
};

/// A table's text, cut into rows at every CRLF and every ";". The header and what follows the last row end are not
/// rows. It keeps views of the name and the text.
///
/// A header that names no language (no cell has a word "ko", "en", "ja", "zh" or "es", the words parted by spaces and
/// hyphens) marks the one-language layout, in which each OneOrSix text is one cell.
class TableText
{
public:
    TableText(std::string_view name, std::string_view text);

    bool IsOneLanguage() const { return m_OneLanguage; }

    /// Skipped rows count too. Throws for a text that does not even have a header.
    int SlotCount() const;

    /// Visits every row but those whose first or second cell is empty.
    void ForEachRow(const std::function<void(int slot, RowReader& cells)>& visit) const;

private:
    std::string_view m_Name;
    std::vector<std::string_view> m_Pieces;
    bool m_OneLanguage = false;
};

/// Reads a table whose record has a `ReadRow`.
template <class Row>
Table<Row> ParseTable(std::string_view name, std::string_view text)
{
    const TableText rows(name, text);
    Table<Row> table(name, rows.SlotCount());
    rows.ForEachRow([&](int slot, RowReader& cells) { ReadRow(cells, table.Fill(slot)); });
    return table;
}
} // namespace cobalt
