/*
 * Checks audio buffers and analysers as a page reads them, across the shared table of protection
 * cases. Buffer tests compare page reads with the raw channel, which shows when the stored samples
 * change and that they change once. Analyser tests set known magnitudes and input, then work out
 * the expected read-outs from the page's own parameters. The highest level is tested apart, by
 * range, because it replaces the audio with noise.
 */
#include "renderer/palisar/vremming_sites/audio_vremming_site.h"

#include <stdint.h>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "renderer/palisar/vremming/audio_vremming.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/renderer/modules/webaudio/analyser_node.h"
#include "third_party/blink/renderer/modules/webaudio/audio_buffer.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;

constexpr size_t kLength = 64;

// Runs from -0.8 at index 0 to 0.775 at index 63. The extra 0.01 per channel keeps two channels
// from holding equal samples.
void FillRamp(blink::AudioBuffer& buffer) {
  for (size_t channel = 0; channel < buffer.numberOfChannels(); ++channel) {
    std::vector<float>& samples = buffer.RawChannelForTesting(channel);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = (static_cast<float>(i) - 32) / 40 + channel * 0.01f;
    }
  }
}

// Takes a snapshot, since getChannelData points at samples held by the buffer. The channel must
// exist, because a missing one gives null.
std::vector<float> ChannelData(blink::AudioBuffer& buffer, size_t channel) {
  const float* data = buffer.getChannelData(channel);
  return std::vector<float>(data, data + buffer.length());
}

class AudioVremmingTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
};

TEST_F(AudioVremmingTest, ChannelDataIsScaledOnceAndReadsAgree) {
  for (const ProtectionCase& c : kProtectionCases) {
    VremmingTestPage page(OptionsFor(c, T::PELVA_WEBCOMPAT_AUDIO));
    blink::AudioBuffer buffer(&page.window(), 2, kLength, 44100);
    FillRamp(buffer);
    // Has to be a copy: the buffer's own samples are changed in place further down.
    const std::vector<float> raw = buffer.RawChannelForTesting(0);
    std::vector<float> expected = raw;
    if (c.changed) {
      VremmeAudioChannel(*page.cache().audio_params(), expected.data(),
                         expected.size());
    }
    // The case's index, worked out from its address, which needs c to be a reference into the
    // table and not a copy.
    const int which = static_cast<int>(&c - kProtectionCases);

    // The page's copy before any in-place read, then the buffer's own.
    std::vector<float> copy(kLength);
    buffer.copyFromChannel(copy.data(), copy.size(), 0, 0);
    EXPECT_EQ(copy, expected) << which;
    // copyFromChannel changes the page's copy alone, so the stored samples are still raw here.
    EXPECT_EQ(buffer.RawChannelForTesting(0), raw) << which;
    EXPECT_EQ(ChannelData(buffer, 0), expected) << which;
    // Later reads give the same samples: the audio is not damaged further.
    EXPECT_EQ(ChannelData(buffer, 0), expected) << which;
    // The stored samples are changed by now, so this path must copy them as they are; scaling
    // again would give a different result.
    buffer.copyFromChannel(copy.data(), copy.size(), 0, 0);
    EXPECT_EQ(copy, expected) << which;
    // Each channel is changed on its own first read.
    const std::vector<float> raw1 = buffer.RawChannelForTesting(1);
    // raw1 is taken after the reads of channel 0. Had those changed channel 1 as well, raw1 would
    // already hold changed samples and the two would compare equal.
    EXPECT_EQ(ChannelData(buffer, 1) != raw1, c.changed) << which;
  }
}

TEST_F(AudioVremmingTest, CopyFromChannelBounds) {
  VremmingTestPage page({.level = VremmingLevel::kOff});
  blink::AudioBuffer buffer(&page.window(), 1, kLength, 44100);
  FillRamp(buffer);
  // 7 lies outside the ramp, so a slot that still holds it was not written.
  std::vector<float> copy(8, 7.0f);
  // Starts at 61 with room for 8, but samples 61, 62 and 63 are all that remain: slots 0 to 2 are
  // filled and slot 3 keeps its 7.
  buffer.copyFromChannel(copy.data(), copy.size(), 0, kLength - 3);
  EXPECT_EQ(copy[2], buffer.RawChannelForTesting(0)[kLength - 1]);
  EXPECT_EQ(copy[3], 7.0f);
  // A start at the very end and a channel that does not exist both copy nothing.
  buffer.copyFromChannel(copy.data(), copy.size(), 0, kLength);
  buffer.copyFromChannel(copy.data(), copy.size(), 1, 0);
  EXPECT_EQ(copy[3], 7.0f);
  EXPECT_EQ(buffer.getChannelData(1), nullptr);
}

