/*
 * Runs the canvas perturbation over small pixel buffers and compares the bytes before and after.
 * MakeCache turns a URL, a token and two levels into the cache that steers the edits, and the
 * tests then ask for a fixed answer, for no change, for repeatability or for a bound on the
 * change. The early tests share the ramp buffer; the last one feeds in random images and uses
 * ReadChannel to turn raw bytes back into numbers whose distance can be measured.
 */
#include "renderer/palisar/vremming/vremme_image_data.h"

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;
using L = VremmingLevel;

// The default level and the canvas level are separate arguments so that a test can switch off
// either one while the other stays on.
PelvaSessionCache MakeCache(const char* url,
                            uint64_t token,
                            L default_level,
                            L canvas) {
  FixedLevelSource client(default_level, {{T::PELVA_WEBCOMPAT_CANVAS, canvas}});
  return PelvaSessionCache({.top_origin = url::Origin::Create(GURL(url)),
                            .session_key = token,
                            .client = &client});
}

// Sixteen 4-channel pixels. The largest value is 4 * 63 = 252, so nothing wraps and no two bytes
// are equal.
std::vector<uint8_t> Ramp4x4() {
  std::vector<uint8_t> data(64);
  for (size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<uint8_t>(4 * i);
  }
  return data;
}

// Ramp values are multiples of four, so an edited entry shows up as an odd number: index 9 holds
// 36 before and 37 after. The alpha entries at indexes 3, 7, 11 and so on keep their 12, 28 and
// 44.
TEST(VremmeImageDataTest, EightBitKnownAnswer) {
  // From an independent reading of the algorithm (HMAC keyed by the token
  // xor the seed word, 512 steps of the shift register).
  static const uint8_t kExpected[64] = {
      0,   4,   8,   12,  16,  20,  24,  28,  32,  37,  40,  44,  48,
      53,  57,  60,  65,  68,  72,  76,  80,  84,  88,  92,  97,  101,
      104, 108, 113, 116, 121, 124, 128, 133, 137, 140, 144, 148, 153,
      156, 160, 164, 168, 172, 176, 181, 184, 188, 192, 196, 201, 204,
      209, 213, 216, 220, 224, 229, 233, 236, 240, 245, 248, 252};
  // Both levels are held to the same bytes: the level decides whether edits happen, not which
  // ones.
  for (L level : {L::kBalanced, L::kMaximum}) {
    PelvaSessionCache cache =
        MakeCache("https://example.com/", 12345, level, level);
    std::vector<uint8_t> data = Ramp4x4();
    VremmeImageData(cache, data.data(), data.size(), 1);
    EXPECT_EQ(data,
              std::vector<uint8_t>(std::begin(kExpected), std::end(kExpected)))
        << static_cast<int>(level);
  }
}

TEST(VremmeImageDataTest, LeavesDataAloneWhenNotApplicable) {
  // An IP address as host leaves the pixels alone even with both levels at maximum.
  PelvaSessionCache disabled =
      MakeCache("http://127.0.0.1/", 12345, L::kMaximum, L::kMaximum);
  // This cache and the next show that one level at off is enough, whichever of the two it is.
  PelvaSessionCache default_off =
      MakeCache("https://example.com/", 12345, L::kOff, L::kMaximum);
  PelvaSessionCache canvas_off =
      MakeCache("https://example.com/", 12345, L::kMaximum, L::kOff);
  PelvaSessionCache on =
      MakeCache("https://example.com/", 12345, L::kBalanced, L::kBalanced);
  // The three short lengths are one byte less than a pixel of their width: 3 of 4, 7 of 8 and 15
  // of 16.
  static const struct {
    const char* name;
    const PelvaSessionCache* cache;
    size_t length;
    int width;
  } kCases[] = {
      {"disabled", &disabled, 64, 1},
      {"default off", &default_off, 64, 1},
      {"canvas off", &canvas_off, 64, 1},
      {"empty", &on, 0, 1},
      {"short of a pixel", &on, 3, 1},
      {"short of a half pixel", &on, 7, 2},
      {"short of a float pixel", &on, 15, 4},
  };
  for (const auto& c : kCases) {
    std::vector<uint8_t> data = Ramp4x4();
    // The buffer keeps its 64 bytes whatever length is passed, so the comparison below also
    // catches a write beyond that length.
    VremmeImageData(*c.cache, data.data(), c.length, c.width);
    EXPECT_EQ(data, Ramp4x4()) << c.name;
  }
  // A null pointer with a non-zero length must return without touching memory; the check is that
  // the call comes back.
  VremmeImageData(on, nullptr, 64, 1);
}

