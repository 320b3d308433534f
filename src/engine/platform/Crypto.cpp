#include "engine/platform/Crypto.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace cobalt::Crypto
{
namespace
{
constexpr size_t kBlockSize = 16;
constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

enum class Direction
{
    Decrypt,
    Encrypt
};

/// The system's secure source, in the shape that the standard distributions take.
struct SecureSource
{
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    result_type operator()() const
    {
        result_type value = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
            throw std::runtime_error("the system has no secure random source");
        return value;
    }
};

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size())
    {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::optional<std::string> RunCipher(Direction direction, std::string_view input, std::string_view key,
                                     const InitialVector& vector)
{
    if (!IsAesKey(key))
        throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), vector.data(),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail))
        return std::nullopt;
    output.resize(static_cast<size_t>(body + tail));
    return output;
}
} // namespace

bool IsAesKey(std::string_view key)
{
    return CipherFor(key) != nullptr;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, const InitialVector& vector)
{
    return RunCipher(Direction::Encrypt, plain, key, vector).value();
}

std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, const InitialVector& vector)
{
    return RunCipher(Direction::Decrypt, cipher, key, vector);
}

std::string EncodeBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

#if defined(__x86_64__) || defined(__i386__)
/// Decodes 16 characters at a time while at least 20 are left, so that the padding is left for the rest. False at a
/// character outside the alphabet. Each step writes 16 bytes, of which the last four are the next step's or slack.
__attribute__((target("ssse3"))) bool DecodeBase64InSixteens(const char*& in, const char* end, char*& out)
{
    // A character is refused when the classes of its low half include that of its high half: 0x01 for high halves
    // that hold no character of the alphabet, 0x02 for "+" and "/", 0x04 digits, 0x08 "A" to "O" and "a" to "o", 0x10
    // "P" to "Z" and "p" to "z".
    const __m128i refusedLow =
        _mm_setr_epi8(0x0B, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x07, 0x15, 0x17, 0x17, 0x17, 0x15);
    const __m128i classOfHigh =
        _mm_setr_epi8(0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x08, 0x10, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01);
    // What each high half adds to make a character its six bits; "/" borrows the place of high half 1.
    const __m128i shiftOfHigh = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i halves = _mm_set1_epi8(0x0F);
    // The four characters of each quartet, from first to last, as one 24-bit number.
    const __m128i pairs = _mm_set1_epi32(0x01400140);
    const __m128i quartets = _mm_set1_epi32(0x00011000);
    const __m128i bytesInOrder = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    for (; end - in >= 20; in += 16, out += 12)
    {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(text, 4), halves);
        const __m128i low = _mm_and_si128(text, halves);
        const __m128i refused = _mm_and_si128(_mm_shuffle_epi8(refusedLow, low), _mm_shuffle_epi8(classOfHigh, high));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(refused, _mm_setzero_si128())) != 0xFFFF)
            return false;
        const __m128i isSlash = _mm_cmpeq_epi8(text, _mm_set1_epi8('/'));
        const __m128i sixes = _mm_add_epi8(text, _mm_shuffle_epi8(shiftOfHigh, _mm_add_epi8(high, isSlash)));
        const __m128i joined = _mm_madd_epi16(_mm_maddubs_epi16(sixes, pairs), quartets);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(joined, bytesInOrder));
    }
    return true;
}
#endif

std::optional<std::string> DecodeBase64(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return std::string();
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);

    // Up to two "=" of padding, and only at the end.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    // Each character's six bits, already in their place for each of the four places of a quartet; a character outside
    // the alphabet sets the top bit. The padding reads as zeros and is cut off after.
    static constexpr std::array<std::array<uint32_t, 256>, 4> kBits = [] {
        constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::array<std::array<uint32_t, 256>, 4> bits{};
        for (size_t place = 0; place < 4; ++place)
        {
            bits[place].fill(1U << 31);
            for (size_t i = 0; i < kAlphabet.size(); ++i)
                bits[place][static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint32_t>(i) << (18 - 6 * place);
            bits[place]['='] = 0;
        }
        return bits;
    }();
    const size_t size = text.size() / 4 * 3;
    // Steps of many quartets write more bytes than they decode: what the next step overwrites, or this slack.
    std::string bytes(size + 4, '\0');
    char* out = bytes.data();
    const char* in = text.data();
    const char* const end = in + text.size();
#if defined(__x86_64__) || defined(__i386__)
    static const bool kSsse3 = __builtin_cpu_supports("ssse3");
    if (kSsse3 && !DecodeBase64InSixteens(in, end, out))
        return std::nullopt;
#endif
    const auto quartet = [&](const char* four) {
        const auto bits = [&](size_t place) { return kBits[place][static_cast<unsigned char>(four[place])]; };
        return bits(0) | bits(1) | bits(2) | bits(3);
    };
    // Two quartets at a time write eight bytes.
    for (; end - in >= 8; in += 8, out += 6)
    {
        const uint32_t first = quartet(in);
        const uint32_t second = quartet(in + 4);
        if ((first | second) >> 31 != 0)
            return std::nullopt;
        const uint64_t six = (static_cast<uint64_t>(first) << 40 | static_cast<uint64_t>(second) << 16);
        const uint64_t inOrder = std::endian::native == std::endian::big ? six : __builtin_bswap64(six);
        std::memcpy(out, &inOrder, sizeof inOrder);
    }
    if (in != end)
    {
        const uint32_t last = quartet(in);
        if (last >> 31 != 0)
            return std::nullopt;
        out[0] = static_cast<char>(last >> 16);
        out[1] = static_cast<char>(last >> 8);
        out[2] = static_cast<char>(last);
    }
    bytes.resize(size - padding.size());
    return bytes;
}

std::string Sha256(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(bytes), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string RandomText(size_t length)
{
    std::string text(length, '\0');
    for (char& character : text)
        character = kLettersAndDigits[static_cast<size_t>(RandomInt(0, kLettersAndDigits.size() - 1))];
    return text;
}

int32_t RandomInt(int32_t lowest, int32_t highest)
{
    SecureSource source;
    return std::uniform_int_distribution<int32_t>(lowest, highest)(source);
}
} // namespace cobalt::Crypto
