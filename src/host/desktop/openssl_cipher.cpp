#include "host/desktop/openssl_cipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zorbel {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string transform(std::string_view bytes, std::string_view key, std::string_view iv, bool encrypting) {
    if (key.size() != kKeyBytes || iv.size() != kBlockBytes) {
        throw std::runtime_error("the cipher's key or vector has the wrong length");
    }

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free};
    std::string result(bytes.size() + kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, raw(key), raw(iv), encrypting) ||
        !EVP_CipherUpdate(context.get(), out, &body, raw(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        const char* reason = ERR_reason_error_string(ERR_get_error());
        ERR_clear_error();
        throw std::runtime_error(reason ? reason : "the cipher failed");
    }
    result.resize(static_cast<std::size_t>(body + tail));
    return result;
}

}  // namespace

OpenSslCipher::OpenSslCipher() {
    // The save needs one built-in cipher. The machine's OpenSSL configuration would only cost memory and
    // could change how the library behaves for the game, so it is never read.
    static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    if (!started) throw std::runtime_error("the cipher library could not start");
}

std::string OpenSslCipher::encrypt(std::string_view bytes, std::string_view key, std::string_view iv) const {
    return transform(bytes, key, iv, true);
}

std::string OpenSslCipher::decrypt(std::string_view bytes, std::string_view key, std::string_view iv) const {
    return transform(bytes, key, iv, false);
}

}  // namespace zorbel
