#include "backend/GameTables.h"

#include "backend/Protocol.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kIndexColumn = 0;
constexpr size_t kJewelsColumn = 17;
constexpr size_t kProductIdColumn = 18;

using Cells = std::vector<std::string_view>;

int32_t IntegerCell(const Cells& cells, size_t column)
{
    return ParseNumber<int32_t>(cells.at(column)).value();
}

/// Converts each row beneath the header.
template <class Row>
std::vector<Row> ReadTable(const std::filesystem::path& file, Row (*convert)(const Cells&))
{
    const std::string text = Files::Read(file).value_or("");
    if (text.empty())
        Log::Line(fmt::format("{} is missing: requests that need it will be refused", file.string()));

    std::vector<Row> rows;
    const std::vector<std::string_view> lines = Split(text, "\r\n");
    for (size_t line = 1; line + 1 < lines.size(); ++line)
    {
        try
        {
            rows.push_back(convert(Split(lines[line], "|")));
        }
        catch (const std::exception&)
        {
            throw std::runtime_error(fmt::format("{}, line {}: malformed row", file.string(), line + 1));
        }
    }
    return rows;
}

ShopRow ToShopRow(const Cells& cells)
{
    return {.productId = std::string(cells.at(kProductIdColumn)),
            .index = IntegerCell(cells, kIndexColumn),
            .jewels = IntegerCell(cells, kJewelsColumn)};
}

int32_t ToIndex(const Cells& cells)
{
    return IntegerCell(cells, kIndexColumn);
}
} // namespace

GameTables GameTables::Load(const std::filesystem::path& folder)
{
    return {.shop = ReadTable(folder / "SHT.txt", ToShopRow), .specialBosses = ReadTable(folder / "SBT.txt", ToIndex)};
}
} // namespace cobalt::backend
