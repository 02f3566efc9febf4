/*
 * Converts between entropy and words by treating both as one run of bits, highest bit first.
 * Encoding appends a checksum byte to the entropy and reads the run in 11-bit groups, each an
 * index into the sorted word list. Decoding looks up each word, writes its index into the same
 * kind of buffer and recomputes the checksum; the caller's span is written only after every check
 * has passed.
 */
#include "components/pelva_sync/internal/bip39.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "base/check.h"
#include "components/pelva_sync/internal/bip39_english.h"

namespace pelva_sync::internal {

namespace {

constexpr size_t kBitsPerWord = 11;
constexpr size_t kMaxWords = 24;
// The longest English word has 8 letters.
constexpr size_t kMaxWordLength = 8;

// Entropy followed by its checksum byte; wiped when it goes.
class BitBuffer {
 public:
  BitBuffer() = default;
  BitBuffer(const BitBuffer&) = delete;
  BitBuffer& operator=(const BitBuffer&) = delete;
  ~BitBuffer() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }

  uint8_t* data() { return bytes_.data(); }

  // Word 1, for example, covers bits 11 to 21: the low 5 bits of byte 1, then the high 6 bits of
  // byte 2. `word` must be below 24, as word 23 ends at bit 263, the last one in the buffer.
  unsigned Get11(size_t word) const {
    unsigned value = 0;
    for (size_t bit = word * kBitsPerWord; bit < (word + 1) * kBitsPerWord;
         ++bit) {
      value = (value << 1) | ((bytes_[bit / 8] >> (7 - bit % 8)) & 1);
    }
    return value;
  }

  // Only turns bits on, so each position may be written once, in a buffer that is still zero
  // there.
  void Set11(size_t word, unsigned value) {
    for (size_t i = 0; i < kBitsPerWord; ++i) {
      size_t bit = word * kBitsPerWord + i;
      if ((value >> (kBitsPerWord - 1 - i)) & 1) {
        bytes_[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
      }
    }
  }

 private:
  std::array<uint8_t, kMaxEntropyBytes + 1> bytes_ = {};
};

// The first byte of SHA-256(entropy).
uint8_t ChecksumByte(const uint8_t* entropy, size_t size) {
  std::array<uint8_t, EVP_MAX_MD_SIZE> digest;
  unsigned int digest_size = 0;
  CHECK(EVP_Digest(entropy, size, digest.data(), &digest_size, EVP_sha256(),
                   nullptr));
  uint8_t first = digest[0];
  OPENSSL_cleanse(digest.data(), digest.size());
  return first;
}

// Each 4 bytes of entropy bring one checksum bit, and those 33 bits make exactly 3 words; other
// sizes would not end on a word boundary.
bool IsEntropySize(size_t size) {
  return size >= 16 && size <= kMaxEntropyBytes && size % 4 == 0;
}

}  // namespace

std::optional<std::string> EntropyToMnemonic(
    base::span<const uint8_t> entropy) {
  if (!IsEntropySize(entropy.size())) {
    return std::nullopt;
  }
  BitBuffer bits;
  std::copy(entropy.begin(), entropy.end(), bits.data());
  // The whole byte is stored, but the words read only its first bits: 12 words take 132 bits, 128
  // of entropy and 4 from here.
  bits.data()[entropy.size()] = ChecksumByte(entropy.data(), entropy.size());
  size_t word_count = entropy.size() * 8 * 3 / 32;
  std::string words;
  // Reserved up front so that growing never leaves a freed copy behind.
  words.reserve(word_count * (kMaxWordLength + 1));
  for (size_t i = 0; i < word_count; ++i) {
    if (i) {
      words.push_back(' ');
    }
    words.append(kBip39English[bits.Get11(i)]);
  }
  return words;
}

size_t MnemonicToEntropy(std::string_view mnemonic, base::span<uint8_t> out) {
  BitBuffer bits;
  size_t word_count = 0;
  size_t start = 0;
  while (true) {
    size_t end = mnemonic.find(' ', start);
    std::string_view word = mnemonic.substr(
        start, end == std::string_view::npos ? std::string_view::npos
                                             : end - start);
    // A leading, trailing or doubled blank yields an empty word, which is not in the list and so
    // fails the lookup.
    int index = WordIndex(word);
    // The count is tested before Set11 runs, so a 25th word cannot write past the buffer.
    if (index < 0 || word_count == kMaxWords) {
      return 0;
    }
    bits.Set11(word_count++, static_cast<unsigned>(index));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  if (word_count % 3 != 0 || word_count < 12) {
    return 0;
  }
  // 12 words give 16 bytes and 4 checksum bits, 24 words give 32 bytes and 8.
  size_t entropy_size = word_count * 4 / 3;
  size_t checksum_bits = word_count / 3;
  if (out.size() < entropy_size) {
    return 0;
  }
  // Keeps the checksum bits at the top of the byte: 4 bits give 0xf0, 8 bits give 0xff.
  uint8_t mask = static_cast<uint8_t>(0xff << (8 - checksum_bits));
  uint8_t expected = ChecksumByte(bits.data(), entropy_size) & mask;
  uint8_t actual = bits.data()[entropy_size] & mask;
  if (CRYPTO_memcmp(&expected, &actual, 1) != 0) {
    return 0;
  }
  std::copy(bits.data(), bits.data() + entropy_size, out.begin());
  return entropy_size;
}

int WordIndex(std::string_view word) {
  auto it =
      std::lower_bound(kBip39English.begin(), kBip39English.end(), word);
  // lower_bound finds the first word not below the wanted one, so equality must still be tested:
  // "aaa" lands on "abandon".
  if (it == kBip39English.end() || *it != word) {
    return -1;
  }
  return static_cast<int>(it - kBip39English.begin());
}

std::optional<std::string_view> WordAt(size_t index) {
  if (index >= kBip39English.size()) {
    return std::nullopt;
  }
  return kBip39English[index];
}

}  // namespace pelva_sync::internal
