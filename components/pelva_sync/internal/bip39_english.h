// The English BIP-39 word list: 2048 lower-case words in ascending byte
// order, so a word's index can be found by binary search.
//
//   std::string_view word = kBip39English[index];  // index < 2048
//
// Threading: immutable data.

#ifndef COMPONENTS_PELVA_SYNC_INTERNAL_BIP39_ENGLISH_H_
#define COMPONENTS_PELVA_SYNC_INTERNAL_BIP39_ENGLISH_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace pelva_sync::internal {

inline constexpr size_t kBip39WordCount = 2048;

extern const std::array<std::string_view, kBip39WordCount> kBip39English;

}  // namespace pelva_sync::internal

#endif  // COMPONENTS_PELVA_SYNC_INTERNAL_BIP39_ENGLISH_H_