TEST(VremmeImageDataTest, OtherWidthsReadAsEightBit) {
  PelvaSessionCache cache =
      MakeCache("https://a.com/", 7, L::kBalanced, L::kBalanced);
  std::vector<uint8_t> expected = Ramp4x4();
  VremmeImageData(cache, expected.data(), expected.size(), 1);
  // Covers zero, a negative number, and values between and above the real widths. Each must give
  // the bytes of width 1, not merely some valid perturbation.
  for (int width : {0, 3, 5, 8, -1}) {
    std::vector<uint8_t> data = Ramp4x4();
    VremmeImageData(cache, data.data(), data.size(), width);
    EXPECT_EQ(data, expected) << width;
  }
}

TEST(VremmeImageDataTest, RepeatableForSamePixelsAndDifferentElsewhere) {
  // Takes the pixels by value, so `image` stays as it was for the next call, and builds a new
  // cache each time, so equal results can't come from state kept in a cache.
  auto perturbed = [](const char* url, uint64_t token,
                      std::vector<uint8_t> data) {
    PelvaSessionCache cache = MakeCache(url, token, L::kBalanced, L::kBalanced);
    VremmeImageData(cache, data.data(), data.size(), 1);
    return data;
  };
  std::vector<uint8_t> image(32 * 32 * 4, 0x80);
  const auto first = perturbed("https://a.com/", 1, image);
  EXPECT_NE(first, image);
  EXPECT_EQ(perturbed("https://a.com/", 1, image), first);
  // A subdomain belongs to the same site and must see the same picture.
  EXPECT_EQ(perturbed("https://sub.a.com/", 1, image), first);
  EXPECT_NE(perturbed("https://b.com/", 1, image), first);
  EXPECT_NE(perturbed("https://a.com/", 2, image), first);
  // The pixels feed the hash, so changing a single byte is enough to require another result.
  image[0] = 0x81;
  EXPECT_NE(perturbed("https://a.com/", 1, image), first);
}

TEST(VremmeImageDataTest, NonFiniteFloatsStay) {
  PelvaSessionCache cache =
      MakeCache("https://a.com/", 1, L::kBalanced, L::kBalanced);
  static const struct {
    int width;
    std::vector<uint8_t> channel;  // little-endian
  } kCases[] = {
      {2, {0x00, 0x7C}},  // +inf
      {2, {0x00, 0xFC}},  // -inf
      {2, {0x01, 0x7E}},  // NaN
      {4, {0x00, 0x00, 0x80, 0x7F}},
      {4, {0x00, 0x00, 0x80, 0xFF}},
      {4, {0x01, 0x00, 0xC0, 0x7F}},
  };
  for (const auto& c : kCases) {
    std::vector<uint8_t> data;
    // Four pixels of four channels all hold the special value, so an edit to whichever channel
    // would show.
    for (int i = 0; i < 4 * 4; ++i) {
      data.insert(data.end(), c.channel.begin(), c.channel.end());
    }
    const std::vector<uint8_t> before = data;
    VremmeImageData(cache, data.data(), data.size(), c.width);
    EXPECT_EQ(data, before) << c.width << " " << int{c.channel.back()};
  }
}

// Value and unit in the last place of a finite channel.
struct Channel {
  // When false, the other two fields are placeholder zeros and must not be compared.
  bool finite;
  double value;
  double ulp;
};

