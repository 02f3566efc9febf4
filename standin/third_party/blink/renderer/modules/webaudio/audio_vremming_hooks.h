// The embedder's steps where Web Audio hands samples and spectra to a page,
// installed at start-up: one that changes samples read from a buffer, and
// one that gives a new analyser the protection it keeps for its life. An
// unset step leaves the platform's values.
//
//   blink::SetAudioVremmingHooks({.vremme_channel = &Scale,
//                                 .make_analyser_vremming = &Make});
//
// Threading: the audio context's thread; install before pages run.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_AUDIO_VREMMING_HOOKS_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_AUDIO_VREMMING_HOOKS_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>

namespace blink {

class ExecutionContext;

// An analyser's read-outs under the protection it took when made. Each
// fills `count` values of `destination`.
class AnalyserVremming {
 public:
  virtual ~AnalyserVremming() = default;
  virtual void FloatFrequencyData(const float* magnitudes,
                                  float* destination,
                                  size_t count) = 0;
  virtual void ByteFrequencyData(const float* magnitudes,
                                 uint8_t* destination,
                                 size_t count,
                                 double min_decibels,
                                 double scale) = 0;
  // Value i reads ring index (i + write_index + ring_size - fft_size) mod
  // ring_size.
  virtual void FloatTimeDomainData(const float* ring,
                                   float* destination,
                                   size_t count,
                                   size_t write_index,
                                   size_t fft_size,
                                   size_t ring_size) = 0;
  virtual void ByteTimeDomainData(const float* ring,
                                  uint8_t* destination,
                                  size_t count,
                                  size_t write_index,
                                  size_t fft_size,
                                  size_t ring_size) = 0;
};

struct AudioVremmingHooks {
  // Changes `count` samples in place; false (nothing changed) when the
  // page's audio is not protected.
  bool (*vremme_channel)(ExecutionContext& context,
                         float* samples,
                         size_t count) = nullptr;
  // Null when the page's audio is not protected.
  std::unique_ptr<AnalyserVremming> (*make_analyser_vremming)(
      ExecutionContext& context) = nullptr;
};

void SetAudioVremmingHooks(const AudioVremmingHooks& hooks);
const AudioVremmingHooks& GetAudioVremmingHooks();

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_AUDIO_VREMMING_HOOKS_H_
