#include "backend/Protocol.h"

#include <array>
#include <cstring>

#include "engine/platform/Crypto.h"

namespace cobalt::backend
{
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<std::vector<int32_t>> ParseIntegers(std::string_view text)
{
    std::vector<int32_t> values;
    if (text.empty())
        return values;

    values.reserve(text.size() / 2 + 1);
    const char* const end = text.data() + text.size();
    for (const char* entry = text.data();;)
    {
        const auto [next, error] = std::from_chars(entry, end, values.emplace_back());
        if (error != std::errc() || (next != end && *next != ','))
            return std::nullopt;
        if (next == end)
            return values;
        entry = next + 1;
    }
}

bool FitsInField(std::string_view text)
{
    return text.find_first_of("&`") == std::string_view::npos;
}

namespace
{
/// Reads one JSON object whose values are all strings or null, and refuses whatever a strict JSON reader would refuse
/// or would read as anything else: blanks between the tokens, escapes with UTF-16 pairs, UTF-8 that is well formed,
/// and at the end only blanks, which may be followed by a zero byte and anything after it. A leading byte order mark
/// is passed over.
class FlatObjectReader
{
public:
    explicit FlatObjectReader(std::string_view text) : m_At(text.data()), m_End(text.data() + text.size()) {}

    /// Calls `entry(name, value)` for each entry in order, with a null value for null. False at the first fault.
    template <class Entry>
    bool Read(Entry entry)
    {
        if (At('\xEF') && !(Take('\xEF') && Take('\xBB') && Take('\xBF')))
            return false;
        SkipBlanks();
        if (!Take('{'))
            return false;
        SkipBlanks();
        if (!Take('}'))
        {
            std::string name;
            std::string value;
            do
            {
                SkipBlanks();
                if (!ReadString(name))
                    return false;
                SkipBlanks();
                if (!Take(':'))
                    return false;
                SkipBlanks();
                if (At('"'))
                {
                    if (!ReadString(value))
                        return false;
                    entry(std::move(name), &value);
                }
                else if (Take('n') && Take('u') && Take('l') && Take('l'))
                    entry(std::move(name), nullptr);
                else
                    return false;
                SkipBlanks();
            } while (Take(','));
            if (!Take('}'))
                return false;
        }
        SkipBlanks();
        return m_At == m_End || *m_At == '\0';
    }

private:
    bool At(char character) const { return m_At != m_End && *m_At == character; }

    bool Take(char character)
    {
        if (!At(character))
            return false;
        ++m_At;
        return true;
    }

    void SkipBlanks()
    {
        while (m_At != m_End && (*m_At == ' ' || *m_At == '\t' || *m_At == '\n' || *m_At == '\r'))
            ++m_At;
    }

    /// A string from its opening quote, into `text`.
    bool ReadString(std::string& text)
    {
        text.clear();
        if (!Take('"'))
            return false;
        for (;;)
        {
            const char* const run = m_At;
            while (m_End - m_At >= 8 && !HasSpecial(m_At))
                m_At += 8;
            while (m_At != m_End && kPlain[static_cast<unsigned char>(*m_At)])
                ++m_At;
            text.append(run, m_At);
            if (m_At == m_End)
                return false;
            const auto character = static_cast<unsigned char>(*m_At);
            if (character == '"')
            {
                ++m_At;
                return true;
            }
            if (character < 0x20 || !(character == '\\' ? ReadEscape(text) : ReadUtf8(text)))
                return false;
        }
    }

