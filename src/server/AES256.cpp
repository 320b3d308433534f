/*
 * Seals requests and opens replies: text is encrypted and then put into Base64, and Decrypt256
 * undoes this in reverse, giving nothing if the Base64 is bad. GetEncryptString adds two fields to
 * the caller's own dictionary, so a request should be sealed once.
 */
#include "server/AES256.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Crypto.h"
#include "server/PHPServerLayer.h"

namespace cobalt
{
std::string AES256::GetEncryptString(TextDictionary& request)
{
    request.emplace_back("UserIDLoginKey", User().m_ID);
    request.emplace_back("LoginKey", FormText(User().iLoginKey));
    return AESEncrypt256(WriteFlatJson(request), Main::m_PHPServerLayer->tempkey);
}

std::string AES256::AESEncrypt256(std::string_view plain, std::string_view key)
{
    return Crypto::EncodeBase64(Crypto::EncryptAesCbc(plain, key));
}

std::optional<std::string> AES256::Decrypt256(std::string_view sealed, std::string_view key)
{
    const std::optional<std::string> cipher = Crypto::DecodeBase64(sealed);
    return cipher ? Crypto::DecryptAesCbc(*cipher, key) : std::nullopt;
}
} // namespace cobalt
