// The first byte picks the channel width (any value, most read as 8-bit);
// the rest is the read-back, in a buffer of exactly its size so that any
// access past it is caught. Alpha and non-finite channels must not change.

#include <stddef.h>
#include <stdint.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "renderer/palisar/vremming/vremme_image_data.h"
#include "url/gurl.h"

namespace {

bool IsFinite(const uint8_t* channel, int width) {
  if (width == 2) {
    return ((channel[1] >> 2) & 0x1F) != 0x1F;
  }
  if (width == 4) {
    float value;
    std::memcpy(&value, channel, sizeof(value));
    return std::isfinite(value);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size == 0) {
    return 0;
  }
  static pelva_palisar::FixedLevelSource client(
      pelva_palisar::VremmingLevel::kBalanced);
  static pelva_palisar::PelvaSessionCache cache(
      {.top_origin = url::Origin::Create(GURL("https://example.com/")),
       .session_key = 12345,
       .client = &client});
  const int requested_width = static_cast<int8_t>(input[0]);
  const int width =
      (requested_width == 2 || requested_width == 4) ? requested_width : 1;
  const size_t length = size - 1;
  auto data = std::make_unique<uint8_t[]>(length);
  std::memcpy(data.get(), input + 1, length);

  pelva_palisar::VremmeImageData(cache, length ? data.get() : nullptr, length,
                                 requested_width);

  const uint8_t* before = input + 1;
  for (size_t offset = 0; offset + width <= length; offset += width) {
    const bool differs = std::memcmp(&data[offset], &before[offset], width);
    const bool alpha = (offset / width) % 4 == 3;
    const bool past_last_pixel =
        offset >= length / (4 * static_cast<size_t>(width)) * 4 * width;
    if (differs &&
        (alpha || past_last_pixel || !IsFinite(&before[offset], width))) {
      __builtin_trap();
    }
  }
  return 0;
}
