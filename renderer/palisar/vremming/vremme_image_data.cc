/*
 * Alters colour channels of a pixel buffer in place, at positions and by decisions that depend on
 * the buffer's content and the cache. An HMAC of the untouched data, keyed from the session key
 * and seed word, seeds a shift register that picks the channels, while the digest's bits decide
 * which of them change. Bytes have their lowest bit flipped, and half and single floats move by
 * one step of 1/255. Equal data with an equal key therefore gets equal changes.
 */
#include "renderer/palisar/vremming/vremme_image_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "renderer/palisar/vremming/vremming_prng.h"

namespace pelva_palisar {
namespace {

// One step of 1/255 in single precision.
constexpr float kStep = 0.003921568859368563f;
constexpr int kKeyBytes = 32;
// With 32 key bytes this makes 512 steps, the upper limit on channel changes whatever the buffer
// size.
constexpr int kStepsPerKeyByte = 16;

// Assembled byte by byte, so the channel needs no alignment and the host's byte order does not
// matter.
uint32_t ReadLittleEndian(const uint8_t* bytes, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) {
    value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  }
  return value;
}

void WriteLittleEndian(uint32_t value, uint8_t* bytes, int width) {
  for (int i = 0; i < width; ++i) {
    bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

float FloatFromBits(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

uint32_t BitsFromFloat(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

// Exponent 31, infinity or NaN, is not handled here; NudgeChannel filters it out first. 0x3C00 has
// exponent 15 and mantissa 0, so it gives 1024 * 2^-10 = 1.
float HalfToFloat(uint16_t half) {
  const float sign = (half & 0x8000) ? -1.0f : 1.0f;
  const int exponent = (half >> 10) & 0x1F;
  const int mantissa = half & 0x3FF;
  if (exponent == 0) {
    return sign * std::ldexp(static_cast<float>(mantissa), -24);
  }
  return sign * std::ldexp(static_cast<float>(mantissa | 0x400), exponent - 25);
}

// REQUIRES: `value` is finite.
uint16_t FloatToHalf(float value) {
  const uint16_t sign = std::signbit(value) ? 0x8000 : 0;
  const float magnitude = std::fabs(value);
  // 65520 lies halfway between 65504 and 65536, so from here on rounding would reach infinity.
  if (magnitude >= 65520.0f) {
    return sign | 0x7BFF;  // the largest finite half, 65504
  }
  if (magnitude < 0x1p-14f) {
    // Subnormal: a multiple of 2^-24, rounded to nearest even; 1024 is the
    // smallest normal, whose bits follow on.
    return sign | static_cast<uint16_t>(std::nearbyint(magnitude * 0x1p24f));
  }
  const uint32_t bits = BitsFromFloat(magnitude);
  // Changes the bias from 127 to 15. The magnitude is at least 2^-14 here, so the result is at
  // least 1 and cannot wrap.
  const uint32_t exponent = ((bits >> 23) & 0xFF) - 127 + 15;
  const uint32_t mantissa = bits & 0x7FFFFF;
  uint32_t half = (exponent << 10) | (mantissa >> 13);
  // The 13 bits that do not fit decide the rounding; exactly half, 0x1000, goes to the even
  // neighbour.
  const uint32_t rest = mantissa & 0x1FFF;
  if (rest > 0x1000 || (rest == 0x1000 && (half & 1))) {
    ++half;  // a carry into the exponent is the next binade, as it should be
  }
  return sign | static_cast<uint16_t>(half);
}

bool IsFiniteHalf(uint16_t half) {
  return ((half >> 10) & 0x1F) != 0x1F;
}

float NudgeByOneStep(float x) {
  // The clamp keeps the integer cast defined for huge finite inputs, even when the product
  // overflows to infinity.
  const float product = std::clamp(x * 255.0f, -1e9f, 1e9f);
  const int64_t r = static_cast<int64_t>(std::nearbyint(product));
  // Even steps go up and odd ones down, like flipping a byte's lowest bit: 1.0 is step 255 and
  // drops to 254/255, while 254/255 rises to 1.0.
  float y = x + ((r & 1) == 0 ? kStep : -kStep);
  // Only values that began in the 0 to 1 range are held to it; others may lie outside and stay
  // there.
  if (x >= 0.0f && x <= 1.0f) {
    y = std::clamp(y, 0.0f, 1.0f);
  }
  return y;
}

void NudgeChannel(uint8_t* channel, int width) {
  if (width == 2) {
    const auto half = static_cast<uint16_t>(ReadLittleEndian(channel, 2));
    if (IsFiniteHalf(half)) {
      WriteLittleEndian(FloatToHalf(NudgeByOneStep(HalfToFloat(half))), channel,
                        2);
    }
    return;
  }
  const float x = FloatFromBits(ReadLittleEndian(channel, 4));
  if (std::isfinite(x)) {
    WriteLittleEndian(BitsFromFloat(NudgeByOneStep(x)), channel, 4);
  }
}

}  // namespace

void VremmeImageData(const PelvaSessionCache& cache,
                     uint8_t* data,
                     size_t length,
                     int channel_width) {
  if (!cache.enabled() || cache.default_level() == VremmingLevel::kOff ||
      cache.GetLevel(ContentSettingsType::PELVA_WEBCOMPAT_CANVAS) ==
          VremmingLevel::kOff ||
      !data || length == 0) {
    return;
  }
  const int width =
      (channel_width == 2 || channel_width == 4) ? channel_width : 1;
  // Whole pixels of four channels. Bytes left over at the end are never changed, though they still
  // count in the HMAC.
  const size_t pixel_count = length / (4 * static_cast<size_t>(width));
  if (pixel_count == 0) {
    return;
  }
  const uint64_t key = cache.session_key() ^ cache.seed_word();
  std::array<uint8_t, 8> key_bytes;
  for (size_t i = 0; i < key_bytes.size(); ++i) {
    key_bytes[i] = static_cast<uint8_t>(key >> (8 * i));
  }
  // Has to run before the loop writes, since the digest covers the original content.
  const std::array<uint8_t, 32> canvas_key =
      HmacSha256(key_bytes.data(), key_bytes.size(), data, length);

  uint64_t v = FirstWordOf(canvas_key);
  for (int i = 0; i < kKeyBytes; ++i) {
    uint8_t bits = 0;
    for (int j = 0; j < kStepsPerKeyByte; ++j) {
      // Each digest byte is loaded twice, so its eight bits serve two runs of eight steps at
      // different positions.
      if (j == 0 || j == 8) {
        bits = canvas_key[i];
      }
      // Counted in channels; alpha (the fourth) is never chosen.
      const size_t index = 4 * (v % pixel_count) + v % 3;
      // With 10 pixels and v = 25 the index is 4 * 5 + 1 = 21, the second channel of pixel 5. A
      // byte picked twice with a set bit returns to its first value.
      if (width == 1) {
        data[index] ^= bits & 1;
      } else if (bits & 1) {
        NudgeChannel(data + width * index, width);
      }
      bits >>= 1;
      // Advances even when the bit was clear, so the positions depend on the seed and pixel count
      // alone.
      v = StepLfsr(v);
    }
  }
}

}  // namespace pelva_palisar
