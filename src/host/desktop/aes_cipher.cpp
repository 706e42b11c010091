/*
 * Enciphers and deciphers byte strings with AES-256 in CBC mode and PKCS#7 padding. Both
 * directions check the sizes, expand the key into round keys, and then walk through the text in
 * blocks, each chained to the enciphered block before it. The substitution tables are computed at
 * compile time from the field arithmetic. No state is kept between calls, and bad input is
 * reported by throwing `std::runtime_error`.
 */
#include "host/desktop/aes_cipher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace zorbel {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
// Belongs to the 32-byte key and can't be changed alone. There is one round key more than there
// are rounds, because one is added before the first.
constexpr int kRounds = 14;

using Byte = std::uint8_t;
using Block = std::array<Byte, kBlockBytes>;
using RoundKeys = std::array<Block, kRounds + 1>;

/// Multiplies in the field of 256 elements that the cipher works in.
constexpr Byte times(Byte a, Byte b) {
    Byte product = 0;
    // Goes through the bits of `b` from the lowest: `a` is doubled at each step, and added by XOR
    // where the bit is set.
    for (; b; b >>= 1) {
        if (b & 1) product ^= a;
        // A doubling that overflows the byte is folded back by 0x1B: 0x57 becomes 0xAE, but 0x80
        // becomes 0x1B.
        a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr Byte rotateLeft(Byte value, int bits) {
    // The shifts are done in `int`, so the cast is needed to drop the bits above the byte: 0x81
    // turned by 1 gives 0x03.
    return static_cast<Byte>((value << bits) | (value >> (8 - bits)));
}

/// The substitution: a byte's inverse in the field, then a fixed affine map.
constexpr std::array<Byte, 256> kSubstitute = [] {
    std::array<Byte, 256> table{};
    for (int value = 0; value < 256; ++value) {
        Byte inverse = 0;
        // Zero has no inverse; the search is skipped for it and 0 stands in, so its entry becomes
        // 0x63.
        for (int candidate = 1; candidate < 256 && value != 0; ++candidate) {
            if (times(static_cast<Byte>(value), static_cast<Byte>(candidate)) == 1) {
                inverse = static_cast<Byte>(candidate);
                break;
            }
        }
        // For 1, whose inverse is 1, the five terms give 0x1F, and with 0x63 the entry is 0x7C.
        table[value] = static_cast<Byte>(inverse ^ rotateLeft(inverse, 1) ^ rotateLeft(inverse, 2) ^
                                         rotateLeft(inverse, 3) ^ rotateLeft(inverse, 4) ^ 0x63);
    }
    return table;
}();

constexpr std::array<Byte, 256> kUnsubstitute = [] {
    std::array<Byte, 256> table{};
    // The substitution is one-to-one, so this fills each entry exactly once.
    for (int value = 0; value < 256; ++value) table[kSubstitute[value]] = static_cast<Byte>(value);
    return table;
}();

RoundKeys expand(std::string_view key) {
    constexpr int kKeyWords = kKeyBytes / 4;
    std::array<Byte, (kRounds + 1) * kBlockBytes> words{};
    // Copies the key at whatever length it has, so `checkSizes` must have passed first.
    std::copy(key.begin(), key.end(), words.begin());
    Byte roundConstant = 1;
    // Words 0 to 7 are the key itself; 8 to 59 each combine the word eight places back with the
    // one just before.
    for (int word = kKeyWords; word < 4 * (kRounds + 1); ++word) {
        std::array<Byte, 4> last{};
        std::copy_n(&words[4 * (word - 1)], 4, last.begin());
        // Words 8, 16 and so on up to 56 are turned, substituted and given the round constant,
        // which doubles each time; words 12, 20 and so on up to 52 are only substituted.
        if (word % kKeyWords == 0) {
            std::rotate(last.begin(), last.begin() + 1, last.end());
            for (Byte& byte : last) byte = kSubstitute[byte];
            last[0] ^= roundConstant;
            roundConstant = times(roundConstant, 2);
        } else if (word % kKeyWords == 4) {
            for (Byte& byte : last) byte = kSubstitute[byte];
        }
        for (int i = 0; i < 4; ++i) words[4 * word + i] = words[4 * (word - kKeyWords) + i] ^ last[i];
    }
    RoundKeys keys{};
    for (int round = 0; round <= kRounds; ++round)
        std::copy_n(&words[round * kBlockBytes], kBlockBytes, keys[round].begin());
    return keys;
}

void add(Block& state, const Block& key) {
    // XOR undoes itself, so this serves both directions, and the chaining as well.
    for (std::size_t i = 0; i < kBlockBytes; ++i) state[i] ^= key[i];
}

/// The state is four columns of four bytes; row r of column c is state[4 c + r]. Row r turns r places left,
/// or right when undoing.
void shiftRows(Block& state, bool undo) {
    // The bytes of a row change places among themselves, so they must be read from a copy.
    const Block before = state;
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row < 4; ++row) {
            // The 4 keeps the index from going negative: undoing row 3 of column 0 reads column 0
            // - 3 + 4 = 1.
            const int from = undo ? column - row + 4 : column + row;
            state[4 * column + row] = before[4 * (from % 4) + row];
        }
    }
}

