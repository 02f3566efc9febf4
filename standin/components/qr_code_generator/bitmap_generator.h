// QR code images: the data in the smallest QR version that holds it at the
// medium error-correction level, drawn black on white, each module a square
// of pixels, inside a white quiet zone. Encoded by libqrencode.
//
//   base::expected<SkBitmap, qr_code_generator::Error> image =
//       qr_code_generator::GenerateBitmap(base::as_byte_span(text));
//
// Threading: any; no state.

#ifndef STANDIN_COMPONENTS_QR_CODE_GENERATOR_BITMAP_GENERATOR_H_
#define STANDIN_COMPONENTS_QR_CODE_GENERATOR_BITMAP_GENERATOR_H_

#include <stdint.h>

#include "base/containers/span.h"
#include "base/types/expected.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace qr_code_generator {

enum class Error {
  kUnknownError = 0,
  // No QR version holds the data.
  kInputTooLong = 1,
};

inline constexpr int kModuleSizePixels = 5;
inline constexpr int kQuietZoneModules = 4;

base::expected<SkBitmap, Error> GenerateBitmap(base::span<const uint8_t> data);

}  // namespace qr_code_generator

#endif  // STANDIN_COMPONENTS_QR_CODE_GENERATOR_BITMAP_GENERATOR_H_