    /// One character of two to four bytes, as UTF-8 allows it: neither longer than it needs, nor half of a UTF-16 pair,
    /// nor past U+10FFFF.
    bool ReadUtf8(std::string& text)
    {
        const auto lead = static_cast<unsigned char>(*m_At);
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        int following = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            following = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            following = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            following = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;

        if (m_End - m_At <= following)
            return false;
        for (int i = 1; i <= following; ++i)
        {
            const auto next = static_cast<unsigned char>(m_At[i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
        }
        text.append(m_At, static_cast<size_t>(following + 1));
        m_At += following + 1;
        return true;
    }

    /// Four hexadecimal digits after "\u".
    std::optional<uint32_t> ReadCodeUnit()
    {
        if (!Take('\\') || !Take('u') || m_End - m_At < 4)
            return std::nullopt;
        uint32_t unit = 0;
        for (int i = 0; i < 4; ++i, ++m_At)
        {
            const char digit = *m_At;
            unit <<= 4;
            if (digit >= '0' && digit <= '9')
                unit |= static_cast<uint32_t>(digit - '0');
            else if (digit >= 'A' && digit <= 'F')
                unit |= static_cast<uint32_t>(digit - 'A' + 10);
            else if (digit >= 'a' && digit <= 'f')
                unit |= static_cast<uint32_t>(digit - 'a' + 10);
            else
                return std::nullopt;
        }
        return unit;
    }

    bool ReadEscape(std::string& text)
    {
        if (m_End - m_At < 2)
            return false;
        constexpr std::string_view kEscaped = "\"\\/bfnrt";
        constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
        if (const size_t escape = kEscaped.find(m_At[1]); escape != std::string_view::npos)
        {
            text += kMeant[escape];
            m_At += 2;
            return true;
        }

        std::optional<uint32_t> character = ReadCodeUnit();
        if (!character || (*character >= 0xDC00 && *character <= 0xDFFF))
            return false;
        if (*character >= 0xD800 && *character <= 0xDBFF)
        {
            const std::optional<uint32_t> low = ReadCodeUnit();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            character = 0x10000 + ((*character - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(text, *character);
        return true;
    }

    static void AppendUtf8(std::string& text, uint32_t character)
    {
        const auto byte = [&](uint32_t value) { text += static_cast<char>(value); };
        if (character < 0x80)
            byte(character);
        else if (character < 0x800)
        {
            byte(0xC0 | character >> 6);
            byte(0x80 | (character & 0x3F));
        }
        else if (character < 0x10000)
        {
            byte(0xE0 | character >> 12);
            byte(0x80 | (character >> 6 & 0x3F));
            byte(0x80 | (character & 0x3F));
        }
        else
        {
            byte(0xF0 | character >> 18);
            byte(0x80 | (character >> 12 & 0x3F));
            byte(0x80 | (character >> 6 & 0x3F));
            byte(0x80 | (character & 0x3F));
        }
    }

    /// Whether any of eight bytes is not plain: each test sets the high bit of a byte that it finds, and may set it in
    /// bytes after that one too, but never when there is none.
    static bool HasSpecial(const char* bytes)
    {
        constexpr uint64_t kOnes = 0x0101010101010101;
        constexpr uint64_t kHighs = 0x8080808080808080;
        uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        const auto hasZero = [&](uint64_t value) { return (value - kOnes) & ~value; };
        const uint64_t below = (word - kOnes * 0x20) & ~word;
        return ((below | hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\')) | word) & kHighs) != 0;
    }

    /// The bytes that stand for themselves in a string: ASCII but for the controls, the quote and the backslash.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (size_t byte = 0x20; byte < 0x80; ++byte)
            plain[byte] = byte != '"' && byte != '\\';
        return plain;
    }();

    const char* m_At;
    const char* m_End;
};
} // namespace

std::optional<Request> Request::Open(std::string_view data, std::string_view key)
{
    const std::optional<std::string> plain = Crypto::DecryptAesCbc(Crypto::DecodeBase64(data).value_or(""), key);
    return plain ? Read(*plain) : std::nullopt;
}

std::optional<Request> Request::Read(std::string_view json)
{
    // Of two entries with one name the last counts, and a null one means that the key is missing.
    Request request;
    request.m_TextSize = json.size();
    const bool read = FlatObjectReader(json).Read([&](std::string name, std::string* value) {
        // Keys that come in order, as the test player sends them, cost no search.
        if (value)
            request.m_Values.insert_or_assign(request.m_Values.end(), std::move(name), std::move(*value));
        else if (const auto found = request.m_Values.find(name); found != request.m_Values.end())
            request.m_Values.erase(found);
    });
    return read ? std::optional(std::move(request)) : std::nullopt;
}

const std::string& Request::Text(std::string_view key) const
{
    static const std::string missing;
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? missing : found->second;
}

Reply Reply::LoggedInElsewhere()
{
    Reply reply(Code::kFailure);
    reply.m_PushedHead = "keyerror";
    return reply;
}

Reply Reply::Banned()
{
    Reply reply(Code::kFailure);
    reply.m_PushedHead = "banuser";
    return reply;
}

Reply& Reply::AddFields(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
    {
        for (const char character : field)
        {
            if (character == '&')
                m_Payload += "＆";
            else if (character == '`')
                m_Payload += "｀";
            else
                m_Payload += character;
        }
        m_Payload += &field == &fields.back() ? '&' : '`';
    }
    return *this;
}

std::string Reply::Seal(std::string_view command, std::string_view key) const
{
    const std::string plain = fmt::format("{}?{}&{}", m_PushedHead.empty() ? command : m_PushedHead, m_Code, m_Payload);
    return Crypto::EncodeBase64(Crypto::EncryptAesCbc(plain, key));
}
} // namespace cobalt::backend
