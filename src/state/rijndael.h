#pragma once

#include <string>
#include <string_view>

namespace zorbel {

struct Platform;

/// The save file's cipher step. It keeps the file unreadable and makes most changes to it fail to decipher.
class Rijndael {
public:
    Rijndael(const Platform& platform, std::string_view iv) : platform_(platform), iv_(iv) {}

    /// Each logs a failure and then gives an empty result.
    std::string Encrypt(std::string_view text, std::string_view key) const;
    std::string Decrypt(std::string_view bytes, std::string_view key) const;

    /// Each throws std::invalid_argument naming the first argument that is empty.
    std::string EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                     std::string_view IV) const;
    std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                       std::string_view IV) const;

private:
    const Platform& platform_;
    std::string iv_;
};

}  // namespace zorbel
