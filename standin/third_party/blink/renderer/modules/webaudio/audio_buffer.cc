/*
 * Hands a page a buffer's samples, as the channel's own array or as a copy, and runs the
 * embedder's channel step on the way out. The flag kept for each channel links the two reads: it
 * decides whether a copy still needs the step.
 */
#include "third_party/blink/renderer/modules/webaudio/audio_buffer.h"

#include <algorithm>

#include "third_party/blink/renderer/core/execution_context/execution_context.h"
#include "third_party/blink/renderer/modules/webaudio/audio_vremming_hooks.h"

namespace blink {

AudioBuffer::AudioBuffer(ExecutionContext* context,
                         size_t number_of_channels,
                         size_t length,
                         float sample_rate)
    : context_(context),
      length_(length),
      sample_rate_(sample_rate),
      channels_(number_of_channels, std::vector<float>(length)),
      vremmed_(number_of_channels, false) {}

AudioBuffer::~AudioBuffer() = default;

float* AudioBuffer::getChannelData(size_t channel) {
  if (channel >= channels_.size()) {
    return nullptr;
  }
  std::vector<float>& samples = channels_[channel];
  if (!vremmed_[channel] && !samples.empty() && context_ &&
      GetAudioVremmingHooks().vremme_channel) {
    // A false result, meaning nothing was changed, leaves the flag clear, so the next call asks
    // the step again.
    vremmed_[channel] = GetAudioVremmingHooks().vremme_channel(
        *context_, samples.data(), samples.size());
  }
  return samples.data();
}

void AudioBuffer::copyFromChannel(float* destination,
                                  size_t destination_length,
                                  size_t channel,
                                  size_t offset) {
  if (channel >= channels_.size() || offset >= length_) {
    return;
  }
  // With length_ 128, offset 100 and room for 64, count is min(28, 64) = 28. The return above
  // keeps the subtraction from wrapping.
  const size_t count = std::min(length_ - offset, destination_length);
  std::copy_n(channels_[channel].begin() + offset, count, destination);
  // A channel already changed in place is copied as the page has it.
  if (!vremmed_[channel] && count && context_ &&
      GetAudioVremmingHooks().vremme_channel) {
    // Changes the copy alone; the channel and its flag stay untouched.
    GetAudioVremmingHooks().vremme_channel(*context_, destination, count);
  }
}

}  // namespace blink
