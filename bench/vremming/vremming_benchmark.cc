// Canvas read-back perturbation against its floor: one HMAC-SHA256 over the
// same full-HD 8-bit read-back. The perturbation should cost at most a
// quarter more than the hash alone.

#include <benchmark/benchmark.h>

#include <vector>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "renderer/palisar/vremming/vremme_image_data.h"
#include "url/gurl.h"

namespace {

std::vector<uint8_t> FullHdReadBack() {
  std::vector<uint8_t> pixels(1920 * 1080 * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The product alone repeats every 256 bytes; the shifted index adds one for each 4096 bytes,
    // so byte 0 is 0 and byte 4096 is 1. The pattern is fixed, which gives both benchmarks the
    // same starting input.
    pixels[i] = static_cast<uint8_t>(i * 31 + (i >> 12));
  }
  return pixels;
}

void BM_VremmeImageData(benchmark::State& state) {
  // Declared before the cache, which is given its address, so that it is destroyed after it.
  pelva_palisar::FixedLevelSource client(
      pelva_palisar::VremmingLevel::kBalanced);
  pelva_palisar::PelvaSessionCache cache(
      {.top_origin = url::Origin::Create(GURL("https://example.com/")),
       .session_key = 12345,
       .client = &client});
  std::vector<uint8_t> pixels = FullHdReadBack();
  for (auto _ : state) {
    // The buffer is not refilled between iterations, since that would count towards the measured
    // time; each call works on what the last one left.
    pelva_palisar::VremmeImageData(cache, pixels.data(), pixels.size(), 1);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(state.iterations() * pixels.size());
}
BENCHMARK(BM_VremmeImageData);

void BM_HmacSha256OfReadBack(benchmark::State& state) {
  const std::vector<uint8_t> pixels = FullHdReadBack();
  const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (auto _ : state) {
    // Handing over the digest keeps the compiler from dropping the hash as unused.
    benchmark::DoNotOptimize(pelva_palisar::HmacSha256(
        key, sizeof(key), pixels.data(), pixels.size()));
  }
  state.SetBytesProcessed(state.iterations() * pixels.size());
}
BENCHMARK(BM_HmacSha256OfReadBack);

}  // namespace

BENCHMARK_MAIN();
