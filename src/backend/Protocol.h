#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace cobalt::backend
{
/// The result codes that mean the same for every command.
namespace Code
{
inline constexpr int kFailure = 0;
inline constexpr int kSuccess = 1;
inline constexpr int kNotLoggedIn = 2;
/// The caller, or its address, has made too many of these requests of late; nothing changed.
inline constexpr int kTooMany = 7;
} // namespace Code

/// A key is missing or malformed. The command is undone and answered as a failure.
struct BadRequest : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// The finite number that the whole text spells, if it fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// The 32-bit integers of a comma list; an empty text is an empty list.
std::optional<std::vector<int32_t>> ParseIntegers(std::string_view text);

/// The 64-bit integers of a comma list; an empty text is an empty list.
std::optional<std::vector<int64_t>> ParseSerials(std::string_view text);

/// Whether ParseIntegers would read the text; with `groups`, whether each piece between "|" is empty or one that
/// ParseIntegers would read.
bool IsIntegerList(std::string_view text, bool groups = false);

/// Whether the text can stand as one field of a reply.
bool FitsInField(std::string_view text);

/// The keys of one request.
class Request
{
public:
    /// Nothing, whatever the reason, unless the data is a flat JSON object sealed with the key.
    static std::optional<Request> Open(std::string_view data, std::string_view key);

    /// The keys of a flat JSON object of strings, in which null stands for a missing key. Nothing unless it is one.
    static std::optional<Request> Read(std::string_view json);

    /// Empty when the key is missing or null.
    const std::string& Text(std::string_view key) const;
    bool Has(std::string_view key) const { return m_Values.contains(key); }

    /// The length of the text that it was read from.
    size_t TextSize() const { return m_TextSize; }

    /// Null when the key is missing or null.
    const std::string* Find(std::string_view key) const
    {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : &found->second;
    }

    /// Throws BadRequest unless the key holds a number within the bounds.
    template <class Number>
    Number Read(std::string_view key, Number lowest = 0, Number highest = std::numeric_limits<Number>::max()) const
    {
        const std::optional<Number> value = ParseNumber<Number>(Text(key));
        if (!value || *value < lowest || *value > highest)
            throw BadRequest(std::string(key));
        return *value;
    }

private:
    /// Looks a name up by any kind of text.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> m_Values;
    size_t m_TextSize = 0;
};

/// A result code and its records.
class Reply
{
public:
    explicit Reply(int code = Code::kSuccess) : m_Code(code) {}

    /// The game shows these whatever it asked.
    static Reply LoggedInElsewhere();
    static Reply Banned();

    template <class... Fields>
    Reply& AddRecord(const Fields&... fields)
    {
        return AddFields({fmt::to_string(fields)...});
    }

    /// A separator inside a field becomes its full-width twin, so that no text can break the records.
    Reply& AddFields(const std::vector<std::string>& fields);

    std::string Seal(std::string_view command, std::string_view key) const;

private:
    int m_Code;
    std::string_view m_PushedHead;
    std::string m_Payload;
};
} // namespace cobalt::backend
