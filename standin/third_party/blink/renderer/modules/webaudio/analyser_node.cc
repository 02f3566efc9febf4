/*
 * Serves an audio analyser's frequency and waveform data as floats or bytes. Each getter limits
 * the count to what the node holds, then either hands the raw buffers to the AnalyserVremming
 * object taken at construction or computes the plain values itself. Frequency getters read
 * magnitudes_, while time-domain getters read the latest fft_size_ samples of ring_, which end
 * just before write_index_.
 */
#include "third_party/blink/renderer/modules/webaudio/analyser_node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/check.h"
#include "base/check_op.h"
#include "third_party/blink/renderer/core/execution_context/execution_context.h"
#include "third_party/blink/renderer/modules/webaudio/audio_vremming_hooks.h"

namespace blink {
namespace {

std::unique_ptr<AnalyserVremming> TakeVremming(ExecutionContext* context) {
  if (!context || !GetAudioVremmingHooks().make_analyser_vremming) {
    return nullptr;
  }
  return GetAudioVremmingHooks().make_analyser_vremming(*context);
}

uint8_t ToByte(double value) {
  // Clamping comes first because converting an out-of-range double to uint8_t is undefined; the
  // cast then drops the fraction.
  return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

AnalyserNode::AnalyserNode(ExecutionContext* context, size_t fft_size)
    : fft_size_(fft_size),
      magnitudes_(fft_size / 2),
      ring_(kInputBufferSize),
      vremming_(TakeVremming(context)) {}

AnalyserNode::~AnalyserNode() = default;

double AnalyserNode::RangeScale() const {
  // Equal limits would divide by zero, so the scale falls back to 1.
  return max_decibels_ == min_decibels_ ? 1
                                        : 1 / (max_decibels_ - min_decibels_);
}

void AnalyserNode::getFloatFrequencyData(float* destination, size_t length) {
  // Elements of the destination past count are left untouched.
  const size_t count = std::min(length, frequencyBinCount());
  if (vremming_) {
    vremming_->FloatFrequencyData(magnitudes_.data(), destination, count);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // A magnitude of 0 gives minus infinity here, while the byte version clamps it to 0.
    destination[i] = 20 * std::log10(magnitudes_[i]);
  }
}

void AnalyserNode::getByteFrequencyData(uint8_t* destination, size_t length) {
  const size_t count = std::min(length, frequencyBinCount());
  if (vremming_) {
    vremming_->ByteFrequencyData(magnitudes_.data(), destination, count,
                                 min_decibels_, RangeScale());
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    const double decibels = 20 * std::log10(magnitudes_[i]);
    // With limits of -100 and -30, a magnitude of 0.01 is -40 dB, so 255 * 60 / 70 gives 218.
    destination[i] = ToByte(255 * (decibels - min_decibels_) * RangeScale());
  }
}

void AnalyserNode::getFloatTimeDomainData(float* destination, size_t length) {
  const size_t count = std::min(length, fft_size_);
  if (vremming_) {
    vremming_->FloatTimeDomainData(ring_.data(), destination, count,
                                   write_index_, fft_size_, ring_.size());
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // Adding the ring size before subtracting keeps the unsigned sum from wrapping below zero.
    // With a ring of 8, fft_size_ 4 and write_index_ 2, the slots read are 6, 7, 0 and 1, oldest
    // first.
    destination[i] =
        ring_[(i + write_index_ + ring_.size() - fft_size_) % ring_.size()];
  }
}

void AnalyserNode::getByteTimeDomainData(uint8_t* destination, size_t length) {
  const size_t count = std::min(length, fft_size_);
  if (vremming_) {
    vremming_->ByteTimeDomainData(ring_.data(), destination, count,
                                  write_index_, fft_size_, ring_.size());
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    const float sample =
        ring_[(i + write_index_ + ring_.size() - fft_size_) % ring_.size()];
    // Silence maps to 128 and -1 to 0; +1 gives 256, which is clamped to 255.
    destination[i] = ToByte(128 * (sample + 1));
  }
}

void AnalyserNode::SetMagnitudesForTesting(std::vector<float> magnitudes) {
  CHECK_EQ(magnitudes.size(), frequencyBinCount());
  magnitudes_ = std::move(magnitudes);
}

void AnalyserNode::SetInputForTesting(std::vector<float> ring,
                                      size_t write_index) {
  // The getters wrap by ring_.size(), so the replacement must keep the full buffer length and the
  // index must lie inside it.
  CHECK_EQ(ring.size(), kInputBufferSize);
  CHECK_LT(write_index, kInputBufferSize);
  ring_ = std::move(ring);
  write_index_ = write_index;
}

}  // namespace blink
