#pragma once

#include "engine/platform/FlatJson.h"

namespace cobalt
{
/// The envelope of every request and reply: Base64 of AES-CBC, under a key text and a vector of zeros.
class AES256
{
public:
    /// Appends the account's keys to the request and seals it with the main server's key.
    static std::string GetEncryptString(TextDictionary& request);

    /// Throws when the key text is not of an AES key's length.
    static std::string AESEncrypt256(std::string_view plain, std::string_view key);

    /// Nothing when the text was not sealed with that key.
    static std::optional<std::string> Decrypt256(std::string_view sealed, std::string_view key);
};
} // namespace cobalt
