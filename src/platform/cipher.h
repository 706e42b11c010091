#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// AES-256 in CBC mode with PKCS#7 padding, with a key of 32 bytes and a vector of 16.
/// Failures are thrown as std::runtime_error, whose message never holds either.
class Cipher {
public:
    virtual ~Cipher() = default;
    virtual std::string encrypt(std::string_view bytes, std::string_view key, std::string_view iv) const = 0;
    virtual std::string decrypt(std::string_view bytes, std::string_view key, std::string_view iv) const = 0;
};

}  // namespace zorbel
