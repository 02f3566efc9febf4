/*
 * Checks the audio read-outs against fixed numbers. A balanced factor of 1.0 leaves values
 * unscaled, so the ring walk and the conversions can be tested on their own; maximum mode is
 * compared with known noise values or with the range that noise can reach. The last test goes
 * through the session cache instead, to check the factor it derives for many sites.
 */
#include "renderer/palisar/vremming/audio_vremming.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

constexpr uint64_t kSeed = 9947086677890904859ull;
// The first noise values from kSeed, from an independent reading of the
// shift step.
constexpr float kNoise[] = {0.07696162909269333f, 0.08848081529140472f,
                            0.04424040764570236f, 0.07212020456790924f};

AudioVremmingParams Balanced(double fudge) {
  return {.fudge_factor = fudge, .seed = kSeed, .maximum = false};
}
// The factor only fills the record: noise replaces the scaled value, so 0.995 never shows in a
// result.
AudioVremmingParams Maximum() {
  return {.fudge_factor = 0.995, .seed = kSeed, .maximum = true};
}

TEST(AudioVremmingTest, ChannelIsScaledOrReplacedByNoise) {
  std::vector<float> samples = {0.5f, -1.0f, 0.0f, 0.25f};
  VremmeAudioChannel(Balanced(0.99), samples.data(), samples.size());
  // The comparison is exact, so the expected products are formed in double and narrowed
  // afterwards, as in the code under test.
  EXPECT_EQ(samples, (std::vector<float>{static_cast<float>(0.5 * 0.99),
                                         static_cast<float>(-0.99), 0.0f,
                                         static_cast<float>(0.25 * 0.99)}));
  // The second pass starts from the first one's output and must still give the same noise: neither
  // the input nor an earlier call may influence it.
  for (int read = 0; read < 2; ++read) {
    VremmeAudioChannel(Maximum(), samples.data(), samples.size());
    EXPECT_EQ(samples, std::vector<float>(std::begin(kNoise), std::end(kNoise)))
        << read;
  }
}

TEST(AudioVremmingTest, TimeDomainReadsRingFromWriteIndex) {
  std::vector<float> ring(8);
  for (size_t i = 0; i < ring.size(); ++i) {
    // Multiples of 1/8 are exact in float and differ per slot, so each value read identifies the
    // slot it came from.
    ring[i] = static_cast<float>(i) / 8;
  }
  static const struct {
    size_t write_index;
    size_t fft_size;
    std::vector<size_t> expected_indices;
  } kCases[] = {
      {3, 4, {7, 0, 1, 2}},
      {0, 4, {4, 5, 6, 7}},
      // Sizes past the ring wrap instead of reading outside it.
      {11, 12, {7, 0, 1, 2}},
      {std::numeric_limits<size_t>::max(), 1, {6, 7, 0, 1}},
  };
  // The third case reduces to write index 3 and FFT size 4, the same as the first. In the last,
  // the largest size_t is 7 modulo 8, so the first index is (0 + 7 + 8 - 1) % 8 = 6.
  for (const auto& c : kCases) {
    std::vector<float> values(4);
    VremmeFloatTimeDomainData(Balanced(1.0), ring.data(), values.data(), 4,
                              c.write_index, c.fft_size, ring.size());
    std::vector<float> expected;
    for (size_t index : c.expected_indices) {
      expected.push_back(ring[index]);
    }
    EXPECT_EQ(values, expected) << c.write_index << " " << c.fft_size;
  }
  // An empty ring must leave the destination alone, hence a starting value that can be recognised
  // afterwards.
  float untouched = 7;
  VremmeFloatTimeDomainData(Balanced(1.0), ring.data(), &untouched, 1, 0, 0, 0);
  EXPECT_EQ(untouched, 7);
}