TEST_F(AudioVremmingTest, MaximumNoiseIsFixedPerRead) {
  VremmingTestPage page({.level = VremmingLevel::kMaximum});
  blink::AudioBuffer buffer(&page.window(), 1, kLength, 44100);
  FillRamp(buffer);
  for (float sample : ChannelData(buffer, 0)) {
    EXPECT_GE(sample, 0.0f);
    EXPECT_LT(sample, 0.1f);
  }
  blink::AnalyserNode analyser(&page.window(), 256);
  std::vector<float> first(256), second(256);
  analyser.getFloatTimeDomainData(first.data(), first.size());
  analyser.getFloatTimeDomainData(second.data(), second.size());
  // Repeated reads must match, or a page could average the noise away.
  EXPECT_EQ(first, second);
  std::vector<uint8_t> bytes(256);
  analyser.getByteTimeDomainData(bytes.data(), bytes.size());
  std::vector<float> decibels(128);
  analyser.getFloatFrequencyData(decibels.data(), decibels.size());
  for (size_t i = 0; i < 256; ++i) {
    EXPECT_GE(first[i], 0.0f);
    EXPECT_LT(first[i], 0.1f);
    // A byte is 128 * (1 + sample) cut to a whole number, so samples from 0 up to 0.1 give 128 to
    // 140.
    EXPECT_GE(bytes[i], 128);
    EXPECT_LE(bytes[i], 140);
  }
  for (float value : decibels) {
    // The noise stands in for magnitudes too, and 0.1 is -20 decibels.
    EXPECT_LE(value, 20 * std::log10(0.1f));
  }
}

TEST_F(AudioVremmingTest, AnalyserReadOutsFollowThePagesParameters) {
  std::vector<float> magnitudes(128);
  std::vector<float> ring(blink::AnalyserNode::kInputBufferSize);
  for (size_t i = 0; i < magnitudes.size(); ++i) {
    // Starts at 0.001 and not 0, whose logarithm is infinite.
    magnitudes[i] = 0.001f * (i + 1);
  }
  for (size_t i = 0; i < ring.size(); ++i) {
    ring[i] = std::sin(i * 0.01f) * 0.8f;
  }
  for (const ProtectionCase& c : kProtectionCases) {
    // Maximum replaces the values with noise (tested above).
    if (c.level == VremmingLevel::kMaximum && !c.excepted) {
      continue;
    }
    VremmingTestPage page(OptionsFor(c, T::PELVA_WEBCOMPAT_AUDIO));
    blink::AnalyserNode analyser(&page.window(), 256);
    analyser.SetMagnitudesForTesting(magnitudes);
    // The next write position is 1000, so the 256 samples read back are those at 744 to 999.
    analyser.SetInputForTesting(ring, 1000);
    const std::optional<AudioVremmingParams>& params =
        page.cache().audio_params();
    // Without parameters the factor is 1, so the same formulas then check that values pass through
    // unchanged.
    const double fudge = params ? params->fudge_factor : 1;
    const int which = static_cast<int>(&c - kProtectionCases);
    EXPECT_EQ(params.has_value(), c.changed) << which;

    std::vector<float> decibels(128);
    analyser.getFloatFrequencyData(decibels.data(), decibels.size());
    std::vector<float> samples(256);
    analyser.getFloatTimeDomainData(samples.data(), samples.size());
    for (size_t i = 0; i < 128; ++i) {
      // The scaled magnitude is narrowed to float before the logarithm, to keep the expected value
      // within the few rounding steps that the comparison allows.
      EXPECT_FLOAT_EQ(
          decibels[i],
          20 * std::log10(static_cast<float>(magnitudes[i] * fudge)))
          << which << " bin " << i;
    }
    for (size_t i = 0; i < 256; ++i) {
      EXPECT_FLOAT_EQ(
          samples[i],
          static_cast<float>(ring[(i + 1000 - 256) % ring.size()] * fudge))
          << which << " sample " << i;
    }
  }
}

// The factor must be the same across one site's hosts and paths, but differ between sites and
// between tokens, so that it cannot link them.
TEST_F(AudioVremmingTest, FudgeIsPerSiteAndToken) {
  auto fudge = [](const VremmingTestPage::Options& options) {
    VremmingTestPage page(options);
    blink::AudioBuffer buffer(&page.window(), 1, 1, 44100);
    // With a sample of 1, the value read back is the factor itself.
    buffer.RawChannelForTesting(0)[0] = 1.0f;
    return buffer.getChannelData(0)[0];
  };
  const float a = fudge({.url = "https://a.com/", .token = 1});
  EXPECT_GE(a, 0.99f);
  EXPECT_LT(a, 1.0f);
  EXPECT_EQ(fudge({.url = "https://sub.a.com/x", .token = 1}), a);
  EXPECT_NE(fudge({.url = "https://b.com/", .token = 1}), a);
  EXPECT_NE(fudge({.url = "https://a.com/", .token = 2}), a);

  // A buffer without a script context keeps its samples.
  blink::AudioBuffer orphan(nullptr, 1, 1, 44100);
  orphan.RawChannelForTesting(0)[0] = 1.0f;
  EXPECT_EQ(orphan.getChannelData(0)[0], 1.0f);
}

}  // namespace
}  // namespace pelva_palisar
