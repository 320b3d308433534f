#include "engine/platform/Crypto.h"

#include <array>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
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
    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    for (const char* in = text.data(); in != text.data() + text.size(); in += 4, out += 3)
    {
        const auto bits = [&](size_t place) { return kBits[place][static_cast<unsigned char>(in[place])]; };
        const uint32_t quartet = bits(0) | bits(1) | bits(2) | bits(3);
        if (quartet >> 31 != 0)
            return std::nullopt;
        out[0] = static_cast<char>(quartet >> 16);
        out[1] = static_cast<char>(quartet >> 8);
        out[2] = static_cast<char>(quartet);
    }
    bytes.resize(bytes.size() - padding.size());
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
