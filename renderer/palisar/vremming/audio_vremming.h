// Audio vremming: the samples and spectra a page reads back are scaled by a
// per-site factor just below 1 (balanced) or replaced by small noise that
// restarts from the site's seed at every read-out (maximum).
//
//   if (const auto& params = cache.audio_params())
//     VremmeAudioChannel(*params, samples, count);
//
// Cost: one multiply, or one shift step and conversion, per value; no
// allocation. Threading: the thread that reads the values.

#ifndef RENDERER_PALISAR_VREMMING_AUDIO_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_AUDIO_VREMMING_H_

#include <stddef.h>
#include <stdint.h>

#include "renderer/palisar/vremming/pelva_session_cache.h"

namespace pelva_palisar {

// The analyser's ring of input samples.
inline constexpr size_t kAnalyserRingSize = 65536;

// Changes `count` samples in place.
void VremmeAudioChannel(const AudioVremmingParams& params,
                        float* samples,
                        size_t count);

// The analyser read-outs: each fills `count` values of `destination` from
// the smoothed bin magnitudes or from the input ring, where value i reads
// ring index (i + write_index + ring_size - fft_size) mod ring_size.
// REQUIRES: `magnitudes` holds `count` values; `ring` holds `ring_size`.
// Nothing is written when `ring_size` is 0.
void VremmeFloatFrequencyData(const AudioVremmingParams& params,
                              const float* magnitudes,
                              float* destination,
                              size_t count);
// `scale` is 1 / (maximum - minimum decibels), or 1 when they are equal.
// A NaN level reads as 0.
void VremmeByteFrequencyData(const AudioVremmingParams& params,
                             const float* magnitudes,
                             uint8_t* destination,
                             size_t count,
                             double min_decibels,
                             double scale);
void VremmeFloatTimeDomainData(const AudioVremmingParams& params,
                               const float* ring,
                               float* destination,
                               size_t count,
                               size_t write_index,
                               size_t fft_size,
                               size_t ring_size);
void VremmeByteTimeDomainData(const AudioVremmingParams& params,
                              const float* ring,
                              uint8_t* destination,
                              size_t count,
                              size_t write_index,
                              size_t fft_size,
                              size_t ring_size);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_AUDIO_VREMMING_H_
