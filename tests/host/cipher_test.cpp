/*
 * Checks that OpenSslCipher gives back what it enciphered, and that it throws on damaged text and
 * on keys or vectors that do not fit. The tests share a 32-byte key and a 16-byte vector.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/desktop/openssl_cipher.h"

namespace zorbel {
namespace {

const std::string kKey(32, 'k');
const std::string kIv(16, 'v');

TEST(Cipher, EveryLengthComesBackWholeAfterWholeBlocksOfPadding) {
    const OpenSslCipher cipher;
    // The lengths lie on both sides of the block edges: 31 bytes are sealed into 32, while 32 need
    // 48.
    for (const std::size_t length : {0, 1, 15, 16, 17, 31, 32, 1000}) {
        const std::string text(length, 'a' + length % 26);
        const std::string sealed = cipher.encrypt(text, kKey, kIv);
        EXPECT_EQ(sealed.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(cipher.decrypt(sealed, kKey, kIv), text) << length;
    }
}

TEST(Cipher, RefusesWhatItCouldNotHaveWritten) {
    const OpenSslCipher cipher;
    const std::string sealed = cipher.encrypt("{\"diamonds\": 77}", kKey, kIv);
    std::string lastByteChanged = sealed;
    // An exclusive or with a value other than zero changes the byte whatever it was.
    lastByteChanged.back() ^= 0x5A;
    const struct {
        const char* name;
        std::string bytes, key, iv;
    } cases[] = {
        {"empty", "", kKey, kIv},
        {"not whole blocks", sealed.substr(0, sealed.size() - 1), kKey, kIv},
        {"bad padding", lastByteChanged, kKey, kIv},
        {"another key", sealed, std::string(32, 'x'), kIv},
        {"a short key", sealed, std::string(16, 'k'), kIv},
        {"a long vector", sealed, kKey, std::string(17, 'v')},
    };
    // Each case spoils one argument and keeps the other two good, so a missing throw points to the
    // check that failed.
    for (const auto& wrong : cases) {
        SCOPED_TRACE(wrong.name);
        EXPECT_THROW(cipher.decrypt(wrong.bytes, wrong.key, wrong.iv), std::runtime_error);
    }
    EXPECT_THROW(cipher.encrypt("x", std::string(31, 'k'), kIv), std::runtime_error);
}

}  // namespace
}  // namespace zorbel
