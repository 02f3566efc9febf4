/*
 * Connects the engine's Web Audio code to the vremming functions through two callbacks. One
 * changes a channel's samples in place, and the other makes an object that an analyser uses for
 * its read-outs. Both look up the audio parameters in the context's session cache, and missing
 * parameters mean that the audio stays as it is.
 */
#include "renderer/palisar/vremming_sites/audio_vremming_site.h"

#include <memory>

#include "renderer/palisar/vremming/audio_vremming.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "third_party/blink/renderer/modules/webaudio/audio_vremming_hooks.h"

namespace pelva_palisar {
namespace {

class ParamsAnalyserVremming : public blink::AnalyserVremming {
 public:
  explicit ParamsAnalyserVremming(const AudioVremmingParams& params)
      : params_(params) {}

  void FloatFrequencyData(const float* magnitudes,
                          float* destination,
                          size_t count) override {
    VremmeFloatFrequencyData(params_, magnitudes, destination, count);
  }
  void ByteFrequencyData(const float* magnitudes,
                         uint8_t* destination,
                         size_t count,
                         double min_decibels,
                         double scale) override {
    VremmeByteFrequencyData(params_, magnitudes, destination, count,
                            min_decibels, scale);
  }
  void FloatTimeDomainData(const float* ring,
                           float* destination,
                           size_t count,
                           size_t write_index,
                           size_t fft_size,
                           size_t ring_size) override {
    VremmeFloatTimeDomainData(params_, ring, destination, count, write_index,
                              fft_size, ring_size);
  }
  void ByteTimeDomainData(const float* ring,
                          uint8_t* destination,
                          size_t count,
                          size_t write_index,
                          size_t fft_size,
                          size_t ring_size) override {
    VremmeByteTimeDomainData(params_, ring, destination, count, write_index,
                             fft_size, ring_size);
  }

 private:
  // Held by value, so a read-out needs neither the context nor its cache, and the parameters stay
  // fixed for this object's life.
  const AudioVremmingParams params_;
};

// Returns whether the samples were changed. The caller must not pass the same samples twice: with
// a factor of 0.995, a sample of 1.0 would drop to 0.995 and then to about 0.990.
bool VremmeChannel(blink::ExecutionContext& context,
                   float* samples,
                   size_t count) {
  const std::optional<AudioVremmingParams>& params =
      PelvaSessionCacheFrom(context).audio_params();
  if (!params) {
    return false;
  }
  VremmeAudioChannel(*params, samples, count);
  return true;
}

std::unique_ptr<blink::AnalyserVremming> MakeAnalyserVremming(
    blink::ExecutionContext& context) {
  const std::optional<AudioVremmingParams>& params =
      PelvaSessionCacheFrom(context).audio_params();
  if (!params) {
    // Null tells the engine that this analyser has no changes to apply.
    return nullptr;
  }
  return std::make_unique<ParamsAnalyserVremming>(*params);
}

}  // namespace

// The callbacks hold no page state and find the context on each call, so one installation serves
// different pages.
void InstallAudioVremming() {
  blink::SetAudioVremmingHooks(
      {.vremme_channel = &VremmeChannel,
       .make_analyser_vremming = &MakeAnalyserVremming});
}

}  // namespace pelva_palisar
