/*
 * Encrypts and decrypts with AES-256 in CBC mode and PKCS#7 padding, throwing std::runtime_error
 * on wrong lengths or padding.
 */
#pragma once

#include "platform/cipher.h"

namespace zorbel {

class OpenSslCipher final : public Cipher {
public:
    std::string encrypt(std::string_view bytes, std::string_view key, std::string_view iv) const override;
    std::string decrypt(std::string_view bytes, std::string_view key, std::string_view iv) const override;
};

}  // namespace zorbel
