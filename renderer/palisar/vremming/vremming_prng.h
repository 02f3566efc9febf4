// The generators every vremming site draws from: the session generator,
// seeded with one 64-bit word, and the 64-bit shift step that random
// strings, canvas and audio vremming walk.
//
//   VremmingPrng prng = MakeVremmingPrng(seed_word);
//   uint64_t first = prng();
//
// Threading: plain values; made per use by one thread and never kept.

#ifndef RENDERER_PALISAR_VREMMING_VREMMING_PRNG_H_
#define RENDERER_PALISAR_VREMMING_VREMMING_PRNG_H_

#include <stdint.h>

#include "absl/random/internal/randen_engine.h"

namespace pelva_palisar {

using VremmingPrng = absl::random_internal::randen_engine<uint64_t>;

// Seeding from one word zeroes the two inner-state words and fills the
// thirty outer ones with it; the first draw runs the first permutation.
inline VremmingPrng MakeVremmingPrng(uint64_t seed) {
  VremmingPrng prng;
  prng.seed(seed);
  return prng;
}

// Bits 0 to 61 of the result are bits 1 to 62 of `v`; bit 62 is bit 63 of
// `v` or'ed with bit 0 xor bit 1; bit 63 is bit 1 xor bit 2.
constexpr uint64_t StepLfsr(uint64_t v) {
  return (v >> 1) | (((v << 62) ^ (v << 61)) & 0xC000000000000000ull);
}

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_VREMMING_PRNG_H_