void mixColumns(Block& state, const std::array<Byte, 4>& factors) {
    for (int column = 0; column < 4; ++column) {
        const std::array<Byte, 4> before{state[4 * column], state[4 * column + 1], state[4 * column + 2],
                                         state[4 * column + 3]};
        for (int row = 0; row < 4; ++row) {
            Byte mixed = 0;
            // The factors move along with the row: with `kMix`, row 1 becomes 2·b1 + 3·b2 + b3 +
            // b0, where + is XOR.
            for (int i = 0; i < 4; ++i) mixed ^= times(before[(row + i) % 4], factors[i]);
            state[4 * column + row] = mixed;
        }
    }
}

constexpr std::array<Byte, 4> kMix{2, 3, 1, 1};
// Undoes `kMix`: mixing a column with one and then the other gives the column back.
constexpr std::array<Byte, 4> kUnmix{14, 11, 13, 9};

void encryptBlock(Block& state, const RoundKeys& keys) {
    add(state, keys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        for (Byte& byte : state) byte = kSubstitute[byte];
        shiftRows(state, false);
        // The last round has no mixing, and `decryptBlock` must leave it out for the same round.
        if (round < kRounds) mixColumns(state, kMix);
        add(state, keys[round]);
    }
}

void decryptBlock(Block& state, const RoundKeys& keys) {
    // Takes the steps of `encryptBlock` in the opposite order, with the round keys from last to
    // first.
    for (int round = kRounds; round >= 1; --round) {
        add(state, keys[round]);
        if (round < kRounds) mixColumns(state, kUnmix);
        shiftRows(state, true);
        for (Byte& byte : state) byte = kUnsubstitute[byte];
    }
    add(state, keys[0]);
}

Block blockAt(std::string_view bytes, std::size_t offset) {
    Block block{};
    // Needs 16 bytes from `offset` on; the callers see to that by working on whole blocks only.
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), kBlockBytes, block.begin());
    return block;
}

void checkSizes(std::string_view key, std::string_view iv) {
    if (key.size() != kKeyBytes || iv.size() != kBlockBytes)
        throw std::runtime_error("the cipher's key or vector has the wrong length");
}

}  // namespace

std::string AesCipher::encrypt(std::string_view bytes, std::string_view key, std::string_view iv) const {
    checkSizes(key, iv);
    // Padded to whole blocks by at least one byte, each of which holds their count.
    const std::size_t padding = kBlockBytes - bytes.size() % kBlockBytes;
    std::string result{bytes};
    // A text of 20 bytes gets 12 bytes of value 12. One of 16 gets a whole further block of 16s,
    // so there is always padding to strip.
    result.append(padding, static_cast<char>(padding));

    const RoundKeys keys = expand(key);
    Block chain = blockAt(iv, 0);
    for (std::size_t offset = 0; offset < result.size(); offset += kBlockBytes) {
        // `chain` holds the vector at first and the previous enciphered block afterwards, so equal
        // blocks of text come out different.
        add(chain, blockAt(result, offset));
        encryptBlock(chain, keys);
        std::copy(chain.begin(), chain.end(), result.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return result;
}

std::string AesCipher::decrypt(std::string_view bytes, std::string_view key, std::string_view iv) const {
    checkSizes(key, iv);
    // Even an empty text is enciphered to one block, so empty input can't have come from
    // `encrypt`.
    if (bytes.empty() || bytes.size() % kBlockBytes != 0)
        throw std::runtime_error("the enciphered text is not made of whole blocks");

    const RoundKeys keys = expand(key);
    std::string result(bytes.size(), '\0');
    Block chain = blockAt(iv, 0);
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBlockBytes) {
        const Block enciphered = blockAt(bytes, offset);
        Block plain = enciphered;
        decryptBlock(plain, keys);
        add(plain, chain);
        std::copy(plain.begin(), plain.end(), result.begin() + static_cast<std::ptrdiff_t>(offset));
        // The next block was chained to the enciphered bytes, not the plain ones, which is why
        // they were kept apart from `plain`.
        chain = enciphered;
    }

    const char last = result.back();
    // Goes through `unsigned char` so that a byte above 127 can't turn into a huge count. The
    // range is tested before the bytes are counted, which keeps the count inside the result.
    const std::size_t padding = static_cast<unsigned char>(last);
    if (padding == 0 || padding > kBlockBytes ||
        std::count(result.end() - static_cast<std::ptrdiff_t>(padding), result.end(), last) !=
            static_cast<std::ptrdiff_t>(padding))
        throw std::runtime_error("the enciphered text ends badly");
    // Of 32 bytes that end in twelve 12s, 20 are left.
    return result.substr(0, result.size() - padding);
}

}  // namespace zorbel
