// PNG encoding of 8-bit RGBA pixels, as canvases hand their snapshots to
// toDataURL and the blob encoder.
//
//   std::optional<std::vector<uint8_t>> png =
//       blink::ImageEncoder::EncodePng(pixels, width, height);
//
// Threading: any; no state.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_IMAGE_ENCODERS_IMAGE_ENCODER_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_IMAGE_ENCODERS_IMAGE_ENCODER_H_

#include <stdint.h>

#include <optional>
#include <vector>

namespace blink {

class ImageEncoder {
 public:
  ImageEncoder() = delete;

  // None when the encoder fails or `rgba` does not hold width × height
  // pixels.
  static std::optional<std::vector<uint8_t>>
  EncodePng(const std::vector<uint8_t>& rgba, int width, int height);
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_IMAGE_ENCODERS_IMAGE_ENCODER_H_
