/*
 * Encodes bytes as a QR code with libqrencode and paints the result pixel by pixel into a square
 * bitmap. Failures come back as an error value in place of an image.
 */
#include "components/qr_code_generator/bitmap_generator.h"

#include <errno.h>
#include <limits.h>
#include <qrencode.h>

#include <memory>

namespace qr_code_generator {

namespace {

constexpr uint32_t kDark = 0xFF000000;
constexpr uint32_t kLight = 0xFFFFFFFF;

// The library allocates the code, so it must be released with the library's own function rather
// than with delete.
struct QRcodeDeleter {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

base::expected<SkBitmap, Error> GenerateBitmap(base::span<const uint8_t> data) {
  if (data.empty() || data.size() > static_cast<size_t>(INT_MAX)) {
    return base::unexpected(data.empty() ? Error::kUnknownError
                                         : Error::kInputTooLong);
  }
  // Cleared so that an ERANGE left by an earlier call is not taken for this one's.
  errno = 0;
  std::unique_ptr<QRcode, QRcodeDeleter> code(QRcode_encodeData(
      static_cast<int>(data.size()), data.data(), /*version=*/0, QR_ECLEVEL_M));
  if (!code) {
    return base::unexpected(errno == ERANGE ? Error::kInputTooLong
                                            : Error::kUnknownError);
  }
  const int modules = code->width;
  // A code 21 modules wide gives (21 + 2 * 4) * 5 = 145 pixels a side.
  const int side = (modules + 2 * kQuietZoneModules) * kModuleSizePixels;
  SkBitmap bitmap;
  bitmap.allocN32Pixels(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Dividing before subtracting keeps the margin negative: x = 19 gives 3 - 4 = -1, still
      // quiet zone, and x = 20 gives column 0.
      const int column = x / kModuleSizePixels - kQuietZoneModules;
      const int row = y / kModuleSizePixels - kQuietZoneModules;
      // Bit 0 of each module is its colour; the others say what it is for.
      const bool dark = column >= 0 && column < modules && row >= 0 &&
                        row < modules &&
                        (code->data[row * modules + column] & 1);
      *bitmap.getAddr32(x, y) = dark ? kDark : kLight;
    }
  }
  return bitmap;
}

}  // namespace qr_code_generator
