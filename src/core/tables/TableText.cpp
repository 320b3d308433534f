/*
 * Turns the text of a table into typed fields. TableText cuts it into pieces, and ForEachRow hands
 * each used row to its visitor as a RowReader, whose ReadField overloads take the next cell with
 * Skip. Number parsers throw std::invalid_argument, which Convert turns into a TableError that
 * names the table, row and column. A reader only moves forward, so one field too many or too few
 * shifts all the columns after it.
 */
#include "core/tables/TableText.h"

#include "engine/platform/Format.h"
#include "engine/platform/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace cobalt
{
namespace
{
/// Visits the pieces between separators, empty ones too.
template <class Visit>
void Split(std::string_view text, std::string_view separator, Visit visit)
{
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        visit(text.substr(0, end));
    // The rest after the last separator is a piece too, so even an empty text gives one visit.
    visit(text);
}

bool NamesALanguage(std::string_view header)
{
    constexpr std::array<std::string_view, 5> kLanguageWords{"ko", "en", "ja", "zh", "es"};
    for (size_t start = 0; start <= header.size();)
    {
        // Cells part words as well: "Name-en|Icon" gives "Name", "en" and "Icon", and the second
        // one matches.
        const size_t end = std::min(header.find_first_of(" -|", start), header.size());
        if (std::ranges::find(kLanguageWords, header.substr(start, end - start)) != kLanguageWords.end())
            return true;
        start = end + 1;
    }
    return false;
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Number>
Number ParseNumber(std::string_view cell)
{
    const char* first = cell.data();
    const char* last = first + cell.size();
    while (first != last && IsSpace(*first))
        ++first;
    while (first != last && IsSpace(last[-1]))
        --last;
    // from_chars accepts no plus sign, so "+5" is read from the 5. "+-5" keeps its plus and is
    // refused.
    if (last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;

    Number number{};
    const auto [end, error] = std::from_chars(first, last, number);
    // Comparing end with last refuses "12a", of which from_chars would take just the 12. The
    // isfinite test refuses "inf" and "nan", which it accepts for floating types.
    if (error != std::errc{} || end != last || !std::isfinite(number))
        throw std::invalid_argument(
            Format("\"{0}\" is not {1} in range", cell, std::is_integral_v<Number> ? "an integer" : "a number"));
    return number;
}
} // namespace

std::vector<int> DotSplit(std::string_view cell)
{
    std::vector<int> numbers;
    // An empty cell is an empty list, but an empty piece, as in "3,,4", throws.
    if (!cell.empty())
        Split(cell, ",", [&](std::string_view piece) { numbers.push_back(ParseNumber<int>(piece)); });
    return numbers;
}

std::vector<std::string> StringParser(std::string_view cell)
{
    std::string text(cell);
    std::erase(text, '"');
    std::ranges::replace(text, '\n', ';');

    std::vector<std::string> lines;
    Split(text, ";", [&](std::string_view line) {
        if (Utf8::Length(line) > 1)
            lines.emplace_back(line);
    });
    return lines;
}

std::string_view RowReader::Skip()
{
    ++m_Column;
    // After the last cell m_Position is one past the size, which tells a missing cell from an
    // empty one: "a|" gives "a", then "", and then fails.
    if (m_Position > m_Text.size())
        Fail("the row has no such cell");
    const size_t end = std::min(m_Text.find('|', m_Position), m_Text.size());
    const std::string_view cell = m_Text.substr(m_Position, end - m_Position);
    m_Position = end + 1;
    return cell;
}

TableError::TableError(std::string_view table, int row, int column, std::string_view reason)
    : std::runtime_error(row < 0 ? Format("{0}: {1}", table, reason)
                                 : Format("{0}, row {1}, column {2}: {3}", table, row, column, reason)),
      m_Table(table), m_Row(row), m_Column(column)
{
}

void RowReader::Fail(std::string_view reason) const
{
    throw TableError(m_Table, m_Row, m_Column, reason);
}

template <class Value>
void RowReader::Convert(Value& field, Value (*parse)(std::string_view))
{
    try
    {
        field = parse(Skip());
    }
    catch (const std::invalid_argument& error)
    {
        // Only parse errors are caught here. The TableError that Skip throws is no
        // invalid_argument and passes through unchanged.
        Fail(error.what());
    }
}

void RowReader::ReadField(int& field)
{
    Convert(field, ParseNumber<int>);
}

void RowReader::ReadField(int64_t& field)
{
    Convert(field, ParseNumber<int64_t>);
}

void RowReader::ReadField(float& field)
{
    Convert(field, ParseNumber<float>);
}

void RowReader::ReadField(double& field)
{
    Convert(field, ParseNumber<double>);
}

void RowReader::ReadField(std::vector<int>& field)
{
    Convert(field, DotSplit);
}

void RowReader::ReadField(std::vector<std::string>& field)
{
    Convert(field, StringParser);
}

void RowReader::ReadField(std::string& field)
{
    field = Skip();
}

TableText::TableText(std::string_view name, std::string_view text) : m_Name(name)
{
    Split(text, "\r\n",
          [&](std::string_view line) { Split(line, ";", [&](std::string_view piece) { m_Pieces.push_back(piece); }); });
    // front() exists for an empty text too, as Split visits at least one piece.
    m_OneLanguage = !NamesALanguage(m_Pieces.front());
}

int TableText::SlotCount() const
{
    if (m_Pieces.size() < 2)
        throw TableError(m_Name, -1, -1, "it has no row that ends in CRLF");
    // The header and the piece after the last row end are taken off: "h\r\na|b\r\n" makes three
    // pieces and one slot.
    return static_cast<int>(m_Pieces.size()) - 2;
}

void TableText::ForEachRow(const std::function<void(int slot, RowReader& cells)>& visit) const
{
    for (int row = 1; row + 1 < std::ssize(m_Pieces); ++row)
    {
        RowReader cells(m_Name, row, m_Pieces[row], m_OneLanguage);
        // The probe is a copy, so the visitor's reader still starts at the first cell. A row with
        // an empty first cell is passed over without a look at the second; otherwise a missing
        // second cell throws.
        RowReader probe = cells;
        // The slot comes from the piece's position, so a skipped row leaves a gap and later rows
        // keep their numbers.
        if (!probe.Skip().empty() && !probe.Skip().empty())
            visit(row - 1, cells);
    }
}
} // namespace cobalt