// Decodes one channel by hand so the test can measure distances in any of the three formats. For a
// half float the bytes are read low byte first: 0x3C00 has exponent 15 and mantissa 0, giving 1024
// * 2^-10 = 1 with a unit of 2^-10. Width must be 1, 2 or 4, as anything else falls through to the
// float branch.
Channel ReadChannel(const uint8_t* bytes, int width) {
  if (width == 1) {
    return {true, static_cast<double>(bytes[0]), 1};
  }
  if (width == 2) {
    const int half = bytes[0] | (bytes[1] << 8);
    const int exponent = (half >> 10) & 0x1F;
    if (exponent == 0x1F) {
      return {false, 0, 0};
    }
    const double sign = (half & 0x8000) ? -1 : 1;
    const int mantissa = half & 0x3FF;
    // Exponent 0 means zero or a subnormal: there is no implicit leading bit, and the spacing is
    // fixed at 2^-24.
    if (exponent == 0) {
      return {true, sign * std::ldexp(mantissa, -24), std::ldexp(1, -24)};
    }
    return {true, sign * std::ldexp(mantissa | 0x400, exponent - 25),
            std::ldexp(1, exponent - 25)};
  }
  float value;
  std::memcpy(&value, bytes, sizeof(value));
  if (!std::isfinite(value)) {
    return {false, 0, 0};
  }
  // The spacing is taken on the magnitude, going away from zero, so it is positive for negative
  // values too.
  const float magnitude = std::fabs(value);
  return {true, value,
          std::nextafter(magnitude, INFINITY) - static_cast<double>(magnitude)};
}

TEST(VremmeImageDataTest, RandomReadBacksStayWithinOneStep) {
  PelvaSessionCache cache =
      MakeCache("https://example.com/", 12345, L::kBalanced, L::kBalanced);
  // The fixed seed makes a failing image come back on the next run under the same `n`.
  std::mt19937_64 random(20261220);
  constexpr int kWidths[] = {1, 2, 4};
  for (int n = 0; n < 10000; ++n) {
    const int columns = 1 + static_cast<int>(random() % 64);
    const int rows = 1 + static_cast<int>(random() % 64);
    const int width = kWidths[random() % 3];
    std::vector<uint8_t> data(static_cast<size_t>(columns) * rows * 4 * width);
    // Random bytes reach bit patterns that real pictures rarely hold, such as NaNs, infinities,
    // subnormals and huge values.
    for (uint8_t& byte : data) {
      byte = static_cast<uint8_t>(random());
    }
    const std::vector<uint8_t> before = data;
    VremmeImageData(cache, data.data(), data.size(), width);
    int changed = 0;
    int steps = 0;
    for (size_t channel = 0; channel < data.size() / width; ++channel) {
      const size_t offset = channel * width;
      // Compares bytes rather than values, because a NaN is unequal to itself and would look
      // changed.
      if (std::memcmp(&data[offset], &before[offset], width) == 0) {
        continue;
      }
      ++changed;
      SCOPED_TRACE(testing::Message()
                   << n << ": " << columns << "x" << rows << " width " << width
                   << " channel " << channel);
      ASSERT_NE(channel % 4, 3u) << "alpha changed";
      const Channel old_value = ReadChannel(&before[offset], width);
      const Channel new_value = ReadChannel(&data[offset], width);
      ASSERT_TRUE(old_value.finite) << "a non-finite value changed";
      ASSERT_TRUE(new_value.finite);
      const double delta = std::fabs(new_value.value - old_value.value);
      if (width == 1) {
        // With 8 bits the distance is exactly one, even if several of the 512 edits land on the
        // same channel.
        ASSERT_EQ(delta, 1) << old_value.value << " -> " << new_value.value;
        continue;
      }
      // Each edit moves a channel by one step (after rounding to the
      // format); a channel hit more than once may move that many steps the
      // same way, so the steps add up to at most the number of edits.
      if (old_value.value >= 0 && old_value.value <= 1) {
        ASSERT_GE(new_value.value, 0);
        ASSERT_LE(new_value.value, 1);
      }
      // One edit is worth 1/255, plus one unit of the old value to allow for rounding to the
      // format. For a half float near 4096 that unit is 4 and dominates.
      const double step = 1.0 / 255 + old_value.ulp;
      // Rounds up to whole edits, with 0.01 of slack for rounding noise: a ratio of 1.005 counts
      // as one, 2.99 as three. The sum runs over the whole image, since all channels share the 512
      // edits.
      steps += static_cast<int>(std::ceil(delta / step - 0.01));
      ASSERT_LE(steps, 512) << old_value.value << " -> " << new_value.value;
    }
    ASSERT_LE(changed, 512) << n;
  }
}

}  // namespace
}  // namespace pelva_palisar