TEST(AudioVremmingTest, ByteTimeDomain) {
  const std::vector<float> ring = {-1.5f,
                                   -1.0f,
                                   0.0f,
                                   0.5f,
                                   0.999f,
                                   2.0f,
                                   std::numeric_limits<float>::quiet_NaN(),
                                   0.0f};
  std::vector<uint8_t> values(ring.size());
  // Write index 0 with an FFT size equal to the ring's makes value i read slot i. Then 0.5 gives
  // 1.5 * 128 = 192, 0.999 gives 255.87 and is truncated to 255, and -1.5, 2.0 and NaN exercise
  // the limits.
  VremmeByteTimeDomainData(Balanced(1.0), ring.data(), values.data(),
                           values.size(), 0, ring.size(), ring.size());
  EXPECT_EQ(values, (std::vector<uint8_t>{0, 0, 128, 192, 255, 255, 0, 128}));

  // The first noise value gives 1.07696 * 128 = 137.85, read as 137.
  VremmeByteTimeDomainData(Maximum(), ring.data(), values.data(), 4, 0,
                           ring.size(), ring.size());
  EXPECT_EQ(std::vector<uint8_t>(values.begin(), values.begin() + 4),
            (std::vector<uint8_t>{137, 139, 133, 137}));
  std::vector<uint8_t> many(2048);
  std::vector<float> silent(kAnalyserRingSize);
  VremmeByteTimeDomainData(Maximum(), silent.data(), many.data(), many.size(),
                           5, many.size(), silent.size());
  // Noise between 0 and 0.1 gives at most 1.1 * 128 = 140.8, hence the upper bound of 140.
  for (uint8_t value : many) {
    ASSERT_GE(value, 128);
    ASSERT_LE(value, 140);
  }
}

TEST(AudioVremmingTest, FrequencyData) {
  // 0 dB lies above the maximum and is limited to 255. The row at -100 dB sits on the minimum,
  // where a small rounding error either way still reads as 0.
  static const struct {
    float magnitude;
    float decibels;
    uint8_t byte;  // minimum -100 dB, maximum -30 dB
  } kCases[] = {
      {1.0f, 0.0f, 255},
      {0.01f, -40.0f, 218},
      {0.00001f, -100.0f, 0},
      {0.0f, -std::numeric_limits<float>::infinity(), 0},
  };
  for (const auto& c : kCases) {
    float decibels;
    uint8_t byte;
    VremmeFloatFrequencyData(Balanced(1.0), &c.magnitude, &decibels, 1);
    VremmeByteFrequencyData(Balanced(1.0), &c.magnitude, &byte, 1, -100,
                            1.0 / 70);
    // The difference of two infinities is NaN, so this case is compared for equality, not
    // nearness.
    if (std::isinf(c.decibels)) {
      EXPECT_EQ(decibels, c.decibels) << c.magnitude;
    } else {
      EXPECT_NEAR(decibels, c.decibels, 1e-4) << c.magnitude;
    }
    EXPECT_EQ(byte, c.byte) << c.magnitude;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Starts away from 0, so the check shows that a byte was written.
  uint8_t byte = 9;
  VremmeByteFrequencyData(Balanced(1.0), &nan, &byte, 1, -100, 1.0 / 70);
  EXPECT_EQ(byte, 0);

  // Unscaled, a magnitude of 1.0 would read 0 dB; the bound of about -20 dB below shows that noise
  // took its place.
  std::vector<float> magnitudes(1024, 1.0f);
  std::vector<float> first(magnitudes.size());
  std::vector<float> second(magnitudes.size());
  VremmeFloatFrequencyData(Maximum(), magnitudes.data(), first.data(),
                           first.size());
  VremmeFloatFrequencyData(Maximum(), magnitudes.data(), second.data(),
                           second.size());
  EXPECT_EQ(first, second);
  for (float value : first) {
    ASSERT_LE(value, 20 * std::log10(0.1f));
  }
}

TEST(AudioVremmingTest, FudgeFactorStaysBelowOneOverManySites) {
  // Handed to each cache by pointer, so it is declared outside the loop and outlives them.
  FixedLevelSource client(VremmingLevel::kBalanced);
  for (int site = 0; site < 10000; ++site) {
    const std::string url = "https://site" + std::to_string(site) + ".com/";
    // A new cache per site with the same session key, so only the origin varies.
    PelvaSessionCache cache({.top_origin = url::Origin::Create(GURL(url)),
                             .session_key = 12345,
                             .client = &client});
    ASSERT_TRUE(cache.audio_params()) << url;
    ASSERT_GE(cache.audio_params()->fudge_factor, 0.99) << url;
    // Exactly 1.0 is excluded because it would leave the samples unchanged.
    ASSERT_LT(cache.audio_params()->fudge_factor, 1.0) << url;
  }
}

}  // namespace
}  // namespace pelva_palisar
