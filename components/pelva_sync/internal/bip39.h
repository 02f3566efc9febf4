// BIP-39 mnemonics in the English list: entropy bytes to words and back,
// with the SHA-256 checksum the standard appends.
//
//   std::optional<std::string> words = EntropyToMnemonic(seed);
//   size_t written = MnemonicToEntropy(*words, out);  // 0 on failure
//
// The word text and every intermediate buffer hold secrets: the functions
// wipe their own working copies; callers wipe what they are given.
// Threading: pure functions.

#ifndef COMPONENTS_PELVA_SYNC_INTERNAL_BIP39_H_
#define COMPONENTS_PELVA_SYNC_INTERNAL_BIP39_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/containers/span.h"

namespace pelva_sync::internal {

// The most entropy a mnemonic carries (24 words).
inline constexpr size_t kMaxEntropyBytes = 32;

// Words joined by single blanks, or nullopt unless `entropy` is 16 to 32
// bytes long and a multiple of 4.
std::optional<std::string> EntropyToMnemonic(base::span<const uint8_t> entropy);

// Decodes 12, 15, 18, 21 or 24 known words joined by single blanks with a
// valid checksum into the front of `out`, and returns the number of bytes
// written (16 to 32). Returns 0, leaving `out` as it was, for any other
// text or when `out` is too short.
size_t MnemonicToEntropy(std::string_view mnemonic, base::span<uint8_t> out);

// The index of `word` in the list, or -1.
int WordIndex(std::string_view word);
// The word at `index`, or nullopt past the end of the list.
std::optional<std::string_view> WordAt(size_t index);

}  // namespace pelva_sync::internal

#endif  // COMPONENTS_PELVA_SYNC_INTERNAL_BIP39_H_
