/*
 * Rewrites audio values before a page reads them. Balanced mode multiplies the real sample or
 * magnitude by the site's factor; maximum mode takes the next value of a generator started from
 * the site's seed. The generator lives for one call, so nothing carries over between read-outs.
 * Frequency values then pass through decibels, while both time-domain read-outs share one walk
 * over the ring and differ in the final conversion.
 */
#include "renderer/palisar/vremming/audio_vremming.h"

#include <cmath>

#include "renderer/palisar/vremming/vremming_prng.h"

namespace pelva_palisar {
namespace {

// Values in [0, 0.1), the same sequence from the seed at every read-out.
class Noise {
 public:
  explicit Noise(uint64_t seed) : v_(seed) {}
  // Steps before reading, so the first value comes from the state after the seed. A state of 2^63
  // becomes 0.5 and then 0.05.
  double Next() {
    v_ = StepLfsr(v_);
    return static_cast<double>(v_) * 0x1p-64 / 10;
  }

 private:
  uint64_t v_;
};

// An input of 0 gives minus infinity and a negative one NaN; 0.01 gives about -40.
float Decibels(double linear) {
  return 20.0f * std::log10(static_cast<float>(linear));
}

// Limited to [0, 255] and truncated; NaN reads as 0.
uint8_t ToByte(double value) {
  // Negated because comparisons with NaN are false: `value <= 0` would let NaN through to the
  // cast, where the result is undefined.
  if (!(value > 0)) {
    return 0;
  }
  return value >= 255 ? 255 : static_cast<uint8_t>(value);
}

// With a ring of 8, write index 3 and FFT size 4, i = 0 gives (0 + 3 + 8 - 4) % 8 = 7 and i = 1
// gives 0. Adding the ring size before subtracting keeps the unsigned result from going below
// zero. The ring size must not be 0.
size_t RingIndex(size_t i,
                 size_t write_index,
                 size_t fft_size,
                 size_t ring_size) {
  // Reduced first so that no term can wrap around.
  return (i % ring_size + write_index % ring_size + ring_size -
          fft_size % ring_size) %
         ring_size;
}

// Fills `destination` with the ring's samples from the write index on,
// scaled or replaced by noise, each turned into the output type.
template <typename Out, typename Convert>
void ReadTimeDomain(const AudioVremmingParams& params,
                    const float* ring,
                    Out* destination,
                    size_t count,
                    size_t write_index,
                    size_t fft_size,
                    size_t ring_size,
                    Convert convert) {
  if (ring_size == 0) {
    return;
  }
  Noise noise(params.seed);
  for (size_t i = 0; i < count; ++i) {
    // Read in maximum mode too, so `ring` must be valid in both modes.
    const float sample = ring[RingIndex(i, write_index, fft_size, ring_size)];
    destination[i] =
        convert(params.maximum ? noise.Next() : sample * params.fudge_factor);
  }
}

}  // namespace

void VremmeAudioChannel(const AudioVremmingParams& params,
                        float* samples,
                        size_t count) {
  if (params.maximum) {
    Noise noise(params.seed);
    for (size_t i = 0; i < count; ++i) {
      samples[i] = static_cast<float>(noise.Next());
    }
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<float>(samples[i] * params.fudge_factor);
  }
}

void VremmeFloatFrequencyData(const AudioVremmingParams& params,
                              const float* magnitudes,
                              float* destination,
                              size_t count) {
  Noise noise(params.seed);
  for (size_t i = 0; i < count; ++i) {
    // Noise does not exceed 0.1, so maximum mode stays at or below about -20 dB.
    destination[i] = Decibels(
        params.maximum ? noise.Next() : magnitudes[i] * params.fudge_factor);
  }
}

void VremmeByteFrequencyData(const AudioVremmingParams& params,
                             const float* magnitudes,
                             uint8_t* destination,
                             size_t count,
                             double min_decibels,
                             double scale) {
  Noise noise(params.seed);
  for (size_t i = 0; i < count; ++i) {
    const float level = Decibels(
        params.maximum ? noise.Next() : magnitudes[i] * params.fudge_factor);
    // Maps the minimum to 0 and the maximum to 255: with -100 and 1/70, a level of -40 gives 60 *
    // 255 / 70 = 218.57, stored as 218. Minus infinity becomes 0.
    destination[i] = ToByte((level - min_decibels) * 255 * scale);
  }
}

void VremmeFloatTimeDomainData(const AudioVremmingParams& params,
                               const float* ring,
                               float* destination,
                               size_t count,
                               size_t write_index,
                               size_t fft_size,
                               size_t ring_size) {
  ReadTimeDomain(params, ring, destination, count, write_index, fft_size,
                 ring_size,
                 [](double value) { return static_cast<float>(value); });
}

void VremmeByteTimeDomainData(const AudioVremmingParams& params,
                              const float* ring,
                              uint8_t* destination,
                              size_t count,
                              size_t write_index,
                              size_t fft_size,
                              size_t ring_size) {
  // Silence sits at 128 and -1 at 0; +1 would be 256 and is limited to 255.
  ReadTimeDomain(params, ring, destination, count, write_index, fft_size,
                 ring_size,
                 [](double value) { return ToByte((value + 1) * 128); });
}

}  // namespace pelva_palisar
