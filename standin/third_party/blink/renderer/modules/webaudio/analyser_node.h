// An analyser node: the page reads the smoothed spectrum of its input and
// the last fft_size input samples. There is no signal path here; tests
// feed the bin magnitudes and the input ring. A node made in a protected
// page keeps that page's protection for its life, and its read-outs then
// replace the platform's conversions.
//
//   blink::AnalyserNode analyser(&window);
//   analyser.SetMagnitudesForTesting(magnitudes);
//   analyser.getFloatFrequencyData(values.data(), values.size());
//
// Threading: the audio context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_ANALYSER_NODE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_ANALYSER_NODE_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <vector>

namespace blink {

class AnalyserVremming;
class ExecutionContext;

class AnalyserNode {
 public:
  // The analyser's ring of input samples.
  static constexpr size_t kInputBufferSize = 65536;

  // `context` null: no script context, no protection.
  explicit AnalyserNode(ExecutionContext* context, size_t fft_size = 2048);
  AnalyserNode(const AnalyserNode&) = delete;
  AnalyserNode& operator=(const AnalyserNode&) = delete;
  ~AnalyserNode();

  size_t fftSize() const { return fft_size_; }
  size_t frequencyBinCount() const { return fft_size_ / 2; }
  double minDecibels() const { return min_decibels_; }
  double maxDecibels() const { return max_decibels_; }
  void setDecibels(double min_decibels, double max_decibels) {
    min_decibels_ = min_decibels;
    max_decibels_ = max_decibels;
  }

  // Each fills min(length, bin count) or min(length, fft size) values.
  void getFloatFrequencyData(float* destination, size_t length);
  void getByteFrequencyData(uint8_t* destination, size_t length);
  void getFloatTimeDomainData(float* destination, size_t length);
  void getByteTimeDomainData(uint8_t* destination, size_t length);

  // REQUIRES: frequencyBinCount() values.
  void SetMagnitudesForTesting(std::vector<float> magnitudes);
  // REQUIRES: kInputBufferSize samples; `write_index` below it.
  void SetInputForTesting(std::vector<float> ring, size_t write_index);

 private:
  double RangeScale() const;

  const size_t fft_size_;
  double min_decibels_ = -100;
  double max_decibels_ = -30;
  std::vector<float> magnitudes_;
  std::vector<float> ring_;
  size_t write_index_ = 0;
  // The page's protection when the node was made; null without.
  const std::unique_ptr<AnalyserVremming> vremming_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBAUDIO_ANALYSER_NODE_H_
