#include "backend/Protocol.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace
{
/// The integers of a comma list, read in place.
template <class Integer>
std::optional<std::vector<Integer>> ParseList(std::string_view text)
{
    std::vector<Integer> values;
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
} // namespace

std::optional<std::vector<int64_t>> ParseSerials(std::string_view text)
{
    return ParseList<int64_t>(text);
}

std::optional<std::vector<int32_t>> ParseIntegers(std::string_view text)
{
    return ParseList<int32_t>(text);
}

namespace
{
/// IsIntegerList an entry at a time, reading the number only where it has more digits than always fit.
bool IsIntegerListByEntry(std::string_view text, bool groups)
{
    constexpr ptrdiff_t kSureDigits = std::numeric_limits<int32_t>::digits10;
    const char* at = text.data();
    const char* const end = at + text.size();
    if (at == end)
        return true;
    for (bool groupStarts = groups;;)
    {
        if (groupStarts)
        {
            if (at == end)
                return true;
            if (*at == '|')
            {
                ++at;
                continue;
            }
        }
        const char* const entry = at;
        if (*at == '-')
            ++at;
        const char* const digits = at;
        while (at != end && static_cast<unsigned char>(*at - '0') < 10)
            ++at;
        if (at == digits)
            return false;
        if (at - digits > kSureDigits)
        {
            int32_t value = 0;
            const auto read = std::from_chars(entry, at, value);
            if (read.ec != std::errc() || read.ptr != at)
                return false;
        }
        if (at == end)
            return true;
        if (*at != ',' && !(groups && *at == '|'))
            return false;
        groupStarts = *at++ == '|';
    }
}

#ifdef __SSE2__
/// Bit i stands for byte i of a block of 64.
struct ListBytes
{
    uint64_t digits = 0;
    uint64_t commas = 0;
    uint64_t bars = 0;
    uint64_t minuses = 0;
};

ListBytes Classify(const char* block)
{
    ListBytes bytes;
    for (int part = 0; part < 4; ++part)
    {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const auto mask = [&](__m128i found) {
            return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(found))) << (16 * part);
        };
        const __m128i fromZero = _mm_sub_epi8(sixteen, _mm_set1_epi8('0'));
        bytes.digits |= mask(_mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero));
        bytes.commas |= mask(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(',')));
        bytes.bars |= mask(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8('|')));
        bytes.minuses |= mask(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8('-')));
    }
    return bytes;
}

/// IsIntegerList 64 bytes at a time, by what may stand before and after each kind of byte: a comma only after a digit,
/// a bar after a digit, a bar or the start, a minus only first in an entry and before a digit, and the text ends with
/// a digit, or with a bar in groups. Nothing when an entry has as many digits as might not fit.
std::optional<bool> IsIntegerListByBlock(std::string_view text, bool groups)
{
    constexpr int kSureDigits = std::numeric_limits<int32_t>::digits10;
    // What stood before the block's first byte. The start stands where an entry or, in groups, a group may begin.
    uint64_t lastDigit = 0;
    uint64_t lastComma = groups ? 0 : 1;
    uint64_t lastBar = groups ? 1 : 0;
    uint64_t lastMinus = 0;
    uint64_t digitsBefore = 0;
    uint64_t faults = 0;
    uint64_t longRuns = 0;
    for (size_t start = 0; start < text.size(); start += 64)
    {
        const size_t size = std::min<size_t>(64, text.size() - start);
        std::array<char, 64> padded{};
        const char* block = text.data() + start;
        if (size < 64)
        {
            std::memcpy(padded.data(), block, size);
            block = padded.data();
        }
        const uint64_t inside = size == 64 ? ~uint64_t{0} : (uint64_t{1} << size) - 1;
        ListBytes bytes = Classify(block);
        if (!groups)
            bytes.bars = 0;

        const auto before = [](uint64_t mask, uint64_t last) { return mask << 1 | last; };
        const uint64_t afterDigit = before(bytes.digits, lastDigit);
        faults |= inside & ~(bytes.digits | bytes.commas | bytes.bars | bytes.minuses);
        faults |= bytes.commas & ~afterDigit;
        faults |= bytes.bars & ~(afterDigit | before(bytes.bars, lastBar));
        faults |= bytes.minuses & ~(before(bytes.commas, lastComma) | before(bytes.bars, lastBar));
        faults |= inside & ~bytes.digits & before(bytes.minuses, lastMinus);

        // A digit that ends a run of kSureDigits + 1.
        uint64_t run = bytes.digits;
        for (int back = 1; back <= kSureDigits; ++back)
            run &= bytes.digits << back | digitsBefore >> (64 - back);
        longRuns |= run;

        // The block's last byte, which in the last block is the text's.
        const size_t final = size - 1;
        lastDigit = bytes.digits >> final & 1;
        lastComma = bytes.commas >> final & 1;
        lastBar = bytes.bars >> final & 1;
        lastMinus = bytes.minuses >> final & 1;
        digitsBefore = bytes.digits;
    }
    if (faults != 0)
        return false;
    if (longRuns != 0)
        return std::nullopt;
    return text.empty() || lastDigit != 0 || lastBar != 0;
}
#endif
} // namespace

bool IsIntegerList(std::string_view text, bool groups)
{
#ifdef __SSE2__
    if (const std::optional<bool> sound = IsIntegerListByBlock(text, groups))
        return *sound;
#endif
    return IsIntegerListByEntry(text, groups);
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
            SkipPlainRun();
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

    /// Passes over plain bytes many at a time, and stops at or a little before the first that is not.
    void SkipPlainRun()
    {
#ifdef __SSE2__
        // As signed bytes, the controls and every byte from 0x80 on are below 0x20.
        while (m_End - m_At >= 16)
        {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_At));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
                _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)));
            if (const int found = _mm_movemask_epi8(special); found != 0)
            {
                m_At += std::countr_zero(static_cast<unsigned>(found));
                return;
            }
            m_At += 16;
        }
#endif
        while (m_End - m_At >= 8 && !HasSpecial(m_At))
            m_At += 8;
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
    // About as many entries as a save form holds in so long a text, so that the table rarely grows.
    request.m_Values.reserve(json.size() / 160 + 8);
    const bool read = FlatObjectReader(json).Read([&](std::string name, std::string* value) {
        if (value)
            request.m_Values.insert_or_assign(std::move(name), std::move(*value));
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
    const auto separates = [](char character) { return character == '&' || character == '`'; };
    for (const std::string& field : fields)
    {
        // The runs between the characters that the reply uses as separators are copied whole.
        auto run = field.begin();
        for (auto found = std::find_if(run, field.end(), separates); found != field.end();
             found = std::find_if(run, field.end(), separates))
        {
            m_Payload.append(run, found).append(*found == '&' ? "＆" : "｀");
            run = found + 1;
        }
        m_Payload.append(run, field.end());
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
