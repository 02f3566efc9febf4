// An audio buffer: channels of float samples that a page reads with
// getChannelData (the buffer's own array) or copyFromChannel (into the
// page's array). Both pass the embedder's step first. The buffer's own
// samples are changed once per channel, on the first getChannelData, so
// that reading a channel again gives the page the same samples instead of
// damaging its audio a little more at every read.
//
//   blink::AudioBuffer buffer(&window, 2, 128, 44100);
//   float* samples = buffer.getChannelData(0);
//
// Threading: the audio context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_AUDIO_BUFFER_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_AUDIO_BUFFER_H_

#include <stddef.h>

#include <vector>

#include "base/memory/raw_ptr.h"

namespace blink {

class ExecutionContext;

class AudioBuffer {
 public:
  // `context` (null when the script context is gone) outlives the buffer.
  // Starts silent.
  AudioBuffer(ExecutionContext* context,
              size_t number_of_channels,
              size_t length,
              float sample_rate);
  AudioBuffer(const AudioBuffer&) = delete;
  AudioBuffer& operator=(const AudioBuffer&) = delete;
  ~AudioBuffer();

  size_t numberOfChannels() const { return channels_.size(); }
  size_t length() const { return length_; }
  float sampleRate() const { return sample_rate_; }

  // The channel's own samples (length() of them); null for a channel that
  // does not exist.
  float* getChannelData(size_t channel);
  // Copies min(length() - offset, destination_length) samples; nothing for
  // a channel that does not exist or an offset past the end.
  void copyFromChannel(float* destination,
                       size_t destination_length,
                       size_t channel,
                       size_t offset);

  // The samples as the platform rendered them, unchanged by any step.
  std::vector<float>& RawChannelForTesting(size_t channel) {
    return channels_[channel];
  }

 private:
  const raw_ptr<ExecutionContext> context_;
  const size_t length_;
  const float sample_rate_;
  std::vector<std::vector<float>> channels_;
  // Channels whose own samples the step has changed.
  std::vector<bool> vremmed_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_AUDIO_BUFFER_H_
