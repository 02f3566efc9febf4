// PNG encoding of an RGBA image through libpng, for code outside the
// import utility (the gfx codec) as well as for its re-encoder.
//
//   std::optional<std::vector<uint8_t>> png =
//       importer::EncodeRgbaPng(width, height, rgba);
//
// Threading: any; no state.

#ifndef STANDIN_CHROME_UTILITY_IMPORTER_PNG_ENCODER_H_
#define STANDIN_CHROME_UTILITY_IMPORTER_PNG_ENCODER_H_

#include <stdint.h>

#include <optional>
#include <span>
#include <vector>

namespace importer {

// `rgba`: non-premultiplied RGBA, rows top-down, no padding, 4 * `width` *
// `height` bytes. None when libpng refuses the image.
std::optional<std::vector<uint8_t>> EncodeRgbaPng(
    int width,
    int height,
    std::span<const uint8_t> rgba);

}  // namespace importer

#endif  // STANDIN_CHROME_UTILITY_IMPORTER_PNG_ENCODER_H_
