/*
 * Wraps the platform's cipher in two layers. The inner pair refuses empty arguments and lets
 * errors through; the outer pair supplies the stored IV, logs a std::exception from the inner pair
 * and returns an empty string. Callers of the outer pair therefore have to test for an empty
 * result.
 */
#include "state/rijndael.h"

#include <stdexcept>

#include "platform/cipher.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace zorbel {
namespace {

void requireArguments(std::string_view textName, std::string_view text, std::string_view key,
                      std::string_view iv) {
    // Checked in the order text, key, IV: with both key and IV empty, the message is "Key is
    // empty".
    const std::string_view missing = text.empty() ? textName : key.empty() ? "Key" : iv.empty() ? "IV" : "";
    if (!missing.empty()) throw std::invalid_argument(fmt::format("{} is empty", missing));
}

template <class Step>
std::string loggingFailure(Log& log, Step step) {
    try {
        return step();
    } catch (const std::exception& failure) {
        log.line("Error: {0}", failure.what());
        return {};
    }
}

}  // namespace

std::string Rijndael::Encrypt(std::string_view text, std::string_view key) const {
    // The lambda captures by reference, which holds because it runs before this call returns.
    return loggingFailure(*platform_.log, [&] { return EncryptStringToBytes(text, key, iv_); });
}

std::string Rijndael::Decrypt(std::string_view bytes, std::string_view key) const {
    return loggingFailure(*platform_.log, [&] { return DecryptStringFromBytes(bytes, key, iv_); });
}

std::string Rijndael::EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                           std::string_view IV) const {
    requireArguments("plainText", plainText, Key, IV);
    return platform_.cipher->encrypt(plainText, Key, IV);
}

std::string Rijndael::DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                             std::string_view IV) const {
    requireArguments("cipherText", cipherText, Key, IV);
    return platform_.cipher->decrypt(cipherText, Key, IV);
}

}  // namespace zorbel
