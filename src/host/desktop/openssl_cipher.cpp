#include "host/desktop/openssl_cipher.h"

// The block functions, which OpenSSL counts as old, reach AES through a small part of the library, which is
// linked in. They need the library's start-up no more than its general cipher interface, which would load a
// provider: so the machine's OpenSSL configuration is never read, and cannot change how the game behaves.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zorbel {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = AES_BLOCK_SIZE;

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// Wipes the key schedule however the function that used it ends.
struct Schedule {
    AES_KEY key{};
    ~Schedule() { OPENSSL_cleanse(&key, sizeof key); }
};

std::string transform(std::string_view bytes, std::string_view key, std::string_view iv, bool encrypting) {
    if (key.size() != kKeyBytes || iv.size() != kBlockBytes) {
        throw std::runtime_error("the cipher's key or vector has the wrong length");
    }

    Schedule schedule;
    const int keyBits = static_cast<int>(kKeyBytes * 8);
    if ((encrypting ? AES_set_encrypt_key : AES_set_decrypt_key)(raw(key), keyBits, &schedule.key) != 0) {
        throw std::runtime_error("the cipher failed");
    }
    unsigned char chain[kBlockBytes];
    std::copy_n(raw(iv), kBlockBytes, chain);

    std::vector<unsigned char> input(raw(bytes), raw(bytes) + bytes.size());
    if (encrypting) {
        // PKCS#7: always from one to a whole block of padding, each byte telling how many there are.
        const std::size_t padding = kBlockBytes - bytes.size() % kBlockBytes;
        input.insert(input.end(), padding, static_cast<unsigned char>(padding));
    } else if (input.empty() || input.size() % kBlockBytes != 0) {
        throw std::runtime_error("wrong final block length");
    }

    std::string result(input.size(), '\0');
    AES_cbc_encrypt(input.data(), reinterpret_cast<unsigned char*>(result.data()), input.size(),
                    &schedule.key, chain, encrypting ? AES_ENCRYPT : AES_DECRYPT);
    if (encrypting) return result;

    const auto padding = static_cast<unsigned char>(result.back());
    const bool padded = padding >= 1 && padding <= kBlockBytes &&
                        std::all_of(result.end() - padding, result.end(), [padding](char byte) {
                            return static_cast<unsigned char>(byte) == padding;
                        });
    if (!padded) throw std::runtime_error("bad decrypt");
    result.resize(result.size() - padding);
    return result;
}

}  // namespace

std::string OpenSslCipher::encrypt(std::string_view bytes, std::string_view key, std::string_view iv) const {
    return transform(bytes, key, iv, true);
}

std::string OpenSslCipher::decrypt(std::string_view bytes, std::string_view key, std::string_view iv) const {
    return transform(bytes, key, iv, false);
}

}  // namespace zorbel
