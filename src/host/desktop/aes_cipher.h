#pragma once

#include "platform/cipher.h"

namespace zorbel {

/// The cipher, worked out here. A save file is small and seldom written, and a cryptography library would
/// take more memory, when it loads, than all of the game's pictures.
class AesCipher final : public Cipher {
public:
    std::string encrypt(std::string_view bytes, std::string_view key, std::string_view iv) const override;
    std::string decrypt(std::string_view bytes, std::string_view key, std::string_view iv) const override;
};

}  // namespace zorbel
