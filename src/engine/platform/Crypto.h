#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and secure random values. Bytes travel in strings.
namespace cobalt::Crypto
{
using InitialVector = std::array<unsigned char, 16>;

/// Whether the key has one of the three AES sizes: 16, 24 or 32 bytes.
bool IsAesKey(std::string_view key);

/// AES in CBC mode with PKCS#7 padding. Throws when the key is no AES key.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, const InitialVector& vector = {});

/// Nothing when the length or the padding is wrong. Throws when the key is no AES key.
std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key,
                                         const InitialVector& vector = {});

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Nothing when the text is not Base64. White space round it is ignored.
std::optional<std::string> DecodeBase64(std::string_view text);

/// The digest as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

/// Unpredictable letters and digits.
std::string RandomText(size_t length);

/// An unpredictable number from `lowest` to `highest`, both included.
int32_t RandomInt(int32_t lowest, int32_t highest);
} // namespace cobalt::Crypto
