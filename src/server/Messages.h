#pragma once

// What requests and replies are made of. docs/protocol.md tells the whole protocol.

#include "core/Parse.h"
#include "engine/platform/FlatJson.h"

#include <fmt/format.h>

namespace cobalt
{
/// A number as a form carries it: decimal, and exact. A switch is "1" or "0".
template <class Number>
requires std::is_arithmetic_v<Number> std::string FormText(Number number)
{
    return fmt::to_string(+number);
}

TextDictionary Joined(TextDictionary first, const TextDictionary& second);

/// A reply's text: command, "?", code, "&", payload.
struct ServerReply
{
    /// Nothing when the text does not open, or is not of that form.
    static std::optional<ServerReply> Open(std::string_view sealed, std::string_view key);

    std::string command;
    std::string code;
    std::string payload;
};

/// The server refused a request, whatever its command, as one of too many from the account or its address of late.
inline constexpr std::string_view kTooManyRequests = "7";

/// The server refused a login that would have made an account, as it takes no new players.
inline constexpr std::string_view kNoNewAccounts = "8";

/// Whether a reply's code is "1". A failure, "0", shows the player an empty message box; any other code shows nothing.
bool Succeeded(std::string_view code);

/// One record of a payload. Asking for a field that is missing or of another kind throws.
class ReplyRecord
{
public:
    explicit ReplyRecord(std::string_view text);

    size_t Size() const { return m_Fields.size(); }
    const std::string& Text(size_t field) const { return m_Fields.at(field); }
    int Int(size_t field) const { return ParseNumber<int>(Text(field)); }
    int64_t Int64(size_t field) const { return ParseNumber<int64_t>(Text(field)); }
    float Float(size_t field) const { return ParseNumber<float>(Text(field)); }
    double Double(size_t field) const { return ParseNumber<double>(Text(field)); }

private:
    std::vector<std::string> m_Fields;
};

/// The records of a payload, each of which ends in "&".
std::vector<ReplyRecord> RecordsOf(std::string_view payload);
} // namespace cobalt
