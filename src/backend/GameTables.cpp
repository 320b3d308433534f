/*
 * Turns three text files of one folder into rows held in memory, splitting lines at CRLF and cells
 * at "|". Two files share a reader that is handed a converter for their rows; the third is
 * searched for a single message. Lines and cells are views into the file's text, so whatever
 * outlives the reading is copied out as strings or integers.
 */
#include "backend/GameTables.h"

#include <algorithm>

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

/// The message whose texts are the lines that a game writes on a numbered channel.
constexpr std::string_view kChatChannelLine = "284";

using Cells = std::vector<std::string_view>;

// Throws when the column is absent or holds no number; ReadTable turns either into an error that
// names the line.
int32_t IntegerCell(const Cells& cells, size_t column)
{
    return ParseNumber<int32_t>(cells.at(column)).value();
}

/// Converts each row beneath the header.
std::string ReadTableText(const std::filesystem::path& file)
{
    std::string text = Files::Read(file).value_or("");
    if (text.empty())
        Log::Line(fmt::format("{} is missing: requests that need it will be refused", file.string()));
    return text;
}

template <class Row>
std::vector<Row> ReadTable(const std::filesystem::path& file, Row (*convert)(const Cells&))
{
    const std::string text = ReadTableText(file);
    std::vector<Row> rows;
    const std::vector<std::string_view> lines = Split(text, "\r\n");
    // Skips the header and the piece after the last CRLF: "h\r\na\r\n" yields only "a". Adding to
    // line, rather than subtracting from the size, keeps an empty list from wrapping round.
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

/// The texts of one message in every language. Each must end with the text that the player typed.
std::vector<std::string> ChatChannelLines(const std::filesystem::path& file)
{
    const std::string text = ReadTableText(file);
    for (const std::string_view line : Split(text, "\r\n"))
    {
        const std::vector<std::string_view> cells = Split(line, "|");
        if (cells.front() != kChatChannelLine)
            continue;
        std::vector<std::string> forms(cells.begin() + 1, cells.end());
        // The ending is tested first, so size() - 3 cannot wrap. In "[{0}] {1}: {2}" the limit is
        // 11 and the finds give 1 and 6; an absent mark gives npos, which fails.
        const bool wellFormed = std::ranges::all_of(forms, [](const std::string& form) {
            return form.ends_with("{2}") && form.find("{0}") < form.size() - 3 && form.find("{1}") < form.size() - 3;
        });
        if (!wellFormed)
            throw std::runtime_error(fmt::format("{}, message {}: malformed", file.string(), kChatChannelLine));
        return forms;
    }
    return {};
}
} // namespace

GameTables GameTables::Load(const std::filesystem::path& folder)
{
    return {.shop = ReadTable(folder / "SHT.txt", ToShopRow),
            .specialBosses = ReadTable(folder / "SBT.txt", ToIndex),
            .chatChannelLines = ChatChannelLines(folder / "ErrorList.txt")};
}
} // namespace cobalt::backend
