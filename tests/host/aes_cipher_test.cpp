/*
 * Checks AesCipher against a published block, then by round trips, then by input that it must
 * refuse. The tests share one 32-byte key, and the fixed inputs make each run give the same bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/desktop/aes_cipher.h"

namespace zorbel {
namespace {

// Reads two hex digits per byte, so "0f" becomes one byte of 15. An odd last digit would become a
// byte by itself.
std::string bytesFrom(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string{hex.substr(i, 2)}, nullptr, 16));
    return bytes;
}

const std::string kKey = bytesFrom("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const std::string kNoVector(16, '\0');

TEST(AesCipher, EnciphersTheStandardsExampleBlock) {
    // A text of exactly one block gains a whole block of padding, hence 32 bytes, of which the
    // first 16 are the standard's answer.
    const std::string enciphered =
        AesCipher{}.encrypt(bytesFrom("00112233445566778899aabbccddeeff"), kKey, kNoVector);
    ASSERT_EQ(enciphered.size(), 32u);
    EXPECT_EQ(enciphered.substr(0, 16), bytesFrom("8ea2b7ca516745bfeafc49904b496089"));
}

TEST(AesCipher, GivesBackTextOfEveryLengthAroundTheBlocksEdges) {
    const AesCipher cipher;
    const std::string vector = bytesFrom("f0e1d2c3b4a5968778695a4b3c2d1e0f");
    std::string text;
    for (int length = 0; length <= 49; ++length) {
        const std::string enciphered = cipher.encrypt(text, kKey, vector);
        // Padding is at least one byte: 15 bytes give 16, but 16 give 32.
        EXPECT_EQ(enciphered.size(), (text.size() / 16 + 1) * 16);
        EXPECT_EQ(cipher.decrypt(enciphered, kKey, vector), text);
        text += static_cast<char>('a' + length % 26);
    }
}

TEST(AesCipher, RefusesDamagedTextAndKeysOfTheWrongLength) {
    const AesCipher cipher;
    // This text fills 16 bytes, so the second block is all padding, and the byte changed below
    // lies in it.
    const std::string good = cipher.encrypt("{\"diamonds\": 77}", kKey, kNoVector);
    std::string lastByteChanged = good;
    lastByteChanged.back() ^= 1;
    for (const std::string& damaged : {std::string{}, good.substr(0, 31), lastByteChanged})
        EXPECT_THROW(cipher.decrypt(damaged, kKey, kNoVector), std::runtime_error) << damaged.size();
    EXPECT_THROW(cipher.encrypt("text", kKey.substr(1), kNoVector), std::runtime_error);
    EXPECT_THROW(cipher.decrypt(good, kKey, kNoVector.substr(1)), std::runtime_error);
}

}  // namespace
}  // namespace zorbel
