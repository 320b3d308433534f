/*
 * Checks the cipher, the text encoding and the hash against published vectors, then probes the
 * edges that those vectors leave out. FromHex turns the vectors' hex text into the raw bytes that
 * Crypto takes and returns. Decoding and decrypting answer malformed input with an empty result,
 * while a key of the wrong length throws.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace cobalt
{
namespace
{
// Reads two digits at a time, so it expects an even number of them; std::stoi throws where a pair
// does not start with a hex digit.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Crypto, AesMatchesTheVectorsOfNistSp800_38A)
{
    const Crypto::InitialVector vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    // Keys of 16, 24 and 32 bytes, for the three AES key sizes.
    const std::pair<std::string, std::string> cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const auto& [key, expected] : cases)
    {
        const std::string cipher = Crypto::EncryptAesCbc(plain, FromHex(key), vector);
        EXPECT_EQ(cipher.size(), 48u) << "whole blocks gain a block of padding";
        EXPECT_EQ(cipher.substr(0, 32), FromHex(expected));
        EXPECT_EQ(Crypto::DecryptAesCbc(cipher, FromHex(key), vector), plain);
        // Without its last block the text decrypts to the plain bytes, whose final 0x51 is no
        // valid padding length for blocks of 16.
        EXPECT_FALSE(Crypto::DecryptAesCbc(cipher.substr(0, 32), FromHex(key), vector)) << "no padding";
        EXPECT_FALSE(Crypto::DecryptAesCbc(cipher.substr(0, 47), FromHex(key), vector)) << "half a block";
    }
    EXPECT_THROW(Crypto::EncryptAesCbc(plain, "short"), std::invalid_argument);
}

TEST(Crypto, Base64MatchesRfc4648AndRefusesTheRest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [bytes, text] : cases)
    {
        EXPECT_EQ(Crypto::EncodeBase64(bytes), text);
        // One line break at the end is accepted; the loops below show that white space inside the
        // text is not.
        EXPECT_EQ(Crypto::DecodeBase64(text + "\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "<b/>", "Zm 9", "Zm9v----", "Zm9vYmFy*m9v", "Zm9vYm=y"})
        EXPECT_FALSE(Crypto::DecodeBase64(text)) << text;

    // Every length around the characters that are read at a time, and every byte value.
    std::string bytes;
    for (int size = 0; size < 300; ++size)
    {
        ASSERT_EQ(Crypto::DecodeBase64(Crypto::EncodeBase64(bytes)), bytes) << size;
        // 97 is odd, so 256 successive sizes give 256 different bytes, and the 300 appended here
        // cover every value.
        bytes += static_cast<char>(size * 97 + 13);
    }

    // Each byte outside the alphabet, anywhere in a long text.
    const std::string text = Crypto::EncodeBase64(bytes);
    for (int byte = 0; byte < 256; ++byte)
    {
        const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        if (alphabet.find(static_cast<char>(byte)) != std::string_view::npos)
            continue;
        // The text has 400 characters, as 300 bytes encode without padding. The places lie at its
        // start, around multiples of 16 and near its end, at 391, so that a decoder working in
        // chunks is tested in its chunks and in its remainder.
        for (const size_t at : {size_t{0}, size_t{7}, size_t{16}, size_t{31}, size_t{33}, text.size() - 9})
        {
            std::string spoiled = text;
            spoiled[at] = static_cast<char>(byte);
            ASSERT_FALSE(Crypto::DecodeBase64(spoiled)) << byte << " at " << at;
        }
    }
}

TEST(Crypto, Sha256MatchesFips180)
{
    EXPECT_EQ(Crypto::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
} // namespace
} // namespace cobalt
